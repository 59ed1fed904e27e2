// The main window's report button row, its three toolbars and the Resources menu.
#include "platform/forms/AppState.h"
#include "platform/forms/UpdateLock.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowRegistry.h"
#include "shell/EditMenu.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/ResourcesWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextBrowser>

namespace cindral {

// Indexes 0 to 3 press year buttons 1 to 4 (index 2 presses the third) and apply that view; 4
// prints the active window, 5 unloads it, and any other index does nothing.
void MenuCommands::ReportButtonClicked(int index) {
    if (index >= 0 && index <= 3) {
        main_.PressYearButton(index + 1);
        ApplyYearView();
    } else if (index == 4) {
        PrintActive();
    } else if (index == 5) {
        main_.Windows().Unload(Active());
    }
}

// Only PRINT is handled apart, and only when a window is active; every other key applies the year
// view.
void MenuCommands::YearToolbarClicked(const QString& key) {
    if (key == QLatin1String("PRINT")) {
        if (Active() != nullptr) PrintActive();
        return;
    }
    ApplyYearView();
}

void MenuCommands::WorksheetToolbarClicked(const QString& key) {
    ChildWindow* active = Active();
    // Every button of this toolbar needs the focus on a worksheet control; otherwise it beeps and
    // does nothing.
    if (ControlTag(FocusedControl(active)) != ControlTags::Worksheet) {
        QApplication::beep();
        return;
    }
    struct ToolbarKey {
        const char* key;
        int code;
        Qt::KeyboardModifiers modifiers;
    };
    // The editing buttons become the keystrokes the worksheet already handles, e.g. COPY is sent
    // as Ctrl+C to the focused widget.
    static const ToolbarKey kKeys[] = {
        {"CUT", Qt::Key_X, Qt::ControlModifier},   {"COPY", Qt::Key_C, Qt::ControlModifier},
        {"PASTE", Qt::Key_V, Qt::ControlModifier}, {"DELETE", Qt::Key_Delete, Qt::NoModifier},
        {"PROP", Qt::Key_R, Qt::ControlModifier},  {"FUNCTION", Qt::Key_F, Qt::ControlModifier},
    };
    for (const ToolbarKey& stroke : kKeys) {
        if (key != QLatin1String(stroke.key)) continue;
        // The window takes the focus first so that the keys reach its focused control.
        FocusWindow(active);
        SendKeys(FocusedWidget(active), stroke.code, stroke.modifiers);
        return;
    }
    // The sheet shown chooses the income or the expense side. Unlike the menus these buttons
    // neither check the loans nor close the window shown before.
    const int variant = active->Name() == WindowNames::IncomeSheet ? 0 : 1;
    // The variant is 0 for the income sheet and 1 for any other sheet; CHART and REPORT store it
    // before the window is shown, and any other key does nothing.
    if (key == QLatin1String("CHART")) {
        state_.Window.ChartVariant = variant;
        main_.ShowReportWindow(WindowNames::LineChart);
    } else if (key == QLatin1String("REPORT")) {
        state_.Window.ReportVariant = variant;
        main_.ShowReportWindow(WindowNames::Projection);
    }
}

void MenuCommands::BrowserToolbarClicked(const QString& key) {
    ChildWindow* active = Active();
    // Only a window holding a text browser named WebBrowser1 answers; for any other window, or
    // none, every key is ignored.
    auto* browser = active != nullptr ? active->findChild<QTextBrowser*>(QStringLiteral("WebBrowser1")) : nullptr;
    if (browser == nullptr) return;
    if (key == QLatin1String("Back")) {
        browser->backward();
    } else if (key == QLatin1String("Forward")) {
        browser->forward();
    } else if (key == QLatin1String("Refresh")) {
        browser->reload();
    } else if (key == QLatin1String("Home")) {
        // Home goes back to the stored resource page, and only in the Resources window.
        if (auto* page = qobject_cast<ResourcesWindow*>(active)) page->Navigate(state_.Window.ResourcePageUrl);
    } else if (key == QLatin1String("Print")) {
        PrintBrowserPage();
    } else if (key == QLatin1String("Close")) {
        main_.Windows().Unload(active);
    }
    // "Stop": the local pages load at once; there is nothing to stop.
}

// Items 0 to 2 choose a resource page and its title and then show the Resources window; 4 opens
// the web site; 3 and any other item do nothing.
void MenuCommands::ResourcesItem(int item) {
    FocusNextButton(Active());
    const QString samplesIndex = SamplesIndexPath(state_);
    // Taken before the switch changes ResourcePageUrl, so that choosing the samples while they are
    // shown can be told apart below.
    const bool samplesShown = state_.Window.ResourcePageUrl == samplesIndex;
    QCoreApplication::processEvents();
    WindowState& w = state_.Window;
    switch (item) {
        case 0:
            w.ResourcePageUrl = ResourcePagePath(state_, QStringLiteral("RESOURCE.HTM"));
            w.ResourcePageTitle = QStringLiteral("General Small-Business Resources");
            break;
        case 1:
            w.ResourcePageUrl = samplesIndex;
            w.ResourcePageTitle = QStringLiteral("Business Plan Samples");
            break;
        case 2:
            w.ResourcePageUrl = ResourcePagePath(state_, QStringLiteral("SBALOANS.HTM"));
            w.ResourcePageTitle = QStringLiteral("Small Business Adminstration Loan Programs");
            break;
        case 4:
            // The maker's web site opens in the user's own browser.
            main_.OpenWebAddress(state_.Env.WebSiteAddress, true);
            return;
        default:
            return;
    }
    // The lock lasts until the method returns, so it covers both the unload and the show.
    UpdateLock lock(main_);
    // Choosing the samples while they are already shown unloads the current report form; every
    // other choice unloads the existing report.
    if (item == 1 && samplesShown) {
        main_.UnloadCurrentReportForm();
    } else {
        main_.UnloadExistingReport();
    }
    main_.Windows().Show(ResourcesWindow::kWindowName);
}

}  // namespace cindral
