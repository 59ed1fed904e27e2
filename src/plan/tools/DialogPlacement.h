#pragma once

#include <QWidget>

namespace cindral {

// Places a dialog across the middle of the main window and down it by 1 / heightDivisor of its
// height (2: centred; the Find dialog stands a third of the way down). Nothing without a main
// window.
inline void PlaceOnMainWindow(QWidget& dialog, const QWidget* mainWindow, int heightDivisor = 2) {
    if (mainWindow == nullptr) return;
    const QRect main = mainWindow->frameGeometry();
    dialog.move(main.x() + main.width() / 2 - dialog.width() / 2,
                main.y() + main.height() / heightDivisor - dialog.height() / 2);
}

}  // namespace cindral
