// The main window's workspace: its activation, restoring the workspace kept in the plan, and
// closing it.
#include "model/PlanDefaults.h"
#include "model/PlanDocumentOptions.h"
#include "platform/TextConvert.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowNames.h"
#include "platform/services/MessageService.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QToolBar>

namespace cindral {

namespace {

// The section tab for a saved section window's name; 0 for none.
int TabForSavedSection(const QString& name) {
    namespace n = WindowNames;
    // The array's order gives the tab number: Welcome is tab 1 and PlanIntroduction is tab 6.
    const QString* const names[] = {&n::Welcome,      &n::Company,   &n::IncomeSheet,
                                    &n::ExpenseSheet, &n::Interview, &n::PlanIntroduction};
    // The bound of 6 must match the six entries of the array above.
    for (int i = 0; i < 6; ++i) {
        if (name == *names[i]) return i + 1;
    }
    return 0;
}

// Help stays: F1 works without a plan, and so does its menu.
const char* const kPlanMenus[] = {"Menu_Edit",    "Menu_View",   "Menu_View2",    "Menu_View3",
                                  "Menu_Reports", "Menu_Charts", "Menu_Resources"};
// These file items are enabled when a plan is brought back and disabled when the workspace closes.
const char* const kPlanFileItems[] = {"File_Save", "File_SaveAs", "File_Print", "File_Close"};

}  // namespace

// The start plan is taken only once, since the exchange empties it; without one, only the first
// activation restores the workspace.
void MainWindow::Activate() {
    WindowState& w = state_.Window;
    if (!w.StartPlanFile.isEmpty()) {
        const QString path = std::exchange(w.StartPlanFile, QString());
        w.MainWindowActivated = true;
        bool opened = false;
        // OpenPlanFile is set at startup; without it the user is told, and the plan counts as not
        // opened.
        if (OpenPlanFile) {
            opened = OpenPlanFile(path);
        } else {
            context_.Svc.Messages.Show(
                QStringLiteral("The plan \"") + QFileInfo(path).fileName() + QStringLiteral("\" could not be opened."),
                MessageIcon::Warning, state_.Env.ProductName);
        }
        // A start plan that cannot be opened leaves the new plan on its welcome page.
        if (!opened) BringItAllBack();
    } else if (!w.MainWindowActivated) {
        w.MainWindowActivated = true;
        BringItAllBack();
    }
    // Tips show only on the first activation, and only when a plan file is open, the option is on
    // and the hook is set.
    if (w.FirstActivationPending) {
        w.FirstActivationPending = false;
        if (!state_.Plan().CurrentPlanFile.empty() && state_.Opts.TipsAtStartup && ShowPlanTips) ShowPlanTips();
    }
}

// Resets the session's page options, enables the plan menus and toolbars, then restores the
// variants, section tab, year button and report window that the plan recorded.
void MainWindow::BringItAllBack() {
    state_.Session.GuideTabSelected = true;
    state_.Session.NumberPages = false;
    state_.Session.StartPage = 1;
    topPanel_->setVisible(true);
    for (const char* name : kPlanMenus) menus_->SetMenuEnabled(QLatin1String(name), true);
    // Runs after the loop so that Charts is disabled again when the chart drawing module was not
    // found.
    menus_->SetMenuEnabled(QStringLiteral("Menu_Charts"), !state_.Env.ChartsUnavailable);
    for (const char* name : kPlanFileItems) menus_->Item(QLatin1String(name))->setEnabled(true);
    toolbar2_->setEnabled(true);
    toolbar3_->setEnabled(true);

    PlanRecord& plan = state_.Plan().Plan;
    state_.Window.ReportVariant = plan.SavedReportVariant;
    state_.Window.ChartVariant = plan.SavedChartVariant;
    // A plan saved on the plan editor reopens on the company section.
    if (FromRecordTextTrimmed(plan.SavedSectionForm) == WindowNames::PlanEditor) {
        plan.SavedSectionForm = ToRecordText(WindowNames::Company);
    }
    if (!unseen_) {
        const bool autoShow = registry_->AutoShowChildren();
        // Auto-show is switched off so that the plan editor loads hidden; the earlier setting is
        // put back afterwards.
        registry_->SetAutoShowChildren(false);
        if (ChildWindow* editor = registry_->Load(WindowNames::PlanEditor)) registry_->Hide(editor);
        registry_->SetAutoShowChildren(autoShow);
    }
    const QString section = FromRecordTextTrimmed(plan.SavedSectionForm);
    // A section name not in the table gives tab 0, and then no tab is selected.
    const int tab = TabForSavedSection(section);
    if (section == WindowNames::PlanIntroduction) SetPlanIntroductionShown(plan, true);
    if (tab > 0 && !unseen_) SelectSectionTab(tab);
    // A saved year button outside 1 to 4 falls back to 1, e.g. 0 or 7 presses the first.
    PressYearButton(plan.SavedYearButton >= 1 && plan.SavedYearButton <= 4 ? plan.SavedYearButton : 1);
    if (!unseen_) ShowReportWindow(FromRecordTextTrimmed(plan.SavedReportForm));
    QCoreApplication::processEvents();
}

// The fields are cleared first, so a window that is not loaded leaves its name empty and an
// unchecked year group leaves button 1.
void MainWindow::UpdatePlanFormInfo() {
    PlanRecord& plan = state_.Plan().Plan;
    plan.SavedReportForm = "";
    plan.SavedSectionForm = "";
    plan.SavedYearButton = 1;
    plan.SavedReportVariant = static_cast<Integer>(state_.Window.ReportVariant);
    plan.SavedChartVariant = static_cast<Integer>(state_.Window.ChartVariant);
    // A window the user has closed is not recorded, though its name is still current.
    if (registry_->IsLoaded(state_.Window.CurrentReportForm)) {
        plan.SavedReportForm = ToRecordText(state_.Window.CurrentReportForm);
    }
    if (registry_->IsLoaded(state_.Window.CurrentSectionForm)) {
        plan.SavedSectionForm = ToRecordText(state_.Window.CurrentSectionForm);
    }
    // With no year button checked, the default of 1 set above stays.
    if (yearGroup_->checkedAction() != nullptr) plan.SavedYearButton = static_cast<Integer>(YearView());
    // The country whose lists the plan's answers index, so that it opens the same elsewhere.
    plan.RecordedCountry = CountryRecordByte(state_.Engine.CountryCode());
}

void MainWindow::DisableWorkSpace() {
    // Only the current report and section windows are disabled; other loaded windows keep their
    // state.
    for (const QString& name : {state_.Window.CurrentReportForm, state_.Window.CurrentSectionForm}) {
        for (ChildWindow* window : registry_->LoadedWindows()) {
            if (window->Name() == name) window->setEnabled(false);
        }
    }
    topPanel_->setEnabled(false);
}

void MainWindow::EnableWorkSpace() {
    for (const QString& name : {state_.Window.CurrentReportForm, state_.Window.CurrentSectionForm}) {
        for (ChildWindow* window : registry_->LoadedWindows()) {
            if (window->Name() == name) window->setEnabled(true);
        }
    }
    topPanel_->setEnabled(true);
    // Gives the focus back to the control the active window last had.
    if (ChildWindow* active = registry_->ActiveWindow()) {
        if (QWidget* control = active->focusWidget()) control->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::CloseWorkSpace() {
    // The current report is unloaded first, with its events processed, before every other window
    // is unloaded.
    if (ChildWindow* report = registry_->Find(state_.Window.CurrentReportForm)) {
        registry_->Unload(report);
        QCoreApplication::processEvents();
    }
    registry_->UnloadAll();
    QCoreApplication::processEvents();
    // Only the listed plan menus and file items are disabled; Help and any menu not listed stay
    // enabled.
    for (const char* name : kPlanMenus) menus_->SetMenuEnabled(QLatin1String(name), false);
    for (const char* name : kPlanFileItems) menus_->Item(QLatin1String(name))->setEnabled(false);
}

}  // namespace cindral
