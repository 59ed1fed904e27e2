#pragma once

#include <QPixmap>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace cindral {

struct AppState;

// The coloured title panel "SSPanel1" across the top of a report or chart window: the window's
// icon "Image1" and its bold title "Title" in the caption font, white on the title colour.
// The caller adds what follows the title (a period line, the close button) to Row.
struct WindowTitlePanel {
    QWidget* Panel = nullptr;
    QHBoxLayout* Row = nullptr;
    QLabel* Title = nullptr;
};

WindowTitlePanel MakeWindowTitlePanel(QWidget* parent, const AppState& state, const QPixmap& icon, int height,
                                      int spacing);

}  // namespace cindral
