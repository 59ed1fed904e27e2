/*
 * Builds the green title bar at the top of a page and the two small controls it can carry: a
 * sunken progress panel that floods with a percentage and a raised, focusable index button that
 * emits clicked. TitleBar creates its caption, index button, progress panel and toggle as
 * children, then SetParts chooses which of them show and PlaceParts packs the shown ones from the
 * right edge leftwards, both at construction and on every resize. SetDisplay picks the bar and
 * button colours from the display's colour count and whether a theme is active. The toggle's icon
 * is loaded only while the toggle is shown.
 */
#include "pages/TitleBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>

namespace cindral {
namespace {

// Design sizes in pixels at 96 dots per inch (15 twips a pixel).
constexpr int kTitleHeight = 26;
constexpr int kIndexWidth = 65;
constexpr int kIndexHeight = 20;
constexpr int kProgressWidth = 36;
constexpr int kProgressHeight = 19;
constexpr int kRightMargin = 10;
constexpr int kGap = 4;

}  // namespace

ProgressPanel::ProgressPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Progress1"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setFixedSize(kProgressWidth, kProgressHeight);
    setToolTip(QStringLiteral("Progress through this section"));
}

void ProgressPanel::SetPercent(int percent) {
    // Values outside 0 to 100 are clamped, so the flood never runs past the panel or goes
    // negative.
    percent_ = std::clamp(percent, 0, 100);
    setAccessibleDescription(QString::number(percent_) + QLatin1Char('%'));
    update();
}

void ProgressPanel::SetColours(const QColor& flood, const QColor& text, const QColor& back) {
    flood_ = flood;
    text_ = text;
    back_ = back;
    update();
}

void ProgressPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // contentsRect leaves out the sunken frame, so the fill and the text stay inside its border.
    const QRect inner = contentsRect();
    painter.fillRect(inner, back_);
    QRect flood = inner;
    // Integer arithmetic: with a 34-pixel inner width, 50% floods 34 * 50 / 100 = 17 pixels, and
    // 1% floods 0.
    flood.setWidth(inner.width() * percent_ / 100);
    painter.fillRect(flood, flood_);
    QFont font = painter.font();
    font.setPointSizeF(7.5);
    painter.setFont(font);
    painter.setPen(text_);
    painter.drawText(inner, Qt::AlignCenter, QString::number(percent_) + QLatin1Char('%'));
}

SectionIndexButton::SectionIndexButton(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("NewIndexButton"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setFixedSize(kIndexWidth, kIndexHeight);
    setToolTip(QStringLiteral("Interview section index"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);  // reached with Tab, pressed with Space or Enter
    setAutoFillBackground(true);
}

void SectionIndexButton::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QIcon icon = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    const int side = 16;
    // The icon is 16 pixels square, 6 pixels from the left edge and centred vertically.
    icon.paint(&painter, QRect(6, (height() - side) / 2, side, side));
    QFont font = painter.font();
    font.setPointSizeF(8.25);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::ButtonText));
    // The label starts 3 pixels right of the icon, at x = 25.
    painter.drawText(QRect(6 + side + 3, 0, width() - side - 9, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Index  "));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Inset by 2 pixels so the focus rectangle sits inside the raised frame.
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void SectionIndexButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Space, Return and the keypad Enter act as a click and are consumed, so they reach no other
    // handler.
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        Q_EMIT clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void SectionIndexButton::mouseReleaseEvent(QMouseEvent* event) {
    // Emitted only when the left button is released inside the button, so dragging off before
    // releasing cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}

TitleBar::TitleBar(const QString& caption, QWidget* parent)
    : QFrame(parent),
      caption_(new QLabel(caption, this)),
      indexButton_(new SectionIndexButton(this)),
      progress_(new ProgressPanel(this)),
      textOnlyToggle_(new QToolButton(this)) {
    setObjectName(QStringLiteral("SSPanel1"));
    setFixedHeight(kTitleHeight);
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    caption_->setObjectName(QStringLiteral("TitleCaption"));
    QFont font = caption_->font();
    font.setPointSize(12);
    font.setBold(true);
    caption_->setFont(font);
    textOnlyToggle_->setObjectName(QStringLiteral("QMAX"));
    textOnlyToggle_->setAutoRaise(true);
    textOnlyToggle_->setCheckable(true);
    textOnlyToggle_->setFixedSize(22, 20);
    textOnlyToggle_->setFocusPolicy(Qt::NoFocus);
    // All three right-hand controls start hidden; a section page turns on the ones it has.
    SetParts(false, false, false);
    // The toggle is hidden at this point, so only its tooltip is set and no icon is loaded.
    SetTextOnlyPicture(false);
    // 16'777'216 is above 256, so the bar starts as RGB(0,128,64) and, with the theme active, the
    // index button and progress panel take the light colours; no caption font is given.
    SetDisplay(16'777'216, true, QString());
}

void TitleBar::SetParts(bool indexButton, bool progress, bool textOnlyToggle) {
    indexButton_->setVisible(indexButton);
    progress_->setVisible(progress);
    textOnlyToggle_->setVisible(textOnlyToggle);
    // A toggle that has just been shown gets the icon for its current checked state.
    if (textOnlyToggle) UpdateTextOnlyIcon();
    PlaceParts();
}

void TitleBar::SetDisplay(int displayColors, bool themeActive, const QString& captionFont) {
    QPalette bar = palette();
    // The caption gets the same palette so its white text and green back match the bar.
    bar.setColor(QPalette::Window, displayColors <= 256 ? QColor(0, 128, 0) : QColor(0, 128, 64));
    bar.setColor(QPalette::WindowText, Qt::white);
    setPalette(bar);
    caption_->setPalette(bar);
    if (!captionFont.isEmpty()) {
        QFont font = caption_->font();
        font.setFamily(captionFont);
        caption_->setFont(font);
    }
    // Without an active theme the index button keeps the application palette and the progress
    // panel keeps its own colours.
    QPalette button = QApplication::palette();
    if (themeActive) {
        const QColor light = displayColors > 256 ? QColor(250, 250, 250) : QColor(255, 255, 255);
        button.setColor(QPalette::Window, light);
        // With 256 colours or fewer the progress panel keeps its defaults; only the button turns
        // white.
        if (displayColors > 256) progress_->SetColours(QColor(192, 208, 255), Qt::black, light);
    }
    indexButton_->setPalette(button);
}

void TitleBar::SetTextOnlyPicture(bool textOnly) {
    textOnlyToggle_->setChecked(textOnly);
    // isHidden reflects an explicit hide even before the bar is on screen, where isVisible would
    // read false for every child.
    if (!textOnlyToggle_->isHidden()) UpdateTextOnlyIcon();
    textOnlyToggle_->setToolTip(textOnly ? QStringLiteral("Show the text and the answer area")
                                         : QStringLiteral("Show the text only"));
}

void TitleBar::UpdateTextOnlyIcon() {
    textOnlyToggle_->setIcon(style()->standardIcon(textOnlyToggle_->isChecked() ? QStyle::SP_TitleBarNormalButton
                                                                                : QStyle::SP_TitleBarMaxButton));
}

void TitleBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    PlaceParts();
}

void TitleBar::PlaceParts() {
    // The caption spans the whole bar and is lowered below the other controls, so they are drawn
    // over its right end.
    caption_->setGeometry(0, 0, width(), height());
    caption_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    // Controls are packed from the right margin leftwards. With a 600-pixel bar: index at x 525,
    // progress at 485, toggle at 459; a hidden control takes no room and no gap.
    int left = width() - kRightMargin;
    if (!indexButton_->isHidden()) {
        left -= kIndexWidth;
        indexButton_->move(left, (height() - kIndexHeight) / 2);
        left -= kGap;
    }
    if (!progress_->isHidden()) {
        left -= kProgressWidth;
        progress_->move(left, (height() - kProgressHeight) / 2);
        left -= kGap;
    }
    if (!textOnlyToggle_->isHidden()) {
        left -= textOnlyToggle_->width();
        textOnlyToggle_->move(left, (height() - textOnlyToggle_->height()) / 2);
    }
    caption_->lower();
}

}  // namespace cindral
