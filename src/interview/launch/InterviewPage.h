#pragma once

#include "interview/launch/LaunchGrids.h"
#include "interview/launch/LaunchPages.h"
#include "interview/shell/QuestionPage.h"
#include "platform/forms/WindowNames.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QFrame;
class QListWidget;

namespace cindral {

class SpreadsheetGrid;

// The interview page: the 29 pages of the start-up and operations interview, from the
// balances carried over to the loans taken during the projection. Each answer lands in the
// plan, or in the balance rows of the account rows, as soon as it is stored; "&Next >" on the
// last page hands over to the plan section, "< &Previous" on the first to the expense sheet.
// Leaving a loan page with an invalid loan keeps the user on it.
class InterviewPage : public QuestionPage {
    Q_OBJECT

public:
    // The window's name, by which the program stores and finds it.
    inline static const QString kWindowName = WindowNames::Interview;

    explicit InterviewPage(PageHost& host, QWidget* parent = nullptr);
    ~InterviewPage() override;

    void Activated() override;

    // The question index moves the page with it.
    void LaunchLink(int newQuery) { JumpTo(newQuery); }

    // The page shown, as the rules set it up.
    const std::optional<LaunchPageView>& ShownPage() const { return view_; }
    const LaunchSession& Session() const { return session_; }

    // The answer controls of the interview besides the shared ones.
    QListWidget* Invent() const { return invent_; }
    QWidget* YearBack() const { return yearBack_; }
    QLineEdit* YearValue(int index) const { return yearValues_.at(static_cast<std::size_t>(index)); }
    SpreadsheetGrid* Grid(LaunchGrid grid) const;
    SpreadsheetGrid* AccountList() const { return accountList_; }
    const LaunchListGrids& ListGrids() const { return listGrids_; }
    QPushButton* LoanCalc() const { return listGrids_.LoanCalc; }
    QWidget* StuffAnchor() const { return stuffAnchor_; }
    QFrame* PollMessage() const { return pollMessage_; }

    // The import behind the link on page 1 (given by the shell): the balance rows 1 to 100
    // fetched from the accounting package, or nothing when nothing is imported. The page then
    // sets the interview's answers back, puts the rows in place and moves on to page 2.
    using BalanceImport = std::function<std::unique_ptr<AccountRowTable>()>;
    void SetImportCommand(BalanceImport command) { importBalances_ = std::move(command); }

protected:
    int TallAnswerHeight() const override;
    void PlaceExtraControls(int nextTop, int rightEdge) override;
    void PlaceLabelBesideExtras(QLabel* label) override;
    bool CentreLabelOnListAndNumber() const override { return true; }
    QList<QWidget*> FocusOrder() const override;
    void UnloadPage() override;
    void LayoutHost() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void ResetAnswerControls() override;
    bool ShowQuestionContent(int questionNumber) override;
    void LoadQuestionGuidance(int questionNumber) override;
    void ArrangeAnswerArea() override;
    void SaveAnswer(int questionNumber) override;
    bool HoldsOnQuestion() override;
    void ImportLinkClicked() override;
    void LeaveForward() override;
    void LeaveBackward() override;

private:
    LaunchContext Context() const;
    void RebuildAnswers();
    void ShowView(const LaunchPageView& view);
    LaunchAnswer ShownAnswer();
    // Centres the grids in the answer pane; with show true the page's grid is made visible.
    void PlaceGrids(bool show);
    void PlaceLoanCalc();
    SpreadsheetGrid* VisibleLoanGrid() const;
    // The loan grid shown starts editing its active cell, which shows the calculator button.
    void StartLoanGridEditing();

    QListWidget* invent_;
    QWidget* yearBack_;
    std::array<QLineEdit*, 3> yearValues_{};
    SpreadsheetGrid* accountList_;
    LaunchListGrids listGrids_;
    QWidget* stuffAnchor_;
    QFrame* pollMessage_;
    std::optional<LaunchPageView> view_;
    LaunchSession session_;
    BalanceImport importBalances_;
};

}  // namespace cindral
