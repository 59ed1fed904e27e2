#pragma once

#include "platform/forms/DialogRunner.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace cindral {

// The window's header stays free of the model's headers, which moc cannot read.
enum class HistorySide;
struct AccountRow;
struct AccountRowTable;
class Clock;
class MessageService;
struct PlanRecord;

// What the wizard works on: the sheet's side, the plan (its start month and year), the account
// rows (the side's history rows), the values it shares with its caller, the services, and the
// fetch that replaces the side's history rows with those of the twelve months from a start
// month.
struct WizardSetup {
    HistorySide Side;
    bool SheetHasEntries = false;
    PlanRecord& Plan;
    AccountRowTable& Accounts;
    int& GrowthPercent;  // the growth percentage the sheets' Functions dialog also offers
    int& ProjectionMethod;
    MessageService& Messages;
    const Clock& Today;
    HelpOpener Help;
    std::function<void(int startMonth)> FetchHistory;
};

// The projection wizard ("Import Wizard"): six steps (introduction, start date, projection
// basis, growth percent, history items, finish) shown one at a time, with Help, Cancel,
// "< Previous", "Next >" and "Finish". Moving on from the start date fetches the history (again
// after the month changed). Every step move writes the start date into the plan; Cancel asks
// and, confirmed, puts the start date and the history rows back as they were at load. Finish
// writes the growth percent, the basis and the chosen history rows (their Excluded bytes);
// Finished() tells the caller so.
class ProjectionWizardDialog : public QDialog {
    Q_OBJECT

public:
    explicit ProjectionWizardDialog(WizardSetup setup, QWidget* parent = nullptr);
    ~ProjectionWizardDialog() override;

    // True once Finish wrote the user's choices.
    bool Finished() const { return finished_; }

    int CurrentStep() const { return currentStep_; }
    bool HistoryFetched() const { return historyFetched_; }

    // The buttons' work, as their clicks do it.
    void NextStep();
    void PreviousStep();
    void FinishWizard();
    // The boxes of the step shown can be read; otherwise says so (the range) and false.
    bool StepValuesRead();

    // The controls, for the tests.
    QWidget* Panel(int step) const;
    QWidget* PollMessage() const { return pollMessage_; }
    QComboBox* MonthList() const { return monthList_; }
    QLineEdit* YearBox() const { return yearBox_; }
    QRadioButton* Basis(int index) const { return basis_.at(static_cast<std::size_t>(index)); }
    QComboBox* GrowthBox() const { return growthBox_; }
    QListWidget* HistoryList() const { return historyList_; }
    QLabel* ListPrompt() const { return listPrompt_; }
    QLabel* Overwrite() const { return overwrite_; }
    QPushButton* PrevButton() const { return prevButton_; }
    QPushButton* NextButton() const { return nextButton_; }
    QPushButton* DoneButton() const { return doneButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* HelpButton() const { return helpButton_; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildPanels();
    void BuildButtons();
    void Load();
    void ShowWizardStep();
    void TakeStartDate();
    void RetrieveHistoryList();
    bool ManualBasis() const;
    bool GrowthBoxKey(QKeyEvent& key);
    int FirstRow() const;

    WizardSetup setup_;
    struct RowBackup;
    std::unique_ptr<RowBackup> rowBackup_;
    int savedStartYear_ = 0;
    int savedStartMonth_ = 0;
    int currentStep_ = 1;
    bool historyFetched_ = false;
    bool historyDisabled_ = false;
    bool finished_ = false;

    QStackedWidget* panels_ = nullptr;
    QWidget* pollMessage_ = nullptr;
    QComboBox* monthList_ = nullptr;
    QLineEdit* yearBox_ = nullptr;
    std::array<QRadioButton*, 3> basis_{};
    QComboBox* growthBox_ = nullptr;
    QListWidget* historyList_ = nullptr;
    QLabel* listPrompt_ = nullptr;
    QLabel* overwrite_ = nullptr;
    QPushButton* prevButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
};

}  // namespace cindral
