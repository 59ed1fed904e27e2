#pragma once

#include <QDialog>

#include <functional>

namespace cindral {

// How a sheet shows its modal dialogs: QDialog::exec by default. Tests put a function in its
// place that fills in the dialog and presses its buttons.
using DialogRunner = std::function<int(QDialog&)>;

inline DialogRunner ExecDialog() {
    return [](QDialog& dialog) { return dialog.exec(); };
}

// Opens the help topic of a context id (the F1 key of a sheet or one of its dialogs).
using HelpOpener = std::function<void(int contextId)>;

}  // namespace cindral
