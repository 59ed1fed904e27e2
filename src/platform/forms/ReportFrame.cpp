/*
 * Free functions that switch the main window between its page layout and its report layout, and
 * build report titles. ShowReportFrame and HideReportFrame flip much the same menus, toolbar, tab
 * strip and button row in opposite directions. YearViewSuffix and CaptionForYearView build a title
 * for a year view, and PrintHeading strips that suffix off again for printing.
 */
#include "platform/forms/ReportFrame.h"

#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/ReportFrameWindow.h"

#include <QVariant>
#include <QWidget>

namespace cindral {

void ShowReportFrame(MainFrame& main) {
    MainMenus& menus = main.Menus();
    menus.SetMenuVisible(QStringLiteral("Menu_View"), true);
    menus.SetMenuVisible(QStringLiteral("Menu_View2"), false);
    menus.SetMenuVisible(QStringLiteral("Menu_View3"), false);
    main.SetYearToolbarVisible(true);
    main.SetTabStripVisible(false);
    main.EnsureViewButton();
    main.UpdateMenuPrint();
    main.SetReportButtonsVisible(true);
}

void HideReportFrame(MainFrame& main, UnloadCause cause) {
    MainMenus& menus = main.Menus();
    menus.SetMenuVisible(QStringLiteral("Menu_View"), false);
    menus.SetMenuVisible(QStringLiteral("Menu_View3"), false);
    main.SetYearToolbarVisible(false);
    main.SetReportButtonsVisible(false);
    menus.SetMenuVisible(QStringLiteral("Menu_View2"), true);
    if (cause != UnloadCause::Replaced) main.SetTabStripVisible(true);
}

QString YearViewSuffix(int yearView) {
    if (yearView >= 4) return QStringLiteral("(Summary)");
    // A yearView of 0 or below is treated as 1, so 0 gives "(Year 1)", 2 gives "(Year 2)" and 5
    // gives "(Summary)".
    return QStringLiteral("(Year %1)").arg(yearView < 1 ? 1 : yearView);
}

QString CaptionForYearView(const QString& caption, int yearView) {
    const qsizetype open = caption.indexOf(u'(');
    // No space is added before the suffix. "Cash Plan (Year 1)" keeps its space and becomes "Cash
    // Plan (Summary)", but "Cash Plan" becomes "Cash Plan(Year 2)".
    return (open < 0 ? caption : caption.left(open)) + YearViewSuffix(yearView);
}

QString TitlePanelCaption(QWidget* window) {
    if (window == nullptr) return {};
    // This is checked before the child lookup because a ReportFrameWindow's own "SSPanel1" is a
    // plain QWidget with no "text" property, which would give an empty caption.
    if (const auto* frame = dynamic_cast<const ReportFrameWindow*>(window)) return frame->Caption();
    const QWidget* panel = window->findChild<QWidget*>(QStringLiteral("SSPanel1"));
    return panel == nullptr ? QString() : panel->property("text").toString();
}

QString PrintHeading(const QString& titleCaption) {
    QString heading = titleCaption.trimmed();
    // Only the first "&" is dropped, so a stored "&&" comes out as one "&": "Cash && Credit (Year
    // 2)" gives "Cash & Credit".
    if (const qsizetype amp = heading.indexOf(u'&'); amp >= 0) heading.remove(amp, 1);
    if (const qsizetype year = heading.indexOf(QLatin1String("(Year")); year >= 0) {
        heading = heading.left(year).trimmed();
    }
    if (const qsizetype summary = heading.indexOf(QLatin1String("(Summary")); summary >= 0) {
        heading = heading.left(summary).trimmed();
    }
    return heading;
}

}  // namespace cindral
