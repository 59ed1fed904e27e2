// Where the pages of the shipped sample plans break: on Letter and A4 paper and in the sizes and
// spacings of the print selection's format options, no page ends with a heading and no report,
// graph or picture block crosses the edge of a page or reaches into the band of the page header.
#include "binder/AppBinding.h"
#include "binder/PlanBinder.h"

#include "binder/BinderFixture.h"
#include "model/FileNames.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/ShellFixture.h"
#include "shell/ShellWorkspace.h"

#include <QDir>
#include <QFile>

#include <string>
#include <vector>

namespace cindral::testing {
namespace {

struct Format {
    bool a4;
    int fontSizing;
    bool doubleSpace;
};

std::string Describe(const Format& format) {
    return std::string(format.a4 ? "A4" : "Letter") + ", sizing " + std::to_string(format.fontSizing) +
           (format.doubleSpace ? ", 1.5 spacing" : ", single spacing");
}

class PageBreaks : public ShellFixture {
protected:
    void Open(const char* sample) {
        Start();
        const QString plan = Folder(QString::fromLatin1(sample));
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(CINDRAL_SAMPLES_DIR)).filePath(QString::fromLatin1(sample)), plan));
        ASSERT_TRUE(shell->File().OpenPlanFile(plan));
        Settle();
    }
    WindowContext Context() { return WindowContext{shell->State(), Main(), shell->Svc()}; }
    PlanBindInput Input(const Format& format) {
        PlanBindInput input = PlanBindInputFor(Context(), shell->Work().LoadedPlanEditor());
        input.Page = format.a4 ? BinderPageLayout(11906, 16838) : BinderPageLayout(12240, 15840);
        input.FontSizing = format.fontSizing;
        input.DoubleSpace = format.doubleSpace;
        return input;
    }
    void ExpectWholePages(const std::vector<Format>& formats) {
        for (const Format& format : formats) {
            AppObjectBuilders builders(Context());
            PlanBinder binder(Input(format), builders);
            ASSERT_TRUE(binder.BuildPlanDocument());
            const std::vector<std::string> faults = PageFaults(binder, 5);
            EXPECT_TRUE(faults.empty()) << Describe(format) << ":\n" << JoinedLines(faults);
        }
    }
};

TEST_F(PageBreaks, OnlineRetailerSample) {
    Open("Online Retailer Sample.bp1");
    ExpectWholePages({{false, 0, false}, {true, 0, false}, {false, -4, false}, {true, 4, true}});
}

TEST_F(PageBreaks, ConsultingPracticeSample) {
    Open("Consulting Practice Sample.bp1");
    ExpectWholePages({{false, 0, false}, {true, 0, false}, {false, 2, true}, {true, -2, true}});
}

TEST_F(PageBreaks, BakeryCafeSample) {
    Open("Bakery Cafe Sample.bp1");
    // Letter and A4 in the normal format: SamplePlanBindTest.
    ExpectWholePages({{false, 2, true}, {false, 4, false}, {true, -4, true}, {true, 2, false}, {false, -2, true}});
}

// The bakery's first topic ends in the Profit & Loss table, a line, the Income Projection graph
// of Year 2 and a line: the graph stands whole on one page, below the page header.
TEST_F(PageBreaks, AGraphAfterAReportInTheFirstTopic) {
    Open("Bakery Cafe Sample.bp1");
    const PlanBindInput input = Input(Format{false, 0, false});
    const QString topic = QDir(shell->State().Env.TempFolder)
                              .filePath(QString::fromStdString(TopicFileName(input.Outline.at(0).Topics.at(0).Key)));
    RichTextDocument text;
    text.Load(topic);
    text.SetSelectionStart(-1);
    text.InsertRtf(
        QByteArray::fromStdString(TopicRtf({{"", ObjectDescriptor{ReportObject, 3, 4, 0, ""}, "Profit & Loss"},
                                            {"A line after the report.", std::nullopt},
                                            {"", ObjectDescriptor{GraphObject, 0, 2, 1, ""}, "Income Projection"},
                                            {"A line after the graph.", std::nullopt}})));
    text.Save(topic);
    AppObjectBuilders builders(Context());
    PlanBinder binder(input, builders);
    ASSERT_TRUE(binder.BuildPlanDocument());
    ASSERT_TRUE(binder.Document().Text().contains(QStringLiteral("A line after the graph.")));
    const std::vector<std::string> faults = PageFaults(binder, 5);
    EXPECT_TRUE(faults.empty()) << JoinedLines(faults);
}

}  // namespace
}  // namespace cindral::testing
