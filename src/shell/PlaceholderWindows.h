#pragma once

#include "platform/forms/ChildWindow.h"

#include <QString>

class QPushButton;

namespace cindral {

class WindowRegistry;

// A plain stand-in for a window whose subsystem is not built yet: its title, and on pages the
// "&Next >" button that the main window's commands rely on. Each subsystem's registration
// replaces it (WindowRegistry::Register under the same name).
class PlaceholderWindow : public ChildWindow {
    Q_OBJECT

public:
    PlaceholderWindow(const QString& name, const QString& formTag, const QString& title, bool hasNextButton,
                      int helpContextId);
    QAbstractButton* NextButton() override;

private:
    QPushButton* next_ = nullptr;
};

// Registers placeholders for every section page, the sheets, the plan editor and its
// introduction, the report and chart windows and the resources window.
void RegisterPlaceholderWindows(WindowRegistry& registry);

}  // namespace cindral
