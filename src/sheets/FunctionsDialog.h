#pragma once

#include "sheets/DialogRunner.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace cindral {

class MessageService;

// The Functions dialog ("Functions"): one of Annual Growth, Raise, Lower and Repeat, and a
// percentage. It opens on the function and percentage confirmed last; Annual Growth and
// Repeat are disabled when the sheet has no saved block of two columns or more. After it
// closes, Cancelled() tells whether OK confirmed it, and Choice() and Percent() hold the
// confirmed values.
class FunctionsDialog : public QDialog {
    Q_OBJECT

public:
    FunctionsDialog(int functionChoice, int functionPercent, bool growthDisabled, MessageService& messages,
                    HelpOpener help, int helpContextId, QWidget* parent = nullptr);

    bool Cancelled() const { return cancelled_; }
    int Choice() const { return choice_; }
    int Percent() const { return percent_; }

    // The controls, for the sheet's tests.
    QRadioButton* Option(int index) const { return options_.at(static_cast<std::size_t>(index)); }
    QComboBox* PercentBox() const { return combo_; }
    QLabel* PercentLabel() const { return label_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OptionClicked(int index, bool byUser);
    void Confirm();

    MessageService& messages_;
    HelpOpener help_;
    int helpContextId_;
    std::array<QRadioButton*, 4> options_{};
    QComboBox* combo_ = nullptr;
    QLabel* label_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool cancelled_ = true;
    int choice_;
    int percent_;
};

}  // namespace cindral
