#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QPushButton;

namespace cindral {

struct AppState;
class RichTextPane;

// "Business Plan Tips": one of the 46 tips of the shipped file "BPITips.WTF" at a time, with
// "< &Previous", "&Next >" (Enter), "&Close" (Esc), Page Up and Page Down, and the choice of
// showing the tips at start-up. It starts at the option TipNumber (a stored number outside 1
// to 46 is brought into range); closing stores the tip after the one shown, and the check
// box into TipsAtStartup.
class PlanTips final : public QDialog {
    Q_OBJECT

public:
    PlanTips(AppState& state, QWidget* mainWindow, QWidget* parent = nullptr);

    // Shows tip TipNumber: the tip cut out of the file, the caption and the buttons' state.
    void ShowTip();
    int TipNumber() const { return tip_; }
    void NextTip();
    void PreviousTip();

    RichTextPane* TipPane() const { return text_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* PreviousButton() const { return previous_; }
    QPushButton* CloseButton() const { return close_; }
    QCheckBox* StartupCheck() const { return startup_; }

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppState& state_;
    int tip_ = 1;
    QFrame* guideBox_;
    RichTextPane* text_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* close_;
    QCheckBox* startup_;
    bool closed_ = false;
};

// Shows the tips dialog modally, centred on the main window.
void ShowPlanTipsDialog(AppState& state, QWidget* mainWindow);

}  // namespace cindral
