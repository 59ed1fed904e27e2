/*
 * Tests RichTextDocument tables: inserting at the caret with a requested or next free id, reading
 * and writing cell text by row and column, column widths, cell backgrounds and borders, character
 * and paragraph formats within cells, deletion, and a round trip through a saved file. Each test
 * builds a document from plain text or RTF, places the caret, inserts or reads a table, then
 * checks it through the document's own queries. For borders it counts dark pixels on a page drawn
 * as an image.
 */
#include "platform/richtext/RichTextDocument.h"

#include <QImage>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(DocumentTable, CellsHoldExactlyTheirText) {
    RichTextDocument document;
    document.SetText(QStringLiteral("Accounts:\n\nEnd"));
    // Position 10 is the empty line between "Accounts:\n" (ten characters) and "\nEnd", where a
    // table may go.
    document.SetSelectionStart(10);
    ASSERT_TRUE(document.TableAllowedAtCaret());
    // The third argument asks for id 10; it is free, so it comes back unchanged.
    const int table = document.InsertTable(3, 2, 10);
    EXPECT_EQ(table, 10);
    EXPECT_EQ(document.TableAtCaret(), 10);
    EXPECT_FALSE(document.TableAllowedAtCaret());  // no table within a table
    // With the caret inside a table, insertion is refused and the returned id is 0.
    EXPECT_EQ(document.InsertTable(1, 1), 0);
    EXPECT_EQ(document.TableRows(10), 3);
    EXPECT_EQ(document.TableColumns(10), 2);

    const QString cells[3][2] = {{QStringLiteral("Account Name"), QStringLiteral("Balance")},
                                 {QStringLiteral("First Bank"), QStringLiteral("1,000")},
                                 {QStringLiteral("Total:"), QStringLiteral("1,000")}};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 2; ++c) document.SetCellText(10, r, c, cells[r - 1][c - 1]);
    }
    const QString text = document.Text();
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 2; ++c) {
            const QString& expected = cells[r - 1][c - 1];
            EXPECT_EQ(document.CellText(10, r, c), expected);
            // A cell's length counts only its own text, so here it equals the string's size.
            EXPECT_EQ(document.CellLength(10, r, c), expected.size());
            // The cell's start is the selection start that selects its text.
            EXPECT_EQ(text.mid(document.CellStart(10, r, c), expected.size()), expected);
            // One past the cell start is still inside the cell, so the caret reports the table.
            document.SetSelectionStart(document.CellStart(10, r, c) + 1);
            EXPECT_EQ(document.TableAtCaret(), 10);
        }
    }
    // The text around the table is kept on both sides of it.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Accounts:\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nEnd")));
    // Position 0 lies in the plain text before the table, so no table id is found there.
    EXPECT_EQ(document.TableAt(0), 0);
    EXPECT_EQ(document.Tables(), QList<int>{10});
}

TEST(DocumentTable, WidthsBackgroundsBordersAndDeletion) {
    RichTextDocument document;
    document.SetText(QStringLiteral("x"));
    document.SetSelectionStart(1);
    const int first = document.InsertTable(2, 2);
    // With no id asked for, the first table gets 1.
    EXPECT_EQ(first, 1);
    document.SetColumnWidth(first, 1, 2500);
    document.SetColumnWidth(first, 2, 1440);
    document.SetCellBackground(first, 0, 1, QColor(240, 240, 250));
    document.SetCellBorders(first, 0, 2, kFrameBox, 15);
    EXPECT_EQ(document.ColumnWidth(first, 1), 2500);
    EXPECT_EQ(document.ColumnWidth(first, 2), 1440);
    // Column 3 is past the table's two columns, so its width reads as 0.
    EXPECT_EQ(document.ColumnWidth(first, 3), 0);
    // Row 0 writes the same text into every row of column 1, as the next two checks show.
    document.SetCellText(first, 0, 1, QStringLiteral("all rows"));
    EXPECT_EQ(document.CellText(first, 1, 1), QStringLiteral("all rows"));
    EXPECT_EQ(document.CellText(first, 2, 1), QStringLiteral("all rows"));

    // A second table asks for an id in use and gets the next free one.
    document.SetSelectionStart(-1);
    // Id 1 is taken, so the new table gets 2, the next free id.
    EXPECT_EQ(document.InsertTable(1, 1, first), 2);
    EXPECT_EQ(document.Tables(), (QList<int>{1, 2}));
    document.DeleteTable(first);
    EXPECT_EQ(document.Tables(), QList<int>{2});
    // Deleting a table also removes its cells' text from the document.
    EXPECT_FALSE(document.Text().contains(QStringLiteral("all rows")));
}

// A table read without borders gets them drawn when they are set.
TEST(DocumentTable, BordersSetOnATableReadWithoutThem) {
    RichTextDocument document;
    // Cells are defined only by cellx widths, with no border words, so nothing is inked.
    document.SetRtf("{\\rtf1\\trowd\\cellx2000\\cellx4000\\intbl\\cell\\intbl\\cell\\row}");
    const int table = document.Tables().first();
    // Draws page 1 at 96 dots an inch and counts pixels darker than grey 128.
    auto inked = [&document] {
        const QImage page = document.PageImage(1, 96);
        int count = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) count += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(inked(), 0);
    document.SetCellBorders(table, 1, 2, kFrameBox, 15);
    EXPECT_GT(inked(), 2 * 1333 / 15);  // at least the cell's top and bottom lines
}

TEST(DocumentTable, SurvivesSaveAndLoadAndNumbersLoadedTables) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.rtf"));
    {
        RichTextDocument document;
        document.SetText(QStringLiteral("Before\nAfter"));
        // Position 7 is the start of "After", just past "Before\n".
        document.SetSelectionStart(7);
        const int table = document.InsertTable(2, 2, 11);
        document.SetColumnWidth(table, 1, 2500);
        document.SetColumnWidth(table, 2, 1080);
        document.SetCellBorders(table, 0, 0, kFrameBox, 15);
        document.SetCellBackground(table, 1, 0, QColor(220, 220, 230));
        document.SetCellText(table, 1, 1, QStringLiteral("Name"));
        document.SetCellText(table, 2, 2, QStringLiteral("3,250"));
        document.Save(path);
    }
    RichTextDocument loaded;
    int nextId = 10;
    // The slot numbers each table that loading creates, counting up from 11.
    QObject::connect(&loaded, &RichTextDocument::TableCreated, [&nextId](int* id) { *id = ++nextId; });
    loaded.Load(path);
    ASSERT_EQ(loaded.Tables(), QList<int>{11});
    EXPECT_EQ(loaded.CellText(11, 1, 1), QStringLiteral("Name"));
    EXPECT_EQ(loaded.CellText(11, 2, 2), QStringLiteral("3,250"));
    EXPECT_EQ(loaded.ColumnWidth(11, 1), 2500);
    EXPECT_EQ(loaded.ColumnWidth(11, 2), 1080);
    EXPECT_TRUE(loaded.Text().startsWith(QStringLiteral("Before\n")));
    EXPECT_TRUE(loaded.Text().endsWith(QStringLiteral("After")));
}

// The account table of the guidance pages: found placeholder removed, table at the caret, cell
// texts, the balance column right-aligned, the header bold, centred and smaller.
TEST(DocumentTable, AccountTableAtAPlaceholder) {
    RichTextDocument document;
    document.SetText(QStringLiteral("Your bank accounts:\n<TABLE>\nEnter the minimum balance."));
    // "Your bank accounts:\n" is twenty characters, so the marker starts at 20.
    const int marker = document.Find(QStringLiteral("<TABLE>"), 0);
    ASSERT_EQ(marker, 20);
    // Replacing with nothing removes the match Find left selected, so the caret sits where the
    // table goes.
    document.ReplaceSelection(QString());
    const QString lines[3][2] = {{QStringLiteral("Account Name"), QStringLiteral("Balance")},
                                 {QStringLiteral("First Bank"), QStringLiteral("1,000")},
                                 {QStringLiteral("Savings"), QStringLiteral("2,250")}};
    const int table = document.InsertTable(3, 2, 10);
    ASSERT_EQ(table, 10);
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 2; ++column) {
            document.SetCellText(table, row, column, lines[row - 1][column - 1]);
            if (column == 2) {
                // Alignment is set with a bare caret at the cell start, so it applies to that
                // cell's paragraph.
                document.SetSelectionStart(document.CellStart(table, row, column));
                document.SetAlignment(TextAlignment::Right);
            }
            // Bold and font size apply to the selected text, so the whole cell is selected first.
            document.Select(document.CellStart(table, row, column), document.CellLength(table, row, column));
            if (row == 1) {
                document.SetBold(true);
                // The header's Center is set after column 2's Right, so the balance header ends up
                // centred (checked below).
                document.SetAlignment(TextAlignment::Center);
            }
            document.SetFontSize(9);
            // Collapsing the selection keeps it from carrying over to the next cell's formatting.
            document.SetSelectionLength(0);
        }
    }
    document.SetCellBackground(table, 0, 1, QColor(240, 240, 250));
    document.SetCellBackground(table, 1, 1, QColor(220, 220, 230));
    document.SetCellBorders(table, 0, 1, kFrameBox, 15);

    EXPECT_TRUE(document.Text().startsWith(QStringLiteral("Your bank accounts:\n")));
    EXPECT_TRUE(document.Text().endsWith(QStringLiteral("\nEnter the minimum balance.")));
    // Selects "Balance", the seven characters of the header's second cell.
    document.Select(document.CellStart(table, 1, 2), 7);
    EXPECT_TRUE(document.Bold());
    EXPECT_EQ(document.Alignment(), TextAlignment::Center);
    // Selects "2,250", five characters: a body cell, so not bold, at size 9, right-aligned.
    document.Select(document.CellStart(table, 3, 2), 5);
    EXPECT_FALSE(document.Bold());
    EXPECT_DOUBLE_EQ(document.FontSize(), 9);
    EXPECT_EQ(document.Alignment(), TextAlignment::Right);
    document.SetSelectionStart(document.CellStart(table, 3, 1));
    // The first column was never aligned, so its cells keep the default Left.
    EXPECT_EQ(document.Alignment(), TextAlignment::Left);
}

}  // namespace
}  // namespace cindral
