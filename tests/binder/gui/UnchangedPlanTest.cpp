// A plan that was only opened, walked and previewed is not changed: quitting or opening another
// plan afterwards asks nothing.
#include "shell/ShellFixture.h"

#include "binder/BinderSession.h"
#include "binder/BinderWindow.h"
#include "binder/PrintPlanDialog.h"
#include "model/PlanModified.h"
#include "plan/PlanEditor.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/WindowRegistry.h"
#include "shell/FileCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>

namespace cindral::testing {
namespace {

class UnchangedPlan : public ShellFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Start(); }

    // File > Sample Plans on the shipped sample.
    void OpenSample() {
        fakes.FileDialogs.ScriptPath(QDir(shell->State().Env.SampleFolder).filePath(QLatin1String(GetParam())));
        shell->File().FileSample();
        Settle();
    }
    // Every section tab in turn, ending on the business plan's editor.
    PlanEditor* WalkSections() {
        for (int tab = 1; tab <= 6; ++tab) {
            Main().SelectSectionTab(tab);
            Settle();
        }
        ChildWindow* intro = Main().Windows().ActiveWindow();
        if (ActiveName() != PlanEditor::kWindowName && intro != nullptr && intro->NextButton() != nullptr) {
            intro->NextButton()->click();
            Settle();
        }
        return dynamic_cast<PlanEditor*>(Main().Windows().Find(PlanEditor::kWindowName));
    }
    // Every section and topic of the outline shown in turn; the number shown.
    static int WalkTopics(PlanEditor& editor) {
        std::vector<std::string> keys;
        for (const OutlineSection& section : editor.Outline()) {
            keys.push_back(section.Node.Key);
            for (const OutlineNode& topic : section.Topics) keys.push_back(topic.Key);
        }
        for (const std::string& key : keys) {
            editor.SelectNode(QString::fromStdString(key));
            editor.ShowSelectedTopic();
            Settle();
        }
        return static_cast<int>(keys.size());
    }
    // "Print Business Plan" from the Reports menu, Preview (the binder built and shown), then Close.
    void Preview() {
        auto* session = Main().findChild<BinderSession*>();
        ASSERT_NE(session, nullptr);
        bool built = false;
        session->RunBinder = [&built](QDialog& dialog) {
            auto& binder = static_cast<BinderWindow&>(dialog);
            binder.show();
            QElapsedTimer clock;
            clock.start();
            do {
                QApplication::processEvents();
            } while ((binder.BuildInProgress() || binder.Binder() == nullptr) && clock.elapsed() < 60000);
            built = binder.Binder() != nullptr;
            return QDialog::Rejected;
        };
        int shown = 0;
        session->RunPrintPlan = [&shown](QDialog& dialog) {
            auto& selection = static_cast<PrintPlanDialog&>(dialog);
            (++shown == 1 ? selection.PreviewButton() : selection.CloseButton())->click();
            return dialog.result();
        };
        Main().Menus().Item(QStringLiteral("Report_BP"))->trigger();
        Settle();
        EXPECT_TRUE(built);
        EXPECT_EQ(shown, 2);
    }
};

TEST_P(UnchangedPlan, OpeningWalkingAndPreviewingASampleLeavesItUnchanged) {
    OpenSample();
    ASSERT_TRUE(shell->State().Plan().PlanIsSample);
    ASSERT_EQ(fakes.Messages.Count(), 0);
    PlanEditor* editor = WalkSections();
    ASSERT_NE(editor, nullptr);
    EXPECT_GE(WalkTopics(*editor), 10);
    Preview();
    ASSERT_EQ(fakes.Messages.Count(), 0);

    // What the save question compares: the answers on screen committed first.
    EXPECT_TRUE(shell->File().ConfirmSaveChanges());
    EXPECT_EQ(fakes.Messages.Count(), 0) << fakes.Messages.Calls().front().Text.toStdString();
    EXPECT_FALSE(IsPlanModified(shell->State().Plan()));
    // The same sample opened again asks nothing either.
    OpenSample();
    EXPECT_EQ(fakes.Messages.Count(), 0) << fakes.Messages.Calls().front().Text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Samples, UnchangedPlan,
                         ::testing::Values("Bakery Cafe Sample.bp1", "Consulting Practice Sample.bp1",
                                           "Online Retailer Sample.bp1"));

}  // namespace
}  // namespace cindral::testing
