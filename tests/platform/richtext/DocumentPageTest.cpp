#include "platform/richtext/RichTextDocument.h"

#include <QImage>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// 100 one-line paragraphs "Line 000" ... of exactly 240 twips each, on pages with room for
// 2400 twips of text: ten lines to a page.
void LayOutHundredLines(RichTextDocument& document) {
    QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}";
    for (int i = 0; i < 100; ++i)
        rtf += "\\pard\\sl-240\\slmult0 Line " + QByteArray::number(i).rightJustified(3, '0') + "\\par\n";
    rtf += "}";
    document.SetRtf(rtf);
    document.SetLayout(PageLayout{12240, 5280, 1440, 1440, 1440, 1440});
}

// The hundred lines with a table of two columns put in before the line given; the table's id.
int LayOutHundredLinesWithATable(RichTextDocument& document, int line, int rows) {
    LayOutHundredLines(document);
    document.SetSelectionStart(line * 9);
    return document.InsertTable(rows, 2);
}

TEST(DocumentPage, PageCountForAKnownTextAndPageSize) {
    RichTextDocument document;
    LayOutHundredLines(document);
    EXPECT_EQ(document.Length(), 100 * 9 - 1);
    EXPECT_EQ(document.PageCount(), 10);
    EXPECT_EQ(document.PageOfPosition(0), 1);
    EXPECT_EQ(document.PageOfPosition(9 * 9), 1);   // line 9, the last of page 1
    EXPECT_EQ(document.PageOfPosition(10 * 9), 2);  // line 10
    EXPECT_EQ(document.PageOfPosition(99 * 9), 10);
    document.SetLayout(PageLayout{12240, 7680, 1440, 1440, 1440, 1440});  // room for 20 lines
    EXPECT_EQ(document.PageCount(), 5);
}

TEST(DocumentPage, CaretPageLineAndColumn) {
    RichTextDocument document;
    LayOutHundredLines(document);
    struct Case {
        int position;
        CaretLocation expected;
    };
    const Case cases[] = {
        {0, {1, 1, 0}}, {5, {1, 1, 5}}, {22 * 9, {3, 3, 0}}, {22 * 9 + 4, {3, 3, 4}}, {99 * 9 + 8, {10, 10, 8}},
    };
    for (const Case& c : cases) {
        document.SetSelectionStart(c.position);
        const CaretLocation location = document.LocateCaret();
        EXPECT_EQ(location.page, c.expected.page) << c.position;
        EXPECT_EQ(location.line, c.expected.line) << c.position;
        EXPECT_EQ(location.column, c.expected.column) << c.position;
        EXPECT_EQ(document.CaretPage(), c.expected.page) << c.position;
    }
}

TEST(DocumentPage, FormFeedStartsANewPage) {
    RichTextDocument document;
    document.SetText(QStringLiteral("one\ftwo\nthree\fthree"));
    EXPECT_EQ(document.PageCount(), 3);
    EXPECT_EQ(document.PageOfPosition(4), 2);
    EXPECT_EQ(document.PageOfPosition(8), 2);
    EXPECT_EQ(document.PageOfPosition(14), 3);
    // Deleting the form feed joins the pages again.
    document.Select(3, 1);
    document.ReplaceSelection(QString());
    EXPECT_EQ(document.PageCount(), 2);
    EXPECT_EQ(document.Text(), QStringLiteral("onetwo\nthree\fthree"));
}

TEST(DocumentPage, DrawsOnePageAtATime) {
    RichTextDocument document;
    LayOutHundredLines(document);
    auto inked = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
        return dark;
    };
    const QImage first = document.PageImage(1, 96);
    EXPECT_EQ(first.size(), QSize(816, 352));
    EXPECT_GT(inked(first), 0);
    // Nothing is drawn in the top margin.
    EXPECT_EQ(inked(first.copy(0, 0, first.width(), 90)), 0);
    EXPECT_NE(first, document.PageImage(2, 96));
    EXPECT_EQ(inked(document.PageImage(11, 96)), 0);  // no such page
}

TEST(DocumentPage, TextHeightGrowsWithTheText) {
    RichTextDocument document;
    document.SetText(QStringLiteral("one"));
    const int one = document.TextHeight();
    EXPECT_GT(one, 0);
    LayOutHundredLines(document);
    EXPECT_GT(document.TextHeight(), one);
}

// Paragraph marks made large with their text (the empty paragraphs stand in that size) are
// plain once their formats are cleared: the document is as tall as its saved file reads, the
// file is the same and a table's cell keeps its borders.
TEST(DocumentPage, ClearedParagraphMarksStandAsTheSavedFileReads) {
    RichTextDocument document;
    document.SetText(QStringLiteral("Title\n\n\nBody\n\n"));
    document.Select(0, document.Length());
    document.SetFontSize(36);
    document.SetSelectionStart(-1);
    const int table = document.InsertTable(1, 1);
    document.SetColumnWidth(table, 1, 2880);
    document.SetCellBorders(table, 1, 1, kFrameBox, 30);
    const QByteArray saved = document.ToRtf();
    const auto readBackHeight = [](const QByteArray& rtf) {
        RichTextDocument read;
        read.SetRtf(rtf);
        return read.TextHeight();
    };
    EXPECT_GT(document.TextHeight(), readBackHeight(saved));
    document.ClearParagraphMarkFormats();
    EXPECT_EQ(document.TextHeight(), readBackHeight(saved));
    EXPECT_EQ(document.ToRtf(), saved);
}

// Inside an edit scope the document answers as it does outside one: its text, its tables (put
// in and taken out) and where things stand on its pages follow each edit.
TEST(DocumentPage, AnEditScopeAnswersAsEachEditIsMade) {
    RichTextDocument plain;
    RichTextDocument scoped;
    LayOutHundredLines(plain);
    LayOutHundredLines(scoped);
    const RichTextDocument::EditScope scope(scoped);
    for (RichTextDocument* document : {&plain, &scoped}) {
        document->SetSelectionStart(-1);
        document->ReplaceSelection(QStringLiteral("\fAfter the break"));
        document->SetSelectionStart(5 * 9);
        ASSERT_GT(document->InsertTable(2, 2), 0);
    }
    EXPECT_EQ(scoped.Text(), plain.Text());
    EXPECT_EQ(scoped.Tables(), plain.Tables());
    EXPECT_EQ(scoped.TableAt(5 * 9 + 1), plain.TableAt(5 * 9 + 1));
    EXPECT_EQ(scoped.PageCount(), plain.PageCount());
    EXPECT_EQ(scoped.PageOfPosition(scoped.Length()), plain.PageOfPosition(plain.Length()));
    // A table deleted, and one that went with the text around it.
    for (RichTextDocument* document : {&plain, &scoped}) {
        document->DeleteTable(document->Tables().first());
        document->SetSelectionStart(20 * 9);
        document->InsertTable(1, 1);
        document->Select(19 * 9, 4 * 9);
        document->ReplaceSelection(QString());
    }
    EXPECT_TRUE(scoped.Tables().isEmpty());
    EXPECT_EQ(scoped.Text(), plain.Text());
    EXPECT_EQ(scoped.PageCount(), plain.PageCount());
    const CaretLocation scopedCaret = scoped.LocateCaret();
    const CaretLocation plainCaret = plain.LocateCaret();
    EXPECT_EQ(scopedCaret.page, plainCaret.page);
    EXPECT_EQ(scopedCaret.line, plainCaret.line);
    EXPECT_EQ(scopedCaret.column, plainCaret.column);
    // Ids given to what is read in: the lowest free, also after a table, a field and a picture
    // went since the last text was read.
    const QByteArray cell =
        "{\\rtf1\\trowd\\cellx2000\\intbl {\\field{\\*\\fldinst CINDRALFIELD 1 x}{\\fldrslt Cell}}\\cell\\row}";
    for (RichTextDocument* document : {&plain, &scoped}) {
        for (int i = 0; i < 3; ++i) {
            document->SetSelectionStart(-1);
            document->InsertRtf(cell);
        }
        ASSERT_EQ(document->Tables().size(), 3);
        ASSERT_EQ(document->Fields().size(), 3);
        document->DeleteTable(document->Tables()[1]);
        document->SetSelectionStart(-1);
        document->InsertRtf(cell);
        document->RemoveField(document->Fields().first());
        document->SetSelectionStart(-1);
        document->InsertRtf(cell);
        document->SetSelectionStart(-1);
        document->InsertRtf(cell);
    }
    // Tables just read in are found before the edits are laid out, by id and at each position.
    ASSERT_EQ(scoped.Length(), plain.Length());
    for (int position = 0; position <= plain.Length(); ++position) {
        EXPECT_EQ(scoped.TableAt(position), plain.TableAt(position)) << position;
    }
    for (int id = 1; id <= 6; ++id) {
        EXPECT_EQ(scoped.CellStart(id, 1, 1), plain.CellStart(id, 1, 1)) << id;
        EXPECT_EQ(scoped.CellText(id, 1, 1), plain.CellText(id, 1, 1)) << id;
    }
    EXPECT_EQ(scoped.Tables(), plain.Tables());
    EXPECT_EQ(scoped.Fields(), plain.Fields());
    // Text taken from a cell of a table just read in leaves the table; text taken over the edge
    // of one takes it with it.
    for (RichTextDocument* document : {&plain, &scoped}) {
        for (int i = 0; i < 2; ++i) {
            document->SetSelectionStart(-1);
            document->InsertRtf(cell);
        }
        const int last = document->Length();
        const QString text = document->Text();
        const int lastCell = static_cast<int>(text.lastIndexOf(QStringLiteral("Cell")));
        const int cellBefore = static_cast<int>(text.lastIndexOf(QStringLiteral("Cell"), lastCell - 1));
        document->Select(lastCell + 1, 2);
        document->ReplaceSelection(QString());
        document->Select(cellBefore - 3, 5);
        document->ReplaceSelection(QString());
        ASSERT_LT(document->Length(), last);
    }
    ASSERT_EQ(scoped.Text(), plain.Text());
    for (int position = 0; position <= plain.Length(); ++position) {
        EXPECT_EQ(scoped.TableAt(position), plain.TableAt(position)) << position;
    }
    EXPECT_EQ(scoped.Tables(), plain.Tables());
    // Pictures put in after a text was read in, one of them gone again with the text around it.
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::red);
    for (RichTextDocument* document : {&plain, &scoped}) {
        document->SetSelectionStart(-1);
        ASSERT_GT(document->InsertPicture(dot), 0);
        ASSERT_GT(document->InsertPicture(dot), 0);
        ASSERT_EQ(document->Pictures().size(), 2);
        document->Select(document->Length() - 3, 2);
        document->ReplaceSelection(QString());
        document->SetSelectionStart(-1);
        ASSERT_GT(document->InsertPicture(dot), 0);
        document->SetSelectionStart(-1);
        document->InsertRtf(cell);
    }
    EXPECT_EQ(scoped.Pictures(), plain.Pictures());
    EXPECT_EQ(scoped.Text(), plain.Text());
    EXPECT_EQ(scoped.Tables(), plain.Tables());
    EXPECT_EQ(scoped.Fields(), plain.Fields());
}

// A character or a stretch of the text read alone reads as the whole text does: paragraph ends,
// page breaks, line breaks and a table's edges, outside an edit scope and inside one.
TEST(DocumentPage, OneCharacterReadsAsTheWholeTextDoes) {
    RichTextDocument document;
    document.SetText(QStringLiteral("One\fTwo\vthree\n\nFour"));
    document.SetSelectionStart(5);
    ASSERT_GT(document.InsertTable(2, 2), 0);
    // Read alone before the whole text is gathered, which the document then keeps.
    const auto same = [&document](const char* where) {
        QString characters;
        for (int i = 0; i < document.Length(); ++i) characters += document.Character(i);
        const QString range = document.TextRange(2, 9);
        const QString end = document.TextRange(document.Length() - 3, 10);
        EXPECT_TRUE(document.Character(-1).isNull()) << where;
        EXPECT_TRUE(document.Character(document.Length()).isNull()) << where;
        const QString text = document.Text();
        EXPECT_EQ(characters, text) << where;
        EXPECT_EQ(range, text.mid(2, 9)) << where;
        EXPECT_EQ(end, text.right(3)) << where;
        EXPECT_EQ(document.TextRange(2, 9), range) << where;
    };
    same("outside");
    const RichTextDocument::EditScope scope(document);
    document.SetSelectionStart(-1);
    document.ReplaceSelection(QStringLiteral("\fFive"));
    same("inside");
}

// The caret's line counts the rows of a table that stand on its page before it, in a table that
// runs over several pages and after it.
TEST(DocumentPage, TheCaretLineCountsTheRowsOfALongTableOnItsPage) {
    RichTextDocument document;
    LayOutHundredLines(document);
    document.SetSelectionStart(-1);
    document.ReplaceSelection(QStringLiteral("\n"));
    const int table = document.InsertTable(60, 2);
    for (int row = 1; row <= 60; ++row) document.SetCellText(table, row, 1, QString::number(row));
    document.SetSelectionStart(-1);
    document.ReplaceSelection(QStringLiteral("After the table"));
    const int lastPage = document.PageCount();
    ASSERT_GT(document.PageOfPosition(document.CellStart(table, 60, 1)),
              document.PageOfPosition(document.CellStart(table, 1, 1)) + 2);
    // Rows before the one given (all of them for 61) on the page given.
    const auto rowsBefore = [&](int row, int page) {
        int count = 0;
        for (int r = 1; r < row && r <= 60; ++r)
            count += document.PageOfPosition(document.CellStart(table, r, 1)) == page;
        return count;
    };
    for (const int row : {30, 45, 59}) {
        document.SetSelectionStart(document.CellStart(table, row, 2));
        const CaretLocation caret = document.LocateCaret();
        EXPECT_EQ(caret.page, document.PageOfPosition(document.CellStart(table, row, 1))) << row;
        EXPECT_EQ(caret.line, rowsBefore(row, caret.page) + 1) << row;
    }
    document.SetSelectionStart(-1);
    const CaretLocation after = document.LocateCaret();
    ASSERT_EQ(after.page, lastPage);
    ASSERT_EQ(document.PageOfPosition(document.CellStart(table, 60, 1)), lastPage);
    EXPECT_EQ(after.line, rowsBefore(61, lastPage) + 1);
    EXPECT_EQ(after.column, 15);
}

// A paragraph's frame is drawn on the page the paragraph stands on, after a table that runs
// over several pages, and on no other page.
TEST(DocumentPage, AParagraphFrameIsDrawnOnItsOwnPage) {
    RichTextDocument framed;
    RichTextDocument plain;
    for (RichTextDocument* document : {&framed, &plain}) ASSERT_GT(LayOutHundredLinesWithATable(*document, 20, 25), 0);
    const int line = static_cast<int>(framed.Text().indexOf(QStringLiteral("Line 090")));
    ASSERT_GT(line, 0);
    framed.SetSelectionStart(line);
    framed.SetFrame(ParagraphFrame{kFrameTop | kFrameBottom, 30});
    const int page = framed.PageOfPosition(line);
    ASSERT_GT(page, 4);
    for (int p = 1; p <= framed.PageCount(); ++p) {
        EXPECT_EQ(framed.PageImage(p, 96) != plain.PageImage(p, 96), p == page) << "page " << p;
    }
}

// A document that keeps the glyphs of its layout draws the same pages as one that shapes its
// text again to draw it, before and after an edit.
TEST(DocumentPage, KeptGlyphsDrawTheSamePages) {
    RichTextDocument kept;
    RichTextDocument shaped;
    for (RichTextDocument* document : {&kept, &shaped}) {
        const int table = LayOutHundredLinesWithATable(*document, 15, 3);
        ASSERT_GT(table, 0);
        document->SetCellText(table, 2, 1, QStringLiteral("12,345"));
    }
    kept.KeepShapedText();
    const auto samePages = [&kept, &shaped](const char* when) {
        ASSERT_EQ(kept.PageCount(), shaped.PageCount()) << when;
        for (int p = 1; p <= kept.PageCount(); ++p)
            EXPECT_EQ(kept.PageImage(p, 96), shaped.PageImage(p, 96)) << when << p;
    };
    samePages("laid out");
    for (RichTextDocument* document : {&kept, &shaped}) {
        document->Select(40 * 9, 8);
        document->ReplaceSelection(QStringLiteral("A longer line that now wraps onto a second line of the page"));
    }
    samePages("after an edit");
}

// A tab that reaches a stop is laid out with work that grows with the rest of its paragraph.
// A paragraph of a few tabs after a left stop is laid out at the stop, in more lines than
// without it; one of thousands is laid out at the default stops, in as many lines as without a
// stop (so its layout costs what their lines cost), and keeps its stop for the file and for
// the tab stop settings, a stop set there included.
TEST(DocumentPage, ParagraphOfThousandsOfTabsIsLaidOutAtTheDefaultStops) {
    const auto tabs = [](const char* stop, int count) {
        QByteArray rtf = QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard") + stop + " ";
        for (int i = 0; i < count; ++i) rtf += "\\tab";
        return rtf + "\\par}";
    };
    struct Case {
        int tabs;
        bool atStop;
    };
    for (const Case c : {Case{20, true}, Case{10000, false}}) {
        SCOPED_TRACE(c.tabs);
        RichTextDocument withStop;
        RichTextDocument without;
        withStop.SetRtf(tabs("\\tx9000", c.tabs));
        without.SetRtf(tabs("", c.tabs));
        const auto lastLine = [](RichTextDocument& document) {
            document.SetLayout(PageLayout{12240, 15840, 1440, 1440, 1440, 1440});
            document.SetSelectionStart(document.Length());
            const CaretLocation caret = document.LocateCaret();
            return std::pair{caret.page, caret.line};
        };
        EXPECT_EQ(lastLine(withStop) != lastLine(without), c.atStop);
        EXPECT_TRUE(withStop.ToRtf().contains("\\tx9000"));
        withStop.SetSelectionStart(0);
        withStop.SetTabStop(2, TabKind::Right, 10000);
        EXPECT_EQ(withStop.TabStops(), (std::vector<TabStopSetting>{{TabKind::Left, 9000}, {TabKind::Right, 10000}}));
        EXPECT_EQ(lastLine(withStop) != lastLine(without), c.atStop);
        EXPECT_TRUE(withStop.ToRtf().contains("\\tx9000\\tqr\\tx10000"));
    }
}

}  // namespace
// The pages of a long table without borders (drawn from the rows on each page) look the same
// as when the layout draws them all (a white cell background makes it do so): the text before,
// in and after the table, on every page, the page it ends on included.
TEST(DocumentPage, ALongTableDrawsItsPagesFromTheirRowsAsTheLayoutWould) {
    // White cells: the same table, drawn by the layout.
    const auto tableRtf = [](bool white) {
        QByteArray rtf =
            "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}{\\colortbl;\\red255\\green255\\blue255;}"
            "\\f0\\fs24 Before the table.\\par\n";
        for (int row = 1; row <= 210; ++row) {
            rtf += QByteArray("\\trowd") + (white ? "\\clcbpat1" : "") +
                   "\\cellx2400\\cellx4800\\cellx7200\\intbl Row " + QByteArray::number(row) + "\\cell\\intbl " +
                   QByteArray::number(row * 7) + (row % 50 == 0 ? "\\line second line" : "") + "\\cell\\intbl " +
                   QByteArray::number(row * 13) + "\\cell\\row\n";
        }
        return rtf + "\\pard After the table.\\par}";
    };
    RichTextDocument fromRows;
    RichTextDocument byLayout;
    fromRows.SetRtf(tableRtf(false));
    byLayout.SetRtf(tableRtf(true));
    for (RichTextDocument* document : {&fromRows, &byLayout}) {
        document->SetLayout(PageLayout{12240, 15840, 1440, 1440, 1440, 1440});
    }
    ASSERT_EQ(fromRows.PageCount(), byLayout.PageCount());
    ASSERT_GE(fromRows.PageCount(), 5);
    const auto inked = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
        return dark;
    };
    for (int page = 1; page <= fromRows.PageCount(); ++page) {
        const QImage drawn = fromRows.PageImage(page, 96);
        if (page == 1 || page == fromRows.PageCount()) {
            EXPECT_GT(inked(drawn), 100) << "page " << page;
        }
        EXPECT_EQ(drawn, byLayout.PageImage(page, 96)) << "page " << page;
    }
}

// A table held while a document is built stands in for itself: what follows it stands at the
// positions and on the pages it stood at, its ids stay taken, and once put back the document is as it was, the
// paragraph before it (a page break there) and the one after it included. A table that reaches
// past the foot of a page's text is not held. Held as soon as it is written, measured laid out
// apart, it is put back as soon as its stand-in is found to reach past the foot.
TEST(DocumentPage, AHeldTableLeavesThePagesAsTheyAreAndComesBackAsItWas) {
    struct Case {
        const char* name;
        int line;        // the table goes in before this line
        bool pageBreak;  // a page break before the table
        bool held;
    };
    const Case cases[] = {
        {"within a page", 2, false, true},
        {"after a page break", 13, true, true},
        {"at the foot of a page", 8, false, false},
    };
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    struct Built {
        int table = 0;
        int picture = 0;
    };
    // The lines with the table written in, in the open edit scope.
    const auto build = [&image](RichTextDocument& document, const Case& c) {
        document.SetSelectionStart(c.line * 9);
        if (c.pageBreak) document.ReplaceSelection(QStringLiteral("\f"));
        Built built;
        built.table = document.InsertTable(3, 2);
        document.SetCellBorders(built.table, 0, 0, kFrameBox, 30);
        document.SetCellText(built.table, 2, 2, QStringLiteral("a cell of two\nlines"));
        document.SetSelectionStart(document.CellStart(built.table, 1, 1));
        built.picture = document.InsertPicture(image);
        return built;
    };
    for (const Case& c : cases) {
        for (const bool apart : {false, true}) {
            RichTextDocument written;
            LayOutHundredLines(written);
            const RichTextDocument::EditScope writtenScope(written);
            const Built expected = build(written, c);
            const QByteArray before = written.ToRtf();
            const QString text = written.Text();
            const int after = written.CellStart(expected.table, 3, 2) + written.CellLength(expected.table, 3, 2) + 1;
            std::vector<int> pages;
            for (int position = after; position < written.Length(); position += 9)
                pages.push_back(written.PageOfPosition(position));

            RichTextDocument document;
            LayOutHundredLines(document);
            const RichTextDocument::EditScope scope(document);
            const Built built = build(document, c);
            ASSERT_EQ(built.table, expected.table);
            const int table = built.table;
            const auto hold = [&document, table, apart] {
                return apart ? document.HoldTableLaidOutApart(table) && document.KeepHeldTableIfWhole(table)
                             : document.HoldTable(table);
            };
            ASSERT_EQ(hold(), c.held) << c.name << apart;
            if (!c.held) {
                EXPECT_EQ(document.ToRtf(), before) << c.name << apart;
                continue;
            }
            // The stand-in takes the table's positions: what follows stands where it stood.
            EXPECT_EQ(document.Length(), written.Length()) << c.name << apart;
            EXPECT_EQ(document.Text().mid(after), text.mid(after)) << c.name << apart;
            EXPECT_EQ(document.Text().left(c.line * 9 + 1), text.left(c.line * 9 + 1)) << c.name << apart;
            EXPECT_EQ(document.TableAt(c.line * 9 + (c.pageBreak ? 2 : 1)), table) << c.name << apart;
            std::vector<int> heldPages;
            for (int position = after; position < document.Length(); position += 9)
                heldPages.push_back(document.PageOfPosition(position));
            EXPECT_EQ(heldPages, pages) << c.name << apart;
            document.ReleaseHeldTables();
            EXPECT_EQ(document.ToRtf(), before) << c.name << apart;

            // The ids the held table holds are not given to what goes in meanwhile.
            ASSERT_TRUE(hold()) << c.name << apart;
            document.SetSelectionStart(-1);
            EXPECT_NE(document.InsertPicture(image), built.picture) << c.name << apart;
            document.SetSelectionStart(-1);
            EXPECT_NE(document.InsertTable(1, 1), table) << c.name << apart;
            document.ReleaseHeldTables();
            EXPECT_EQ(document.Pictures().size(), 2) << c.name << apart;
            EXPECT_EQ(document.Tables().size(), 2) << c.name << apart;
            EXPECT_EQ(document.PicturePosition(built.picture), document.CellStart(table, 1, 1)) << c.name << apart;
        }
    }
}

// A table held apart stays held in the finished document when clearing its paragraph marks
// would change nothing in it: its pages are drawn, and its RTF is written, as with the table
// back in its place, at whatever fraction of a unit down the page its stand-in stands. A table
// one of whose paragraph marks holds a format of its own goes back in.
TEST(DocumentPage, ATableHeldApartStaysHeldAndIsDrawnAndWrittenAsPutBack) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Lines of 250 twips: the table stands a different fraction of a unit down each page.
    const auto write = [&image](RichTextDocument& document, int line, bool markedCell) {
        QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}";
        for (int i = 0; i < 60; ++i)
            rtf += "\\pard\\sl-250\\slmult0 Line " + QByteArray::number(i).rightJustified(3, '0') + "\\par\n";
        document.SetRtf(rtf + "}");
        document.SetLayout(PageLayout{12240, 5280, 1440, 1440, 1440, 1440});
        document.SetSelectionStart(line * 9);
        const int table = document.InsertTable(3, 2);
        document.SetCellBorders(table, 1, 1, kFrameBox, 30);
        document.SetCellText(table, 2, 2, QStringLiteral("a cell"));
        if (markedCell) {
            document.SetSelectionStart(document.CellStart(table, 3, 1));
            document.SetFontSize(20);
            document.ReplaceSelection(QStringLiteral("two\nlines"));
        }
        document.SetSelectionStart(document.CellStart(table, 1, 1));
        document.InsertPicture(image);
        return table;
    };
    int kept = 0;
    int givenBack = 0;
    // On the first page and the second, at different fractions of a unit; after line 5 the
    // table reaches past the foot of the first page, and goes back in at once (the taller one
    // with two lines in a cell after lines 3 and 12 as well).
    for (const int line : {0, 1, 3, 5, 10, 12}) {
        for (const bool markedCell : {false, true}) {
            RichTextDocument put;
            const RichTextDocument::EditScope putScope(put);
            write(put, line, markedCell);
            RichTextDocument document;
            const RichTextDocument::EditScope scope(document);
            const int table = write(document, line, markedCell);
            ASSERT_TRUE(document.HoldTableLaidOutApart(table)) << line;
            const bool whole = document.KeepHeldTableIfWhole(table);
            givenBack += whole ? 0 : 1;
            document.ReleaseHeldTables(RichTextDocument::HeldTables::ToRelease);
            EXPECT_EQ(document.IsHeldTable(table), whole && !markedCell) << line;
            kept += document.IsHeldTable(table) ? 1 : 0;
            EXPECT_EQ(document.ToRtf(), put.ToRtf()) << line << markedCell;
            ASSERT_EQ(document.PageCount(), put.PageCount()) << line << markedCell;
            for (int page = 1; page <= put.PageCount(); ++page) {
                for (const int dpi : {96, 150}) {
                    EXPECT_EQ(document.PageImage(page, dpi), put.PageImage(page, dpi))
                        << "line " << line << " page " << page << " dpi " << dpi << " marked " << markedCell;
                }
            }
        }
    }
    EXPECT_EQ(kept, 5);
    EXPECT_EQ(givenBack, 4);
}

// A document built piece by piece, a framed table after each run of lines, each table held as
// soon as it stands in its place (measured apart and kept where it stands whole, or held where
// it stands) or not held at all: once finished, with the tables that can stay held kept so,
// its positions, blocks, pages, RTF and drawn pages are those of the document built without.
TEST(DocumentPage, HoldingTablesWhileBuildingChangesNothingInTheFinishedDocument) {
    enum Holding { None, WhileBuilt, Kept };
    struct Built {
        int held = 0;  // tables held as they were placed
        int kept = 0;  // tables still held in the finished document
    };
    const auto build = [](RichTextDocument& document, Holding holding) {
        document.SetLayout(PageLayout{12240, 5280, 1440, 1440, 1440, 1440});
        Built built;
        {
            const RichTextDocument::EditScope scope(document);
            int line = 0;
            // Runs of lines that leave some tables across the foot of a page.
            for (const int lines : {2, 5, 1, 7, 3, 4, 6}) {
                QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}";
                for (int i = 0; i < lines; ++i, ++line)
                    rtf += "\\pard\\sl-240\\slmult0 Line " + QByteArray::number(line) + "\\par\n";
                for (int row = 0; row < 3; ++row) {
                    rtf +=
                        "\\trowd\\clbrdrt\\brdrs\\brdrw15\\clbrdrb\\brdrs\\brdrw15\\cellx3000\\cellx6000\\pard\\intbl "
                        "Row " +
                        QByteArray::number(row) + "\\cell " + QByteArray::number(line * 10 + row) + "\\cell\\row\n";
                }
                document.SetSelectionStart(-1);
                document.InsertRtf(rtf + "}");
                const int table = document.Tables().back();
                bool held = false;
                if (holding == Kept && document.HoldTableLaidOutApart(table)) {
                    held = true;
                    document.KeepHeldTableIfWhole(table);
                } else if (holding == WhileBuilt) {
                    held = document.HoldTable(table);
                }
                built.held += held ? 1 : 0;
                (void)document.PageCount();  // a question about pages after each table
            }
            document.SetSelectionStart(-1);
            document.InsertRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard The end.\\par}");
        }
        document.ReleaseHeldTables(holding == Kept ? RichTextDocument::HeldTables::ToRelease
                                                   : RichTextDocument::HeldTables::All);
        for (const int table : document.Tables()) built.kept += document.IsHeldTable(table) ? 1 : 0;
        return built;
    };
    RichTextDocument plain;
    build(plain, None);
    for (const Holding holding : {WhileBuilt, Kept}) {
        RichTextDocument document;
        const Built built = build(document, holding);
        EXPECT_GE(built.held, 3) << holding;
        if (holding == Kept) {
            EXPECT_GE(built.kept, 2);
            EXPECT_LT(built.kept, static_cast<int>(document.Tables().size()));  // some went back in
        }
        ASSERT_EQ(document.Length(), plain.Length()) << holding;
        for (int position = 0; position < plain.Length(); ++position) {
            ASSERT_EQ(document.PageOfPosition(position), plain.PageOfPosition(position)) << holding << " " << position;
            ASSERT_EQ(document.BlockOfPosition(position), plain.BlockOfPosition(position))
                << holding << " " << position;
        }
        EXPECT_EQ(document.ToRtf(), plain.ToRtf()) << holding;
        ASSERT_EQ(document.PageCount(), plain.PageCount()) << holding;
        for (int page = 1; page <= plain.PageCount(); ++page)
            EXPECT_EQ(document.PageImage(page, 96), plain.PageImage(page, 96)) << holding << " page " << page;
    }
}

}  // namespace cindral
