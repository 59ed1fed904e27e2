#pragma once

#include <QDialog>

#include <functional>

namespace cindral {

// How a window shows its modal dialogs: QDialog::exec by default. Tests put a function in its
// place that fills in the dialog and presses its buttons.
using DialogRunner = std::function<int(QDialog&)>;

inline DialogRunner ExecDialog() {
    return [](QDialog& dialog) { return dialog.exec(); };
}

// Opens the help topic of a context id (the F1 key of a window or one of its dialogs).
using HelpOpener = std::function<void(int contextId)>;

// F1 anywhere in the dialog (a key its controls leave alone reaches the dialog) opens the
// topic contextId() names at that moment.
void InstallHelpKey(QDialog& dialog, std::function<void()> openHelp);

}  // namespace cindral
