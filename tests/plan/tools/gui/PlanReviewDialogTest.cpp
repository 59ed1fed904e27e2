/*
 * Tests the Review Plan dialog, which builds a report of a plan's open problems from ReviewSources
 * (outline and main window caption) and the application state, shows it in a rich text pane and
 * prints it. The fixture points the temporary folder at a fresh directory for topic files, so a
 * topic with no file there counts as empty. Further tests check that a failed print to file leaves
 * the earlier file untouched. Others check that PlanTools reads the outline from a loaded BPLAN
 * window and opens the right help topics.
 */
#include "plan/tools/PlanReviewDialog.h"

#include "model/FileNames.h"
#include "model/Workspace.h"
#include "plan/tools/PlanToolWindows.h"
#include "platform/forms/AppState.h"
#include "platform/forms/ChildWindow.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/help/HelpIds.h"
#include "platform/richtext/RichTextPane.h"
#include "platform/services/PrintService.h"
#include "platform/services/fakes/FakeServices.h"
#include "support/FakeMainFrame.h"
#include "support/FileSizeLimit.h"
#include "support/PdfText.h"
#include "support/PlanFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Every node made here has image 3; only key, title and tag vary.
OutlineNode Node(std::string key, std::string text, std::string tag) {
    return {std::move(key), std::move(text), 3, std::move(tag)};
}

class RevPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        // Topic files are looked up in this folder, so each test starts with none.
        state.Env.TempFolder = temp.path() + u'/';
        sources.MainCaption = [] { return QStringLiteral("Shop - Cindral"); };
        // The lambda reads the member when called, so sections set later in a test are what the
        // review sees.
        sources.Outline = [this] { return sections; };
    }
    // A nonempty RTF body under the topic's file name makes that topic count as having text.
    void WriteTopic(const std::string& key) {
        QFile file(state.Env.TempFolder + QString::fromStdString(TopicFileName(key)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 text}");
    }
    QTemporaryDir temp;
    AppState state;
    FakeServices fakes;
    ReviewSources sources;
    std::vector<OutlineSection> sections;
};

TEST_F(RevPlanTest, ACleanSavedPlanShowsNoErrorsAtTwelvePoints) {
    // The review names the plan "Shop", the saved file's name without folder or extension.
    state.Plan().CurrentPlanFile = "/home/user/Shop.bp1";
    // No tag has 1 in second place, so no spell check is due.
    sections = {{Node("R1", "Summary", "10000"), {Node("I2", "Introduction", "10000"), Node("I3", "Goals", "10000")}}};
    WriteTopic("I3");
    PlanReviewDialog review(state, sources, fakes.Printing, fakes.Messages, fakes.FileDialogs, nullptr);
    review.BuildReview();
    RichTextDocument& document = review.ReviewPane()->Document();
    const QStringList lines = document.Text().split(u'\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Review of Shop "));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_EQ(lines[3], QStringLiteral("No errors were found."));
    // Five characters of the message are selected to read their size, 12 points.
    document.Select(static_cast<int>(document.Text().indexOf(QStringLiteral("No errors"))), 5);
    EXPECT_EQ(document.FontSize(), 12);
    // The heading's first word is bold and dark red.
    document.Select(0, 6);
    EXPECT_TRUE(document.Bold());
    EXPECT_EQ(document.TextColor(), QColor(128, 0, 0));
}

TEST_F(RevPlanTest, AnUnsavedPlanWithAnEmptyTopicAndABadLoanIsPrinted) {
    // Goals' tag "11000" has its second character set, so Goals is listed as waiting for a spell
    // check.
    sections = {{Node("R1", "Summary", "10000"), {Node("I2", "Introduction", "10000"), Node("I3", "Goals", "11000")}}};
    // Sets up the test's bad loan; the review lists it by its description and amount.
    LoanLine& loan = state.Plan().Plan.LoansTransferredIn[1];
    loan.Description = "Bank loan";
    loan.Amount = Currency::FromWhole(25000);
    loan.Rate = Currency::FromWhole(8);
    loan.Term = 60;
    loan.Payment = Currency::FromWhole(100);
    PlanReviewDialog review(state, sources, fakes.Printing, fakes.Messages, fakes.FileDialogs, nullptr);
    review.BuildReview();
    const QString text = review.ReviewPane()->Document().Text();
    // With no current plan file, the heading calls the plan unsaved.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Review of unsaved plan\n")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("A spell check has not been performed on the following sections.\n\nSummary\nGoals\n")));
    // The section name Summary comes first, then Goals, which has no topic file.
    EXPECT_TRUE(text.contains(QStringLiteral("do not contain any text.\n\nSummary\nGoals\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bank loan,$25,000")));

    ASSERT_TRUE(review.PrintReview());
    // The fake print service's output is read back as text from the PDF.
    const QString printed = testing::PdfToText(fakes.Printing.OutputFile());
    EXPECT_TRUE(printed.contains(QStringLiteral("Review of unsaved plan")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Bank loan,$25,000")));
    EXPECT_TRUE(printed.contains(QStringLiteral("varify")));
}

// Print to File of the review onto a disk that fills up (here the file size limit): the message
// names the file and the system's reason, the earlier file stays as it was, and the next print
// with room is whole.
TEST_F(RevPlanTest, AReviewTheDiskCannotTakeIsRefusedWithTheFilesReason) {
    // A review of several pages: topics waiting for their spell check.
    sections = {{Node("R1", "Summary", "10000"), {Node("I2", "Introduction", "10000")}}};
    // 297 topics waiting for a spell check make the review long enough to span several pages and
    // exceed the size limit below.
    for (int topic = 3; topic < 300; ++topic) {
        sections.front().Topics.push_back(
            Node("I" + std::to_string(topic), "Topic number " + std::to_string(topic), "11000"));
    }
    // The real Qt print service writes the PDF, so the size limit hits an actual file write.
    QtPrintService system;
    ASSERT_TRUE(system.SelectPrinter(QStringLiteral("Print to File (PDF)")));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("review.pdf"));
    // A file already at the target path, so the test can check that a failed print leaves it as it
    // was.
    const QByteArray earlier = QByteArrayLiteral("%PDF-1.4 an earlier review");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    // The file dialog fake answers with this path when the print asks where to write.
    fakes.FileDialogs.ScriptPath(path);
    PlanReviewDialog review(state, sources, system, fakes.Messages, fakes.FileDialogs, nullptr);
    review.BuildReview();
    {
        // The limit holds only inside this block, so this print fails and the later one has room.
        const testing::FileSizeLimit full(4 * 1024);
        EXPECT_FALSE(review.PrintReview());
    }
    ASSERT_EQ(fakes.Messages.Count(), 1);
    // The message names the file with native separators and gives the system's reason for the
    // failed write.
    EXPECT_EQ(fakes.Messages.Last().Text,
              QStringLiteral("The review could not be printed. The file \"%1\" could not be written: File too large.")
                  .arg(QDir::toNativeSeparators(path)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    // Only the earlier file is in the folder, hidden entries included, so the failed print left no
    // partial or extra file behind.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("review.pdf")});

    // With room again the next print is whole.
    fakes.FileDialogs.ScriptPath(path);
    // The path is scripted again because each print asks for it anew; on failure the last message
    // is streamed.
    EXPECT_TRUE(review.PrintReview()) << fakes.Messages.Last().Text.toStdString();
    EXPECT_TRUE(testing::PdfToText(path).contains(QStringLiteral("Review of unsaved plan")));
}

// The plan editor as the review reads it: a window named "BPLAN" that gives its outline.
class OutlineWindow final : public ChildWindow, public PlanEditorLink {
public:
    // Window and object are both named BPLAN, the name under which the review looks the editor up.
    OutlineWindow() : ChildWindow(QStringLiteral("BPLAN"), QStringLiteral("BPLAN")) {}
    void SaveCurrentRTF() override {}
    std::vector<OutlineSection> Outline() const override {
        return {{Node("R1", "Summary", "10000"), {Node("I2", "Goals", "11000")}}};
    }
};

TEST(PlanToolsReview, TheReviewReadsTheLoadedEditorsOutlineAndTheMainCaption) {
    AppState state;
    FakeServices fakes;
    testing::FakeMainFrame main;
    main.Client().setWindowTitle(QStringLiteral("Shop - Cindral"));
    PlanTools tools(WindowContext{state, main, fakes.View()});
    // No editor window is loaded yet, so the outline read is empty.
    EXPECT_TRUE(tools.EditorReviewSources().Outline().empty());  // no editor loaded
    main.Windows().Register(QStringLiteral("BPLAN"), [] { return std::make_unique<OutlineWindow>(); });
    // Loading the registered window gives PlanTools an editor to read the outline from.
    main.Windows().Load(QStringLiteral("BPLAN"));
    const ReviewSources sources = tools.EditorReviewSources();
    ASSERT_EQ(sources.Outline().size(), 1u);
    EXPECT_EQ(sources.Outline()[0].Topics[0].Key, "I2");
    EXPECT_EQ(sources.MainCaption(), QStringLiteral("Shop - Cindral"));
}

// F1 in Review Plan opens the binder's topic (it is run from the print selection), in the tips
// the plan editor's (they are on writing the plan).
TEST(PlanToolsHelp, F1InTheReviewAndTheTipsOpensTheirTopics) {
    AppState state;
    state.PlanHolder = testing::MakeDefaultPlan();
    FakeServices fakes;
    testing::FakeMainFrame main;
    PlanTools tools(WindowContext{state, main, fakes.View()});
    // The hook presses F1 in whichever dialog opens and then rejects it, so both calls return at
    // once.
    tools.RunDialog = [](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_F1);
        return static_cast<int>(QDialog::Rejected);
    };
    tools.ShowReview(ReviewSources{[] { return std::vector<OutlineSection>(); }, [] { return QString(); }}, nullptr);
    tools.ShowTips(nullptr);
    // Help topics are recorded in call order: the binder's for the review, then the editor's for
    // the tips.
    EXPECT_EQ(main.helpShown, (std::vector<int>{help::kPlanBinder, help::kPlanEditor}));
}

}  // namespace
}  // namespace cindral
