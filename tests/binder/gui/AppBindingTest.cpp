// A bind in the running program: the real report and chart builders render the objects, and
// the user's open report window stays as it was.
#include "binder/AppBinding.h"
#include "binder/PlanBinder.h"

#include "binder/BinderFixture.h"
#include "charts/gui/ChartFixture.h"
#include "model/FileNames.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "platform/services/PrintService.h"
#include "statements/ReportWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace cindral::testing {
namespace {

// The running program with the small US sample plan of the statements' tests.
class AppBinding : public ChartFixture {
protected:
    ReportWindow* Active() { return qobject_cast<ReportWindow*>(Main().Windows().ActiveWindow()); }

    void WriteTopic(const std::string& key, const std::vector<TopicPart>& parts) {
        QFile file(QDir(shell->State().Env.TempFolder).filePath(QString::fromStdString(TopicFileName(key))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(TopicRtf(parts)));
    }
    PlanBindInput Input() {
        PlanBindInput input = PlanBindInputFor(Context(), nullptr);
        input.NonDisclosurePage = input.TitlePage = input.Appendix = false;
        OutlineSection section{OutlineNode{"R1", "Finances", 1, "10000"}, {OutlineNode{"I1", "Figures", 3, "10000"}}};
        input.Outline = {section};
        return input;
    }
};

TEST_F(AppBinding, ObjectsAreRenderedByTheProgramsBuildersAndTheOpenReportStaysAsItWas) {
    Main().Menus().Item(QStringLiteral("Report_Cash"))->trigger();
    Settle();
    ReportWindow* open = Active();
    ASSERT_NE(open, nullptr);
    Main().ReportButton(1)->click();  // "Year 2"
    Settle();
    const QString title = open->ShownTitle();
    shell->State().Window.ReportVariant = 0;

    WriteTopic("I1", {{"Our cash:", std::nullopt},
                      {"", ObjectDescriptor{ReportObject, 5, 4, 1, ""}, "Cash Plan, Summary"},
                      {"", ObjectDescriptor{ReportObject, 1, 4, 0, ""}, "Expense Projection, Summary"},
                      {"", ObjectDescriptor{GraphObject, 2, 4, 1, ""}, "Profit & Loss, Summary"},
                      {"The end.", std::nullopt}});
    AppObjectBuilders builders(Context());
    PlanBinder binder(Input(), builders);
    ASSERT_TRUE(binder.BuildPlanDocument());
    Settle();

    const QString text = binder.Document().Text();
    EXPECT_TRUE(text.contains(QStringLiteral("Cash Plan"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Expense Projection")));
    EXPECT_TRUE(text.contains(QStringLiteral("Cash receipts")));
    EXPECT_FALSE(text.contains(QStringLiteral("Not Available")));
    EXPECT_EQ(binder.Document().Pictures().size(), 1);  // the chart, embedded
    EXPECT_LT(text.indexOf(QStringLiteral("Cash receipts")), text.indexOf(QStringLiteral("The end.")));

    // The user's window: the same, in the same year view, still the current report.
    EXPECT_EQ(Active(), open);
    EXPECT_EQ(Main().YearView(), 2);
    EXPECT_EQ(open->ShownTitle(), title);
    EXPECT_EQ(shell->State().Window.CurrentReportForm, "RCash");
    EXPECT_EQ(shell->State().Window.ReportVariant, 0);
}

// Each build numbers its chart pictures from 0, whatever an earlier build made.
TEST_F(AppBinding, EachBuildNumbersItsChartPicturesFromZero) {
    const auto names = [this](AppObjectBuilders& builders, int count) {
        QStringList found;
        for (int i = 0; i < count; ++i) {
            const PlanBlock block = builders.MakeChartBlock(2, 4, 1, [](int, std::int32_t) { return 70; });
            found << block.Drawn.keys();
        }
        for (QString& name : found) name = QFileInfo(name).fileName();
        return found;
    };
    AppObjectBuilders first(Context());
    EXPECT_EQ(names(first, 2), (QStringList{"KRTWMF0.WMF", "KRTWMF1.WMF"}));
    AppObjectBuilders second(Context());
    EXPECT_EQ(names(second, 1), QStringList{"KRTWMF0.WMF"});
}

TEST_F(AppBinding, ThePageIsTheCurrentPrintersTurnedPortrait) {
    const PageLayout page = BinderPageFor(shell->Svc().Printing, false);
    EXPECT_LT(page.width, page.height);
    EXPECT_EQ(page.marginTop, 1440);
    EXPECT_EQ(page.marginLeft, 1440);
    EXPECT_EQ(page.marginRight, 1440);
    EXPECT_EQ(page.marginBottom, 1455);

    // A landscape printer's paper is taken portrait, and the printer is left as it is: reading
    // what a bind needs writes nothing.
    fakes.Printing.SetOrientation(PageOrientation::Landscape);
    EXPECT_EQ(BinderPageFor(shell->Svc().Printing, false), page);
    EXPECT_EQ(fakes.Printing.Orientation(), PageOrientation::Landscape);

    // No printer at all: Letter, or A4 for a UK plan.
    fakes.Printing.SetInstalledPrinters({});
    EXPECT_EQ(BinderPageFor(shell->Svc().Printing, false), BinderPageLayout(12240, 15840));
    EXPECT_EQ(BinderPageFor(shell->Svc().Printing, true), BinderPageLayout(11906, 16838));
}

}  // namespace
}  // namespace cindral::testing
