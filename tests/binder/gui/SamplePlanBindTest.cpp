// The full bakery cafe sample plan bound in the running program: every object rendered, the
// bound plan kept in memory paginating as its exported file reads back, and another program
// reading that file.
#include "binder/AppBinding.h"
#include "binder/BinderText.h"
#include "binder/PlanBinder.h"
#include "binder/PlanExport.h"
#include "binder/logic/Appendix.h"

#include "binder/BinderFixture.h"

#include "model/FileNames.h"
#include "model/Workspace.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/grid/SpreadsheetGrid.h"
#include "platform/richtext/rtf/RtfReader.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/ShellFixture.h"
#include "shell/ShellWorkspace.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportWindow.h"
#include "statements/logic/ReportWindows.h"
#include "statements/logic/ReportYearView.h"
#include "support/ExternalReader.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <set>

namespace cindral::testing {
namespace {

// The text of each page. Positions run down the pages, so each page's first position is found
// by halving.
std::vector<QString> PageTexts(const RichTextDocument& document) {
    const QString text = document.Text();
    std::vector<int> starts;
    for (int page = 1; page <= document.PageCount(); ++page) {
        int low = starts.empty() ? 0 : starts.back();
        int high = document.Length();
        while (low < high) {
            const int middle = (low + high) / 2;
            if (document.PageOfPosition(middle) < page)
                low = middle + 1;
            else
                high = middle;
        }
        starts.push_back(low);
    }
    starts.push_back(document.Length());
    std::vector<QString> pages;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) pages.push_back(text.mid(starts[i], starts[i + 1] - starts[i]));
    return pages;
}

class SamplePlanBind : public ShellFixture {
protected:
    void SetUp() override {
        Start();
        // A copy of its own: opening a plan locks its file, and other tests read the samples.
        const QString sample =
            QDir(QStringLiteral(CINDRAL_SAMPLES_DIR)).filePath(QStringLiteral("Bakery Cafe Sample.bp1"));
        const QString plan = Folder(QStringLiteral("Bakery Cafe Sample.bp1"));
        ASSERT_TRUE(QFile::copy(sample, plan));
        ASSERT_TRUE(shell->File().OpenPlanFile(plan));
        Settle();
    }
    WindowContext Context() { return WindowContext{shell->State(), Main(), shell->Svc()}; }
    // Binds the plan on Letter, then on A4, and hands each bound plan to check.
    void OnLetterAndA4(const std::function<void(PlanBinder& binder, const char* paper)>& check) {
        PlanEditorLink* editor = shell->Work().LoadedPlanEditor();
        ASSERT_NE(editor, nullptr);
        for (const bool a4 : {false, true}) {
            AppObjectBuilders builders(Context());
            PlanBindInput input = PlanBindInputFor(Context(), editor);
            input.Page = a4 ? BinderPageLayout(11906, 16838) : BinderPageLayout(12240, 15840);
            PlanBinder binder(input, builders);
            ASSERT_TRUE(binder.BuildPlanDocument());
            check(binder, a4 ? "A4" : "Letter");
        }
    }
};

TEST_F(SamplePlanBind, TheWholePlanBindsAndItsExportReadsBackAsBuilt) {
    PlanEditorLink* editor = shell->Work().LoadedPlanEditor();
    ASSERT_NE(editor, nullptr);
    AppObjectBuilders builders(Context());
    PlanBinder binder(PlanBindInputFor(Context(), editor), builders);
    ASSERT_TRUE(binder.BuildPlanDocument());
    RichTextDocument& document = binder.Document();
    const QString text = document.Text();
    const binder::PageFacts& facts = binder.Facts();

    EXPECT_FALSE(text.contains(QStringLiteral("Not Available")));
    EXPECT_FALSE(text.contains(QStringLiteral("Not Found")));
    EXPECT_FALSE(text.contains(QStringLiteral("<COMPANYNAME>")));
    EXPECT_FALSE(text.contains(QStringLiteral("^#")));
    EXPECT_TRUE(text.contains(QStringLiteral("Table of Contents")));
    EXPECT_GE(document.Pictures().size(), 2);  // graphs and the shop front, embedded
    EXPECT_GT(facts.FrontPageCount, 2);
    EXPECT_EQ(facts.FirstBodyPage, facts.FrontPageCount + 1);
    EXPECT_EQ(document.PageCount(), facts.PageCount);

    // Every report, graph and picture block stands whole on one page: a break that moves the
    // next block on never lands inside the block before it.
    for (const int table : document.Tables()) {
        const int first = document.CellStart(table, 1, 1);
        int last = first;
        while (last + 1 < document.Length() && document.TableAt(last + 1) == table) ++last;
        EXPECT_FALSE(text.mid(first, last - first + 1).contains(QLatin1Char('\f'))) << "table " << table;
        EXPECT_EQ(document.PageOfPosition(first), document.PageOfPosition(last)) << "table " << table;
    }

    // The exported file, read afresh (as the bound plan used to be before it was shown),
    // paginates the same: page count, the text of every page and every section line.
    const QString exported = Folder(QStringLiteral("Bakery Cafe Sample.rtf"));
    document.Save(exported);
    // Its pictures are compressed: the whole plan stays under a megabyte.
    EXPECT_LE(QFileInfo(exported).size(), 1024 * 1024);
    RichTextDocument reread;
    reread.Load(exported);
    EXPECT_EQ(reread.PageCount(), facts.PageCount);
    const std::vector<QString> pages = PageTexts(document);
    const std::vector<QString> rereadPages = PageTexts(reread);
    ASSERT_EQ(pages.size(), rereadPages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i], rereadPages[i]) << "page " << i + 1;
    const QString rereadText = reread.Text();
    int sections = 0;
    for (const std::string& line : binder::ContentsLines(binder.ContentsText())) {
        if (!binder::IsContentsSectionLine(line)) continue;
        const QString entry = binder::Utf8(line);
        const QString heading = entry.left(entry.indexOf(QLatin1Char('\t'))) + QLatin1Char('\n');
        const int page = entry.mid(entry.indexOf(QLatin1Char('\t')) + 2).toInt();
        const int built = static_cast<int>(text.lastIndexOf(heading));
        const int read = static_cast<int>(rereadText.lastIndexOf(heading));
        ASSERT_GE(built, 0) << line;
        EXPECT_EQ(document.PageOfPosition(built) - facts.FrontPageCount, page) << line;
        EXPECT_EQ(reread.PageOfPosition(read), document.PageOfPosition(built)) << line;
        ++sections;
    }
    EXPECT_GE(sections, 5);

    // Another program's reader finds the front pages and the headings.
    const ReaderRun unrtf = RunExternalReader("unrtf", {"--text", exported.toStdString()});
    ASSERT_TRUE(unrtf.Succeeded()) << unrtf.Errors;
    const QString plain = QString::fromStdString(unrtf.Output);
    EXPECT_TRUE(plain.contains(QStringLiteral("Table of Contents")));
    EXPECT_TRUE(plain.contains(QStringLiteral("1. ")));
    EXPECT_TRUE(plain.contains(QStringLiteral("Appendix")));
}

// Files that cannot grow (a full disk, a write limit) take no report table, graph or picture
// from the bound plan: they are handed to it in memory.
TEST_F(SamplePlanBind, ReportsGraphsAndPicturesAreBoundWhenNoFileCanBeWritten) {
    PlanEditorLink* editor = shell->Work().LoadedPlanEditor();
    ASSERT_NE(editor, nullptr);
    AppObjectBuilders builders(Context());
    PlanBinder free(PlanBindInputFor(Context(), editor), builders);
    ASSERT_TRUE(free.BuildPlanDocument());
    const PlanBindInput input = PlanBindInputFor(Context(), editor);
    PlanBinder limited(input, builders);
    {
        const FileSizeLimit limit(0);
        ASSERT_TRUE(limited.BuildPlanDocument());
    }
    EXPECT_GE(free.Document().Pictures().size(), 2);
    EXPECT_EQ(limited.Document().Pictures().size(), free.Document().Pictures().size());
    EXPECT_EQ(limited.Document().ToRtf().count("\\pict"), free.Document().ToRtf().count("\\pict"));
    // Every report table is there, none a "Not Available" box.
    EXPECT_FALSE(free.Document().Text().contains(QStringLiteral("Not Available")));
    EXPECT_GE(free.Document().Tables().size(), 3);
    EXPECT_EQ(limited.Document().Tables().size(), free.Document().Tables().size());
    EXPECT_EQ(limited.Document().Text(), free.Document().Text());
}

// The first position of each page of the bound document, page 1 first.
std::vector<int> PageStarts(const RichTextDocument& document) {
    std::vector<int> starts{0};
    const int length = document.Length();
    for (int page = 2; page <= document.PageCount(); ++page) {
        int low = starts.back();
        int high = length;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (document.PageOfPosition(middle) >= page) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        starts.push_back(low);
    }
    return starts;
}

// On Letter and on A4 paper, no page begins with the full stop or comma of a sentence that an
// object moved on to the next page: the break goes after the sentence, before the object.
TEST_F(SamplePlanBind, NoPageBeginsWithPunctuation) {
    OnLetterAndA4([](PlanBinder& binder, const char* paper) {
        const RichTextDocument& document = binder.Document();
        const QString text = document.Text();
        const std::vector<int> starts = PageStarts(document);
        for (std::size_t page = 1; page < starts.size(); ++page) {
            int at = starts[page];
            while (at < text.size() && text[at].isSpace()) ++at;
            if (at >= text.size()) continue;
            EXPECT_FALSE(QStringLiteral(".,;:!?").contains(text[at]))
                << paper << " page " << page + 1 << " begins with \"" << text.mid(at, 40).toStdString() << "\"";
        }
    });
}

// The frames drawn on a page picture: each a dark rectangle, found by its top and bottom
// lines (dark runs at least `minimum` pixels long with the same ends).
struct DrawnFrame {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};
bool Dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 192;
}
std::vector<DrawnFrame> FramesOn(const QImage& image, int minimum) {
    std::vector<DrawnFrame> open;
    std::vector<DrawnFrame> frames;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            if (!Dark(image, x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 < image.width() && Dark(image, end + 1, y)) ++end;
            if (end - x + 1 >= minimum) {
                auto same = std::find_if(open.begin(), open.end(), [&](const DrawnFrame& f) {
                    return std::abs(f.Left - x) <= 2 && std::abs(f.Right - end) <= 2 && y - f.Top > 5;
                });
                if (same != open.end()) {
                    same->Bottom = y;
                    frames.push_back(*same);
                    open.erase(same);
                } else if (std::none_of(open.begin(), open.end(), [&](const DrawnFrame& f) {
                               return std::abs(f.Left - x) <= 2 && std::abs(f.Right - end) <= 2;
                           })) {
                    open.push_back({x, end, y, y});
                }
            }
            x = end + 1;
        }
    }
    return frames;
}

// Each chart of the bound plan stands in a closed frame: its four sides drawn whole, the
// picture inside covering none of them.
TEST_F(SamplePlanBind, EveryChartStandsInAClosedFrame) {
    PlanEditorLink* editor = shell->Work().LoadedPlanEditor();
    ASSERT_NE(editor, nullptr);
    AppObjectBuilders builders(Context());
    PlanBinder binder(PlanBindInputFor(Context(), editor), builders);
    ASSERT_TRUE(binder.BuildPlanDocument());
    const RichTextDocument& document = binder.Document();
    std::set<int> pages;
    std::set<int> widths;  // of the frames, in pixels at 96 dots per inch
    int charts = 0;
    for (const int table : document.Tables()) {
        const int start = document.CellStart(table, 1, 1);
        const int end = start + document.CellLength(table, 1, 1);
        bool picture = false;
        for (int at = start; at < end && !picture; ++at) picture = document.PictureAt(at) != 0;
        // A chart block names its chart above the picture; a picture block holds only that.
        const bool titled =
            !document.CellText(table, 1, 1).remove(QChar::ObjectReplacementCharacter).trimmed().isEmpty();
        if (!picture || !titled || document.TableColumns(table) != 1) continue;
        ++charts;
        pages.insert(document.PageOfPosition(start));
        widths.insert(document.ColumnWidth(table, 1) / 15);
    }
    ASSERT_GE(charts, 8);
    int frames = 0;
    for (const int page : pages) {
        const QImage image = document.PageImage(page, 96).convertToFormat(QImage::Format_RGB32);
        for (const DrawnFrame& frame : FramesOn(image, 200)) {
            const int width = frame.Right - frame.Left;
            if (std::none_of(widths.begin(), widths.end(), [width](int w) { return std::abs(w - width) <= 3; }))
                continue;
            ++frames;
            int leftGaps = 0;
            int rightGaps = 0;
            for (int y = frame.Top; y <= frame.Bottom; ++y) {
                const auto darkNear = [&](int x) {
                    return Dark(image, x, y) || Dark(image, x - 1, y) || Dark(image, x + 1, y);
                };
                leftGaps += darkNear(frame.Left) ? 0 : 1;
                rightGaps += darkNear(frame.Right) ? 0 : 1;
            }
            EXPECT_EQ(leftGaps, 0) << "page " << page << ": the frame's left side is broken";
            EXPECT_EQ(rightGaps, 0) << "page " << page << ": the frame's right side is broken";
        }
    }
    EXPECT_GE(frames, charts);
}

// On Letter and on A4 paper every section and topic heading stands on the page of the line
// that follows it (no page ends with a heading), and every block stands whole within the body of
// one page. (PageBreaksTest takes the other samples and the format options.)
TEST_F(SamplePlanBind, EveryHeadingStandsOnThePageOfItsFirstLine) {
    OnLetterAndA4([](PlanBinder& binder, const char* paper) {
        const std::vector<std::string> faults = PageFaults(binder, 20);
        EXPECT_TRUE(faults.empty()) << paper << ":\n" << JoinedLines(faults);
    });
}

// A last topic that ends in a paragraph with wide spacing after it (or before it): the page
// facts still name the report of every page from the first report page to the last.
TEST_F(SamplePlanBind, TheReportPagesAreFoundHoweverTheLastTextPageEnds) {
    PlanEditorLink* editor = shell->Work().LoadedPlanEditor();
    ASSERT_NE(editor, nullptr);
    const QString topic = QDir(shell->State().Env.TempFolder).filePath(QString::fromStdString(TopicFileName("I52")));
    for (const char* spacing : {"\\sa720", "\\sa3000", "\\sb3000"}) {
        SCOPED_TRACE(spacing);
        {
            QFile file(topic);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard") + spacing +
                       " Last paragraph.\\par}");
        }
        AppObjectBuilders builders(Context());
        PlanBinder binder(PlanBindInputFor(Context(), editor), builders);
        ASSERT_TRUE(binder.BuildPlanDocument());
        const RichTextDocument& document = binder.Document();
        const binder::PageFacts& facts = binder.Facts();
        const QString text = document.Text();
        ASSERT_TRUE(text.contains(QStringLiteral("Last paragraph.")));
        EXPECT_EQ(document.PageCount(), facts.PageCount);
        ASSERT_FALSE(facts.AppendixPageTable.empty());
        EXPECT_EQ(facts.PageCount - facts.FirstReportPage + 1, static_cast<int>(facts.AppendixPageTable.size()));
        const std::vector<int> starts = PageStarts(document);
        for (int page = 1; page <= document.PageCount(); ++page) {
            const int start = starts[static_cast<std::size_t>(page - 1)];
            const int end = page < document.PageCount() ? starts[static_cast<std::size_t>(page)] : document.Length();
            const QString onPage = text.mid(start, end - start);
            const binder::AppendixPage* report = facts.ReportOnPage(page);
            EXPECT_EQ(report != nullptr, onPage.contains(binder::Utf8(binder::kViewReportText))) << "page " << page;
            if (report != nullptr) {
                EXPECT_TRUE(onPage.contains(binder::Utf8(binder::ReportTitle(report->Kind)))) << "page " << page;
            }
        }
    }
}

// The exported plan holds the real Appendix reports, with the figures the report windows show,
// and the printed pages' header; another program reads it, and it stays under a megabyte. The
// Appendix holds every report kind in every year, both sides of the projection among them.
TEST_F(SamplePlanBind, TheExportHoldsTheAppendixReportsAndThePageHeader) {
    PlanEditorLink* editor = shell->Work().LoadedPlanEditor();
    ASSERT_NE(editor, nullptr);
    for (int kind = 1; kind <= binder::kAppendixReportKinds; ++kind) {
        for (int year = 1; year <= 3; ++year) shell->State().Plan().Plan.AppendixReports[(kind - 1) * 3 + year] = 1;
    }
    // The window state shows the other side of the projection: the export asks for its own.
    shell->State().Window.ReportVariant = 1;
    AppObjectBuilders builders(Context());
    PlanBinder binder(PlanBindInputFor(Context(), editor), builders);
    ASSERT_TRUE(binder.BuildPlanDocument());
    const BoundPlan plan = BoundPlanOf(Context(), binder);
    ASSERT_FALSE(plan.Company.isEmpty());
    ASSERT_FALSE(binder.Facts().AppendixPageTable.empty());
    const QString exported = Folder(QStringLiteral("Exported.rtf"));
    SavePlanExport(Context(), plan, exported);
    EXPECT_LE(QFileInfo(exported).size(), 1024 * 1024);

    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    // One section for the front pages, one for the body, one a report page, each numbered on.
    EXPECT_EQ(rtf.count("\\sect\\sectd"), static_cast<int>(binder.Facts().AppendixPageTable.size()) + 1);
    EXPECT_EQ(rtf.count("{\\header"), static_cast<int>(binder.Facts().AppendixPageTable.size()) + 1);
    EXPECT_EQ(rtf.count("\\lndscpsxn"), static_cast<int>(binder.Facts().AppendixPageTable.size()));
    EXPECT_EQ(rtf.count("\\pgnrestart\\pgnstarts1"), 1);
    // Every section begins a page, and no section break stands in the empty paragraph right after
    // a table, where a word processor drops it and runs two reports on one page.
    EXPECT_EQ(rtf.count("\\sect\\sectd\\sbkpage"), static_cast<int>(binder.Facts().AppendixPageTable.size()) + 1);
    EXPECT_FALSE(QString::fromLatin1(rtf).contains(
        QRegularExpression(QStringLiteral("\\\\row(?:\\\\(?!par\\b)[a-z]+-?\\d*|\\s)*\\\\sect\\b"))));
    EXPECT_TRUE(rtf.contains("{\\field{\\*\\fldinst PAGE }"));

    ASSERT_EQ(binder.Facts().AppendixPageTable.size(), 18u);
    const ReaderRun unrtf = RunExternalReader("unrtf", {"--text", exported.toStdString()});
    ASSERT_TRUE(unrtf.Succeeded()) << unrtf.Errors;
    const QString plain = QString::fromStdString(unrtf.Output);
    EXPECT_FALSE(plain.contains(binder::Utf8(binder::kViewReportText)));
    EXPECT_TRUE(plain.contains(plan.Company));
    EXPECT_TRUE(plain.contains(QStringLiteral("Table of Contents")));

    // Each report page's figures, as its report window shows them in that year, in the text
    // that follows the report's title.
    int from = 0;
    int figures = 0;
    for (const binder::AppendixPage& page : binder.Facts().AppendixPageTable) {
        const std::optional<ReportChoice> choice = ReportForAppendixKind(page.Kind);
        ASSERT_TRUE(choice.has_value());
        shell->State().Window.ReportVariant = choice->ReportVariant;
        ASSERT_TRUE(ShowStatement(choice->Window, Context()));
        Settle();
        auto* window = qobject_cast<ReportWindow*>(Main().Windows().ActiveWindow());
        ASSERT_NE(window, nullptr);
        Main().ReportButton(page.Year - 1)->click();
        Settle();
        const QString title =
            QString::fromStdString(window->Shown().DocumentTitle) + QStringLiteral(" (Year %1)").arg(page.Year);
        const auto at = static_cast<int>(plain.indexOf(title, from));
        ASSERT_GE(at, 0) << title.toStdString();
        const auto next =
            static_cast<int>(plain.indexOf(QStringLiteral("(Year "), at + static_cast<int>(title.size())));
        const QString section = plain.mid(at, next < 0 ? -1 : next - at);
        from = at + 1;
        const SpreadsheetGrid& grid = *window->Grid();
        for (int row = 1; row <= grid.RowCount(); ++row) {
            if (grid.IsRowHidden(row)) continue;
            for (int col = 2; col <= grid.ColumnCount(); ++col) {
                if (grid.IsColumnHidden(col)) continue;
                const QString figure = grid.Text(col, row).trimmed();
                if (figure.isEmpty() || !figure.contains(QRegularExpression(QStringLiteral("\\d")))) continue;
                ++figures;
                EXPECT_TRUE(section.contains(figure))
                    << title.toStdString() << " row " << row << ": " << figure.toStdString();
            }
        }
    }
    EXPECT_GE(figures, 500);
}

// The exported Appendix tables are laid out for a word processor as the printed report pages
// are: every cell's text fits on one line between the cell's gaps and indents, measured with the
// metrics of the font the table names (Arial, 8 point); every report page is landscape; the file
// holds no byte above 127.
TEST_F(SamplePlanBind, EveryExportedAppendixTextFitsItsColumn) {
    PlanEditorLink* editor = shell->Work().LoadedPlanEditor();
    ASSERT_NE(editor, nullptr);
    for (int kind = 1; kind <= binder::kAppendixReportKinds; ++kind) {
        for (int year = 1; year <= 3; ++year) shell->State().Plan().Plan.AppendixReports[(kind - 1) * 3 + year] = 1;
    }
    AppObjectBuilders builders(Context());
    PlanBinder binder(PlanBindInputFor(Context(), editor), builders);
    ASSERT_TRUE(binder.BuildPlanDocument());
    const QByteArray rtf = PlanExportRtf(BoundPlanOf(Context(), binder), AppendixTablesFor(Context()));
    EXPECT_EQ(std::count_if(rtf.begin(), rtf.end(), [](char c) { return static_cast<unsigned char>(c) > 127; }), 0);
    EXPECT_EQ(rtf.count("\\lndscpsxn"), 18);

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    const double twipsPerPixel = 1440.0 / metrics.fontDpi();
    const rtf::Document document =
        rtf::ReadRtf(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())));
    int tables = 0;
    int cells = 0;
    for (const rtf::Block& block : document.blocks) {
        const auto* table = std::get_if<rtf::Table>(&block);
        if (table == nullptr || table->rows.empty() || table->rows[0].cells.empty()) continue;
        std::string title;
        for (const rtf::Paragraph& p : table->rows[0].cells[0].paragraphs) {
            for (const rtf::Inline& piece : p.content) {
                if (const auto* text = std::get_if<std::string>(&piece.content)) title += *text;
            }
        }
        if (title.find("(Year ") == std::string::npos) continue;
        ++tables;
        SCOPED_TRACE(title);
        for (std::size_t r = 1; r < table->rows.size(); ++r) {
            const rtf::Row& row = table->rows[r];
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                const rtf::Cell& cell = row.cells[c];
                for (const rtf::Paragraph& p : cell.paragraphs) {
                    QString text;
                    for (const rtf::Inline& piece : p.content) {
                        if (const auto* run = std::get_if<std::string>(&piece.content))
                            text += QString::fromStdString(*run);
                    }
                    if (text.isEmpty()) continue;
                    ++cells;
                    const double room = cell.width - 2.0 * table->cellGap - p.format.leftIndent - p.format.rightIndent;
                    const double needed = metrics.horizontalAdvance(text) * twipsPerPixel;
                    EXPECT_GE(room, needed) << "row " << r << " column " << c + 1 << ": \"" << text.toStdString()
                                            << "\" in a cell " << cell.width << " twips wide";
                }
            }
        }
    }
    EXPECT_EQ(tables, 18);
    EXPECT_GE(cells, 18 * 100);
}

}  // namespace
}  // namespace cindral::testing
