/*
 * Builds a fixed-height title strip with an icon label and a bold title label, coloured from the
 * display's colour count. The caller gets the panel, its row and the title, and can add more to
 * the row.
 */
#include "platform/forms/WindowTitlePanel.h"

#include "platform/forms/AppState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace cindral {
namespace {

// Design sizes in pixels of a standard display (15 twips a pixel).
constexpr int kIconLeft = 6;  // 90 twips
constexpr int kIconSize = 16;

QColor TitleColor(long displayColors) {
    // Displays with 256 colours or fewer get the first colour.
    return displayColors <= 256 ? QColor(0, 128, 128) : QColor(0, 88, 78);
}

}  // namespace

WindowTitlePanel MakeWindowTitlePanel(QWidget* parent, const AppState& state, const QPixmap& icon, int height,
                                      int spacing) {
    WindowTitlePanel made;
    made.Panel = new QWidget(parent);
    made.Panel->setObjectName(QStringLiteral("SSPanel1"));
    made.Panel->setFixedHeight(height);
    made.Panel->setAutoFillBackground(true);
    QPalette panel = made.Panel->palette();
    panel.setColor(QPalette::Window, TitleColor(state.Env.DisplayColors));
    panel.setColor(QPalette::WindowText, Qt::white);
    made.Panel->setPalette(panel);
    made.Row = new QHBoxLayout(made.Panel);
    made.Row->setContentsMargins(kIconLeft, 0, 4, 0);
    made.Row->setSpacing(spacing);
    auto* image = new QLabel(made.Panel);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(icon);
    image->setFixedSize(kIconSize, kIconSize);
    made.Row->addWidget(image);
    made.Title = new QLabel(made.Panel);
    made.Title->setObjectName(QStringLiteral("Title"));
    made.Title->setTextFormat(Qt::PlainText);
    QFont titleFont = made.Title->font();
    // An empty caption font name keeps the label's own family; the size and weight are set either
    // way.
    if (!state.Env.CaptionFontName.isEmpty()) titleFont.setFamily(state.Env.CaptionFontName);
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    made.Title->setFont(titleFont);
    // Stretch 1 gives the title the spare width, so widgets added to Row later sit at the right
    // end.
    made.Row->addWidget(made.Title, 1);
    return made;
}

}  // namespace cindral
