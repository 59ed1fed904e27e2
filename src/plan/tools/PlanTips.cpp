/*
 * Shows one tip at a time, cut out of the tips file in the environment's text folder, in a
 * fixed-size dialog. The constructor lays out the widgets, wires the buttons and shows the first
 * tip at once, so the dialog is already filled when it is run. ShowTip reloads the whole file on
 * every move, cuts away the text before and after the tip numbered by tip_, and then updates the
 * caption and the two navigation buttons. NextTip, PreviousTip and the Page keys keep tip_ between
 * 1 and kTipCount. When the dialog closes, done writes the start-up choice and the next tip number
 * into the options exactly once.
 */
#include "plan/tools/PlanTips.h"

#include "model/Error.h"
#include "plan/tools/DialogPlacement.h"
#include "plan/tools/logic/TipText.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/richtext/RichTextPane.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

namespace cindral {

namespace {

// The guide box's inset from the left and top edges; resizeEvent reads the box's x to give it the
// same inset on the right.
constexpr int kMargin = 8;
constexpr int kTipButtonWidth = 73;
constexpr int kTipButtonHeight = 25;

}  // namespace

// With no parent given, the main window becomes the parent. The first tip is the stored TipNumber
// after ClampTipNumber brings it into range.
PlanTips::PlanTips(AppState& state, QWidget* mainWindow, QWidget* parent)
    : QDialog(parent != nullptr ? parent : mainWindow),
      state_(state),
      tip_(plan::ClampTipNumber(state.Opts.TipNumber)),
      guideBox_(new QFrame(this)),
      text_(new RichTextPane(guideBox_)),
      previous_(new QPushButton(QStringLiteral("< &Previous"), this)),
      next_(new QPushButton(QStringLiteral("&Next >"), this)),
      close_(new QPushButton(QStringLiteral("&Close"), this)),
      startup_(new QCheckBox(this)) {
    setObjectName(QStringLiteral("PlanTips"));
    setWindowTitle(QStringLiteral("Business Plan Tips"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(456, 300);
    guideBox_->setObjectName(QStringLiteral("GuideBox"));
    guideBox_->setFrameShape(QFrame::StyledPanel);
    // The box runs from y 8 to y 257 (8 + 249), which leaves room for the button row that starts
    // at y 272.
    guideBox_->setGeometry(kMargin, kMargin, 441, 257 - kMargin);
    // The tip stands on the colour of tooltips, and is read, not edited.
    QPalette back = guideBox_->palette();
    back.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
    guideBox_->setPalette(back);
    guideBox_->setAutoFillBackground(true);
    text_->setObjectName(QStringLiteral("TXTextControl1"));
    // Only displays with more than 256 colours give the text pane the tooltip colour; on other
    // displays the pane keeps its own background inside the coloured frame.
    if (state.Env.DisplayColors > 256) text_->SetBackground(back.color(QPalette::Window));
    text_->SetReadOnly(true);
    text_->SetScrollBarMode(ScrollBarMode::Vertical);

    previous_->setObjectName(QStringLiteral("Command2"));
    next_->setObjectName(QStringLiteral("Command1"));
    close_->setObjectName(QStringLiteral("Command3"));
    // Enter goes to Next. The other buttons are not auto-default, so giving them focus does not
    // take Enter away from Next.
    next_->setDefault(true);
    previous_->setAutoDefault(false);
    close_->setAutoDefault(false);
    // The buttons are 73 wide and placed 80 apart. Close ends at x 449, which is the guide box's
    // right edge (8 + 441).
    previous_->setGeometry(216, 272, kTipButtonWidth, kTipButtonHeight);
    next_->setGeometry(296, 272, kTipButtonWidth, kTipButtonHeight);
    close_->setGeometry(376, 272, kTipButtonWidth, kTipButtonHeight);
    startup_->setObjectName(QStringLiteral("Check1"));
    startup_->setGeometry(kMargin, 276, 18, 18);
    startup_->setChecked(state.Opts.TipsAtStartup);
    auto* label = new QLabel(QStringLiteral("Show tips at start-up"), this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(24, 276, 180, 18);

    connect(next_, &QPushButton::clicked, this, &PlanTips::NextTip);
    connect(previous_, &QPushButton::clicked, this, &PlanTips::PreviousTip);
    // Close rejects the dialog, and done then stores the options just as it does for Esc or the
    // title bar.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    PlaceOnMainWindow(*this, mainWindow);
    ShowTip();
}

void PlanTips::ShowTip() {
    // Updates stay off while the whole file is loaded and cut, so the untrimmed file is never
    // painted.
    BusyPointer busy;
    text_->setUpdatesEnabled(false);
    RichTextDocument& document = text_->Document();
    const QString path = QDir(state_.Env.TextFolder).filePath(QStringLiteral("BPITips.WTF"));
    // When the file is missing, the pane shows the path and the method returns early, so the
    // caption and the enabled state of the buttons are not updated.
    if (!QFileInfo(path).isFile()) {
        document.SetText(path + QStringLiteral(" not found..."));
        text_->setUpdatesEnabled(true);
        return;
    }
    try {
        document.SetText(QString());
        document.Load(path);
        const plan::TipCuts cuts = plan::FindTipCuts(document.Text().toStdU16String(), tip_);
        // The tail is cut before the head because TailStart is an offset into the whole loaded
        // text. Removing the head first would move the tail by HeadLength characters.
        if (cuts.TailLength > 0) {
            document.Select(static_cast<int>(cuts.TailStart), static_cast<int>(cuts.TailLength));
            document.ReplaceSelection(QString());
        }
        if (cuts.HeadLength > 0) {
            document.Select(0, static_cast<int>(cuts.HeadLength));
            document.ReplaceSelection(QString());
        }
        document.SetSelectionStart(0);
        document.SetFontSize(12);
    } catch (const Error& error) {
        document.SetText(path + QStringLiteral(" could not be read: ") + QString::fromStdString(error.what()));
    }
    text_->SetVerticalScroll(0);
    text_->setUpdatesEnabled(true);
    setWindowTitle(QString::fromStdString(plan::TipCaption(tip_)));
    // Next is disabled on the last tip and Previous on tip 1, the same limits that NextTip,
    // PreviousTip and the Page keys keep.
    next_->setEnabled(tip_ < plan::kTipCount);
    previous_->setEnabled(tip_ > 1);
}

void PlanTips::NextTip() {
    // On the last tip, the clamp leaves tip_ unchanged, so this only shows the same tip again.
    tip_ = std::min(tip_ + 1, plan::kTipCount);
    ShowTip();
}

void PlanTips::PreviousTip() {
    tip_ = std::max(tip_ - 1, 1);
    ShowTip();
}

void PlanTips::done(int result) {
    // closed_ makes the options be written once, even if done runs more than once.
    if (!closed_) {
        closed_ = true;
        // Any state other than Unchecked counts as on.
        state_.Opts.TipsAtStartup = startup_->checkState() != Qt::Unchecked;
        // TipNumberAfterClose turns the tip shown into the number the next opening starts from.
        state_.Opts.TipNumber = plan::TipNumberAfterClose(tip_);
    }
    QDialog::done(result);
}

void PlanTips::keyPressEvent(QKeyEvent* event) {
    // Page Down and Page Up are handled here only when there is a tip to move to; otherwise the
    // key goes on to QDialog.
    if (event->key() == Qt::Key_PageDown && tip_ < plan::kTipCount) {
        NextTip();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_PageUp && tip_ > 1) {
        PreviousTip();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PlanTips::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The box's right margin is kept equal to its left one. With the fixed width of 456 and x 8,
    // the box becomes 440 wide, and the text pane sits inside it 2 pixels in from each side (436
    // wide).
    guideBox_->resize(width() - 2 * guideBox_->x(), guideBox_->height());
    const int m = 2;
    text_->setGeometry(m, 0, guideBox_->width() - 2 * m, guideBox_->height());
}

// The options are left changed in AppState only; unlike PlanTools::ShowTips, this does not call
// StoreOptions.
void ShowPlanTipsDialog(AppState& state, QWidget* mainWindow) {
    PlanTips tips(state, mainWindow);
    tips.exec();
}

}  // namespace cindral
