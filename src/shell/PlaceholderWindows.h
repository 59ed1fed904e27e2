#pragma once

#include "platform/forms/ChildWindow.h"

#include <QString>

class QLabel;
class QPushButton;

namespace cindral {

class MainFrame;
class WindowRegistry;
struct WindowState;

// A plain stand-in for a window whose subsystem is not built yet: its title, and on pages the
// "&Next >" button that the main window's commands rely on. Each subsystem's registration
// replaces it (WindowRegistry::Register under the same name).
class PlaceholderWindow : public ChildWindow {
    Q_OBJECT

public:
    PlaceholderWindow(const QString& name, const QString& formTag, const QString& title, bool hasNextButton,
                      int helpContextId);
    QAbstractButton* NextButton() override;

protected:
    QLabel* Heading() const { return heading_; }

private:
    QLabel* heading_ = nullptr;
    QPushButton* next_ = nullptr;
};

// The stand-in of a report or chart window: it sets the main window up as those windows do
// while it is active (the report and chart View menu, the report button row, the year buttons)
// and shows the year view chosen in its title panel ("SSPanel1").
class ReportPlaceholder : public PlaceholderWindow {
    Q_OBJECT

public:
    ReportPlaceholder(const QString& name, const QString& formTag, const QString& title, MainFrame& main,
                      WindowState& window);

    Q_INVOKABLE void ApplyReportYearView(bool redraw);
    Q_INVOKABLE void SelectChartView();

    void Activated() override;
    void Unload() override;

private:
    // The beginning balance sheet and the input data report have no year views.
    bool WithoutYearViews() const;

    MainFrame& main_;
    WindowState& window_;
};

// Registers placeholders for every section page, the sheets, the plan editor and its
// introduction, the report and chart windows and the resources window.
void RegisterPlaceholderWindows(WindowRegistry& registry, MainFrame& main, WindowState& window);

}  // namespace cindral
