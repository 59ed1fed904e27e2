/*
 * Shows each interview question by asking the launch rules for a page view and mapping that view
 * onto one answer control: a number box, yes/no options, a list, a checklist, three year boxes,
 * the account list or one of the asset and loan grids. ShowQuestionContent builds and keeps the
 * view, ResetAnswerControls drops it, LoadQuestionGuidance turns it into guidance text, and
 * SaveAnswer reads the controls back through ShownAnswer into the host's plan state. Layout is
 * keyed to the Next button: PlaceExtraControls and PlaceGrids position the extra widgets, then
 * PlaceLoanCalc sets the shared calculator button above whichever loan grid is visible.
 */
#include "interview/launch/InterviewPage.h"

#include "platform/help/HelpIds.h"
#include "platform/richtext/RichTextDocument.h"

#include "engine/LoanValidation.h"
#include "interview/launch/AccountListGrid.h"
#include "interview/launch/ListGridLayout.h"
#include "model/PlanModified.h"
#include "model/PlanState.h"
#include "platform/forms/ChildWindow.h"
#include "platform/forms/EngineWarning.h"
#include "platform/forms/NumberFormat.h"
#include "platform/forms/NumericBox.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/grid/SpreadsheetGrid.h"
#include "platform/services/Services.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace cindral {
namespace {

// Format mask of the three year boxes, used both as each box's tag and when ShowView formats their
// values.
const QString kYearMask = QStringLiteral("#,###,###,##0");
constexpr int kYearBoxLength = 14;  // the mask and one more, as the number box sets it
constexpr int kAnchorGap = 101;     // the account list's top above the Next button's top
// Floor of the answer area's height; TallAnswerHeight may raise it for asset and loan grids.
constexpr int kTallAnswerHeight = 180;
constexpr int kListGridGap = 4;  // around the asset and loan grids and the calculator button
// Design sizes; PlaceGrids refits the asset and loan grids from these but never lets their height
// fall below kGridSize's.
constexpr QSize kGridSize{541, 113};
constexpr QSize kAccountListSize{480, 113};
constexpr QSize kInventSize{241, 120};
// Distance of the checklist from the pane's top; unlike the other extras it is not tied to the
// Next button.
constexpr int kInventTop = 8;

// Yields nothing when the text does not parse in the current locale, is infinite or NaN, or has a
// size of 1e14 or more, so Currency::FromDouble only gets values below that bound; with comma
// grouping, "1,234.50" gives 1234.50 and "abc" gives nullopt.
std::optional<Currency> ReadAmount(const QString& text) {
    bool readable = false;
    const double value = ReadBoxNumber(text, QLocale(), &readable);
    if (!readable || !std::isfinite(value) || std::abs(value) >= 1e14) return std::nullopt;
    return Currency::FromDouble(value);
}

// Every grid starts hidden; ShowView fills one and PlaceGrids(true) is what shows it.
SpreadsheetGrid* MakeGrid(const QString& name, QSize size, QWidget* parent) {
    auto* grid = new SpreadsheetGrid(parent);
    grid->setObjectName(name);
    grid->resize(size);
    grid->hide();
    return grid;
}

}  // namespace

// Every answer control is created on the answer pane and hidden, while the poll panel sits on the
// text host so it can cover the guidance during a rebuild. StartQuestions is called last, with the
// plan's LastInterviewPage, once every control and connection it may use exists.
InterviewPage::InterviewPage(PageHost& host, QWidget* parent)
    : QuestionPage(
          host,
          PageShellOptions{InterviewPage::kWindowName, QStringLiteral(" Interview"), ExplanationStyle::Interview,
                           PageMenus::Question, true, true, true, help::kInterviewWelcome},
          LaunchPageCount, parent),
      invent_(new QListWidget(AnswerPane())),
      yearBack_(new QWidget(AnswerPane())),
      accountList_(MakeGrid(QStringLiteral("AccountList"), kAccountListSize, AnswerPane())),
      stuffAnchor_(new QLabel(AnswerPane())),
      pollMessage_(new QFrame(TextHost())) {
    invent_->setObjectName(QStringLiteral("Invent"));
    invent_->resize(kInventSize);
    invent_->hide();

    yearBack_->setObjectName(QStringLiteral("YearBack"));
    yearBack_->resize(281, 49);
    yearBack_->hide();
    // Three caption and box pairs side by side, 96 pixels apart; box i goes in yearValues_[i], the
    // order in which ShowView fills them and ShownAnswer reads them.
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(QStringLiteral("Year %1").arg(i + 1), yearBack_);
        caption->setObjectName(QStringLiteral("Label2_%1").arg(i));
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(96 * i, 0, 89, 16);
        auto* box = new QLineEdit(yearBack_);
        box->setObjectName(QStringLiteral("YearValue_%1").arg(i));
        // At least 19 pixels high, taller when the style's size hint asks for it.
        box->setGeometry(96 * i, 16, 89, std::max(19, box->sizeHint().height()));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMaxLength(kYearBoxLength);
        SetControlTag(box, kYearMask);
        AttachNumberBox(box);
        yearValues_[static_cast<std::size_t>(i)] = box;
    }

    SetUpAccountListGrid(*accountList_);
    // The four grids and the button must all exist before SetUpListGrids, which uses each of them.
    listGrids_.IHave = MakeGrid(QStringLiteral("IHave"), kGridSize, AnswerPane());
    listGrids_.LoanTBL = MakeGrid(QStringLiteral("LoanTBL"), kGridSize, AnswerPane());
    listGrids_.FutureItems = MakeGrid(QStringLiteral("FutureItems"), kGridSize, AnswerPane());
    listGrids_.FutureLoans = MakeGrid(QStringLiteral("FutureLoans"), kGridSize, AnswerPane());
    listGrids_.LoanCalc = new QPushButton(QStringLiteral("Calculate"), AnswerPane());
    listGrids_.LoanCalc->setObjectName(QStringLiteral("LoanCalc"));
    // Not auto-default, so the button does not become the default button when it gets the focus.
    listGrids_.LoanCalc->setAutoDefault(false);
    listGrids_.LoanCalc->resize(161, std::max(21, listGrids_.LoanCalc->sizeHint().height()));
    listGrids_.LoanCalc->hide();
    SetUpListGrids(listGrids_, Host());
    // A figure a cell refuses at Enter is kept in its editor, with the reason.
    for (SpreadsheetGrid* grid :
         {accountList_, listGrids_.IHave, listGrids_.LoanTBL, listGrids_.FutureItems, listGrids_.FutureLoans}) {
        connect(grid, &SpreadsheetGrid::entryRefused, this, [this](int, int, const QString& hint) {
            // An empty hint shows no message.
            if (!hint.isEmpty()) Host().PageServices().Messages.Show(hint, MessageIcon::Warning);
        });
    }

    // Hidden and disabled here; PlaceExtraControls positions it and PlaceGrids puts the account
    // list at its y.
    stuffAnchor_->setObjectName(QStringLiteral("StuffAnchor"));
    stuffAnchor_->resize(65, 17);
    stuffAnchor_->setEnabled(false);
    stuffAnchor_->hide();

    // The "Retrieving Information..." panel that RebuildAnswers centres over the text host while
    // answers are rebuilt.
    pollMessage_->setObjectName(QStringLiteral("PollMessage"));
    pollMessage_->setFrameShape(QFrame::Panel);
    pollMessage_->setFrameShadow(QFrame::Raised);
    pollMessage_->setAutoFillBackground(true);
    auto* pollLayout = new QVBoxLayout(pollMessage_);
    pollLayout->addWidget(new QLabel(QStringLiteral("Retrieving Information..."), pollMessage_), 0, Qt::AlignCenter);
    pollMessage_->resize(240, 64);
    pollMessage_->hide();

    LedgrinImport()->setText(QStringLiteral("Import account information from Ledgrin"));
    connect(Explanation(), &ExplanationPane::LinkClicked, this, [this] { Host().OpenGuidanceLink(); });
    SetAnswerKind(NoAnswer);
    SetProgress(0);
    StartQuestions(Host().Plan().Plan.LastInterviewPage);
}

// Runs in the derived destructor, before QWidget deletes the child controls that unloading may
// still touch.
InterviewPage::~InterviewPage() {
    Unload();
}

// NoGrid, or any value without a case, gives nullptr; callers that loop from IHaveGrid to
// AccountListGrid depend on every value in that range having one.
SpreadsheetGrid* InterviewPage::Grid(LaunchGrid grid) const {
    switch (grid) {
        case IHaveGrid:
            return listGrids_.IHave;
        case LoanTblGrid:
            return listGrids_.LoanTBL;
        case FutureItemsGrid:
            return listGrids_.FutureItems;
        case FutureLoansGrid:
            return listGrids_.FutureLoans;
        case AccountListGrid:
            return accountList_;
        case NoGrid:
            break;
    }
    return nullptr;
}

// Packs the host's country code and currency sign with the system locale's group separator for the
// launch rules.
LaunchContext InterviewPage::Context() const {
    const PageEnvironment& env = Host().Environment();
    return LaunchContext{env.CountryCode.toStdString(), env.CurrencySign.toStdString(),
                         QLocale().groupSeparator().toStdString()};
}

// Hides every control this page adds and drops view_, so LoadQuestionGuidance and SaveAnswer see
// no view until ShowQuestionContent sets one again.
void InterviewPage::ResetAnswerControls() {
    QuestionPage::ResetAnswerControls();
    for (int grid = IHaveGrid; grid <= AccountListGrid; ++grid) Grid(static_cast<LaunchGrid>(grid))->hide();
    listGrids_.LoanCalc->hide();
    // ShowLoanCalcState may have set a column-specific caption; it is put back.
    listGrids_.LoanCalc->setText(QStringLiteral("Calculate"));
    yearBack_->hide();
    invent_->hide();
    // ShowView adds checklist items on every show, so the old ones must go.
    invent_->clear();
    view_.reset();
    Explanation()->SetAmountText(QString());
    // Clearing the pending table keeps an account table built for the previous page out of the
    // next page's guidance.
    Explanation()->SetPendingTable(nullptr);
}

// The ScopeGuard hides the panel and restores the cursor when the function ends, whether
// RebuildInterviewAnswers returns or throws.
void InterviewPage::RebuildAnswers() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ScopeGuard restore([this] {
        pollMessage_->hide();
        QApplication::restoreOverrideCursor();
    });
    QWidget* area = TextHost();
    // Centred in the text host: a 600 by 400 host with the 240 by 64 panel puts it at (180, 168).
    pollMessage_->move(area->width() / 2 - pollMessage_->width() / 2, area->height() / 2 - pollMessage_->height() / 2);
    pollMessage_->show();
    pollMessage_->raise();
    // repaint() paints at once, so the panel is on screen before the rebuild runs on this thread.
    pollMessage_->repaint();
    PlanState& state = Host().Plan();
    RebuildInterviewAnswers(state);
}

// Nothing changes without an import command or when it returns nothing. Otherwise the answers are
// rebuilt with the fetched rows copied over FirstBalanceRow to LastBalanceRow of the table, the
// other rows kept.
void InterviewPage::ImportLinkClicked() {
    if (!importBalances_) return;
    const std::unique_ptr<AccountRowTable> fetched = importBalances_();
    if (!fetched) return;
    RebuildInterviewAnswers(Host().Plan(), [&fetched](AccountRowTable& table) {
        for (int r = AccountRowTable::FirstBalanceRow; r <= AccountRowTable::LastBalanceRow; ++r) {
            table.Rows[r] = fetched->Rows[r];
        }
    });
    // Moves on through the same path as the user pressing Next.
    NextButton()->click();
}

// When the plan calls for it, the answers are rebuilt before the view is read from them. A false
// return leaves view_ untouched; on success view_ is set before ShowView because guidance, layout
// and saving all read it.
bool InterviewPage::ShowQuestionContent(int questionNumber) {
    if (InterviewRebuildDue(Host().Plan().Plan, questionNumber)) RebuildAnswers();
    std::optional<LaunchPageView> view = ShowLaunchPage(questionNumber, Host().Plan(), Context(), session_);
    if (!view) return false;
    view_ = std::move(view);
    ShowView(*view_);
    // The rules' warning is shown after the controls are filled.
    if (!view_->Warning.empty()) {
        Host().PageServices().Messages.Show(QString::fromStdString(view_->Warning), MessageIcon::Warning);
    }
    return true;
}

// Sets the help id, answer kind and prompt, then fills only the control that view.Control names;
// grids are filled but not shown here, PlaceGrids(true) shows the one named by AnswerGrid.
void InterviewPage::ShowView(const LaunchPageView& view) {
    SetHelpContextId(view.HelpId);
    SetAnswerKind(view.AnswerKind);
    SetPrompt(QString::fromStdString(view.Prompt));
    switch (view.Control) {
        case LaunchControl::None:
            break;
        case LaunchControl::AccountList:
            FillAccountList(*accountList_, view.Accounts);
            break;
        case LaunchControl::Amount:
        case LaunchControl::Percent: {
            // The box is still hidden: its number-box rules leave the text as written here.
            const bool percent = view.Control == LaunchControl::Percent;
            SetControlTag(Num1(), QString::fromStdString(view.Mask));
            Num1()->setMaxLength(view.MaxLength);
            // Percent answers use a fixed two-decimal percent mask; amounts use the view's mask,
            // the one just set as the box's tag.
            Num1()->setText(percent ? FormatNumber(view.Number, QStringLiteral("##0.00%"))
                                    : FormatNumber(view.Number, QString::fromStdString(view.Mask)));
            Num1()->show();
            break;
        }
        case LaunchControl::YesNo:
            // Option 0 is yes and option 1 is no, matching ShownAnswer, which reads Yes from
            // option 0.
            Option1(view.Yes ? 0 : 1)->setChecked(true);
            Frame1()->show();
            break;
        case LaunchControl::List:
            for (const std::string& item : view.Items) Combo1()->addItem(QString::fromStdString(item));
            Combo1()->setCurrentIndex(view.SelectedIndex);
            FitListToItems();
            Combo1()->show();
            break;
        case LaunchControl::Checklist:
            for (const ChecklistItem& entry : view.Checklist) {
                // Each item keeps its plan row under Qt::UserRole, which ShownAnswer returns with
                // its tick state.
                auto* item = new QListWidgetItem(QString::fromStdString(entry.Name), invent_);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setData(Qt::UserRole, entry.Row);
                item->setCheckState(entry.Checked ? Qt::Checked : Qt::Unchecked);
            }
            // The first item becomes current, or none when the list is empty.
            invent_->setCurrentRow(invent_->count() > 0 ? 0 : -1);
            invent_->show();
            break;
        case LaunchControl::YearValues:
            for (std::size_t i = 0; i < 3; ++i) yearValues_[i]->setText(FormatNumber(view.Years[i], kYearMask));
            yearBack_->show();
            break;
        case LaunchControl::ListGrid: {
            // view.AnswerGrid must name a grid here, since Grid gives nullptr for NoGrid.
            SpreadsheetGrid* grid = Grid(static_cast<LaunchGrid>(view.AnswerGrid));
            for (const auto& [column, caption] : view.GridCaptions)
                grid->SetText(column, 0, QString::fromStdString(caption));
            // FillListGrid picks its grid from view.List, not from AnswerGrid, so both must name
            // the same widget for the captions and the rows to meet.
            FillListGrid(listGrids_, view.List, Host());
            // The caret goes to the first data cell, below the caption row.
            if (grid->ColumnCount() > 0 && grid->RowCount() > 0) grid->SetActiveCell(1, 1);
            break;
        }
    }
}

// The question number is unused; everything comes from view_, and nothing loads without one. The
// account table is copied into the callback, so the insertion does not depend on view_ still
// holding it.
void InterviewPage::LoadQuestionGuidance(int) {
    if (!view_) return;
    Explanation()->SetAmountText(QString::fromStdString(view_->AmountText));
    if (view_->Table) {
        RichTextDocument& document = Explanation()->Document();
        Explanation()->SetPendingTable([&document, table = *view_->Table](GuidanceDocument&, long position) {
            InsertAccountTable(document, static_cast<int>(position), table);
        });
    }
    LoadGuidance(QString::fromStdString(view_->GuidanceFile));
}

// The grids are placed and shown first, so the label can be put beside them, the focus set, and
// the loan grid found visible by StartLoanGridEditing and PlaceLoanCalc.
void InterviewPage::ArrangeAnswerArea() {
    LayoutAnswerArea();
    PlaceGrids(true);
    PlaceQuestionLabel();
    FocusAnswerField();
    StartLoanGridEditing();
    PlaceLoanCalc();
}

// Only on a visible page in the active window; editing is turned off first so an edit under way is
// stored before editing restarts at the same cell.
void InterviewPage::StartLoanGridEditing() {
    SpreadsheetGrid* grid = VisibleLoanGrid();
    if (grid != nullptr && grid->ColumnCount() > 0 && isVisible() && window()->isActiveWindow()) {
        grid->SetEditMode(false);
        grid->SetActiveCell(grid->ActiveColumn(), grid->ActiveRow());
        grid->SetEditMode(true);
    }
}

// A page shown before the window was active (the page the interview resumes at) gives its
// loan grid the focus only now, so the grid starts editing here; an edit under way is kept.
void InterviewPage::Activated() {
    // Read before the base Activated runs, so the state at activation decides; with the index open
    // nothing more is done.
    const bool closesIndex = Host().IndexWindowOpen();
    QuestionPage::Activated();
    if (closesIndex || !isVisible()) return;
    SpreadsheetGrid* grid = VisibleLoanGrid();
    if (grid != nullptr && !grid->IsEditing()) {
        StartLoanGridEditing();
        PlaceLoanCalc();
    }
}

// A resize re-places the grids without showing any; the one already shown stays so.
void InterviewPage::LayoutHost() {
    QuestionPage::LayoutHost();
    PlaceGrids(false);
    PlaceLoanCalc();
}

// The year block sits right-aligned kYesNoGap above Next's top, the checklist at the pane's top
// right, and the anchor at the left edge: with nextTop 400 the anchor's y is 400 - 17 - 101 = 282.
void InterviewPage::PlaceExtraControls(int nextTop, int rightEdge) {
    yearBack_->move(rightEdge - yearBack_->width(), nextTop - yearBack_->height() - kYesNoGap);
    invent_->move(rightEdge - invent_->width(), kInventTop);
    stuffAnchor_->move(0, nextTop - stuffAnchor_->height() - kAnchorGap);
}

int InterviewPage::TallAnswerHeight() const {
    // An asset or loan grid takes what the guidance text above can spare.
    const bool listGrid = view_ && view_->AnswerGrid != NoGrid && view_->AnswerGrid != AccountListGrid;
    // A 500-pixel text host gives 500 * 11 / 20 = 275 for a list grid; a 300-pixel host gives 165,
    // so the 180 floor holds.
    return listGrid ? std::max(kTallAnswerHeight, TextHost()->height() * 11 / 20) : kTallAnswerHeight;
}

void InterviewPage::PlaceGrids(bool show) {
    const int paneWidth = AnswerPane()->width();
    // The asset and loan grids fill the pane between the calculator button and the buttons.
    const int listTop = listGrids_.LoanCalc->height() + 2 * kListGridGap;
    // With Next at y 300 the height is 300 - 4 - 29 = 267; a higher Next cannot bring it below
    // 113.
    const int listHeight = std::max(kGridSize.height(), NextButton()->y() - kListGridGap - listTop);
    for (int g = IHaveGrid; g <= AccountListGrid; ++g) {
        SpreadsheetGrid* grid = Grid(static_cast<LaunchGrid>(g));
        if (g == AccountListGrid) {
            // The account list keeps its design size and is only centred across the pane at the
            // anchor's y.
            grid->move(paneWidth / 2 - grid->width() / 2, stuffAnchor_->y());
            continue;
        }
        FitListGrid(*grid, paneWidth - 2 * kListGridGap, listHeight);
        grid->move(paneWidth / 2 - grid->width() / 2, listTop);
    }
    // Only with show true, and only the view's grid; the others stay as ResetAnswerControls left
    // them.
    if (show && view_ && view_->AnswerGrid != NoGrid) Grid(static_cast<LaunchGrid>(view_->AnswerGrid))->show();
}

// The button is right-aligned with the shown loan grid, or LoanTBL when none is shown, and sits
// kListGridGap above its top, in the band PlaceGrids leaves above listTop. raise keeps a shown
// button above the grids.
void InterviewPage::PlaceLoanCalc() {
    QPushButton* calc = listGrids_.LoanCalc;
    const SpreadsheetGrid* shown = VisibleLoanGrid();
    const SpreadsheetGrid* loans = shown != nullptr ? shown : listGrids_.LoanTBL;
    calc->move(loans->x() + loans->width() - calc->width(), loans->y() - calc->height() - kListGridGap);
    if (!calc->isHidden()) calc->raise();
}

void InterviewPage::PlaceLabelBesideExtras(QLabel* label) {
    // When both are visible the checklist placement wins, as it runs last.
    if (!yearBack_->isHidden()) PlaceLabelBeside(label, yearBack_, CentredOn(label, yearBack_));
    if (!invent_->isHidden()) PlaceLabelBeside(label, invent_, invent_->y());
}

// The options join only while their frame is shown, and then only the chosen one; the year block
// gives only its first box. Grids and the checklist are listed whether hidden or not.
QList<QWidget*> InterviewPage::FocusOrder() const {
    QList<QWidget*> order{Combo1(), Text1(), Num1()};
    if (!Frame1()->isHidden()) order << ChosenOption();
    order << listGrids_.IHave << listGrids_.LoanTBL << listGrids_.FutureItems << listGrids_.FutureLoans << accountList_;
    if (!yearBack_->isHidden()) order << yearValues_[0];
    order << invent_;
    return order;
}

SpreadsheetGrid* InterviewPage::VisibleLoanGrid() const {
    // LoanTBL is checked first; FutureLoans only when LoanTBL is hidden.
    if (!listGrids_.LoanTBL->isHidden()) return listGrids_.LoanTBL;
    if (!listGrids_.FutureLoans->isHidden()) return listGrids_.FutureLoans;
    return nullptr;
}

// Reads every control, shown or not, into one LaunchAnswer; the number box is read both as money
// and as a percent, and balances are read only on an account-list page.
LaunchAnswer InterviewPage::ShownAnswer() {
    LaunchAnswer answer;
    const QString number = Num1()->text();
    answer.Amount = ReadAmount(number);
    answer.Percent = ParsePercentText(number);
    answer.Yes = Option1(0)->isChecked();
    answer.SelectedIndex = Combo1()->currentIndex();
    for (int i = 0; i < invent_->count(); ++i) {
        const QListWidgetItem* item = invent_->item(i);
        answer.Ticks.emplace_back(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
    }
    if (view_ && view_->Control == LaunchControl::AccountList) answer.Balances = ReadAccountList(*accountList_);
    for (std::size_t i = 0; i < 3; ++i) answer.Years[i] = ReadAmount(yearValues_[i]->text());
    return answer;
}

void InterviewPage::SaveAnswer(int questionNumber) {
    // A page that was passed over or is not set up yet stores nothing but the resume point.
    if (!view_) {
        SetInterviewResumePoint(Host().Plan(), questionNumber);
        return;
    }
    SaveLaunchPage(questionNumber, ShownAnswer(), Host().Plan(), session_);
    // The grid rows go straight into the plan's list after SaveLaunchPage has stored the page's
    // other answers.
    if (view_->List != LaunchList::None) SaveListGrid(listGrids_, view_->List, Host());
}

// True keeps the user on the page: only pages LaunchLoanCheck maps to loan lists are checked, and
// an invalid loan shows the engine warning and returns the focus to the shown loan grid.
bool InterviewPage::HoldsOnQuestion() {
    const std::optional<LoanListCode> lists = LaunchLoanCheck(QuestionNumber());
    if (!lists) return false;
    const std::optional<EngineMessage> invalid =
        ValidateLoans(Host().Plan().Plan, *lists, Host().Environment().CurrencySign.toStdString());
    if (!invalid) return false;
    ShowEngineWarning(Host().PageServices().Messages, *invalid);
    if (SpreadsheetGrid* grid = VisibleLoanGrid()) grid->setFocus(Qt::OtherFocusReason);
    return true;
}

// Going past the last page makes the plan tab open on its introduction before the plan section is
// selected.
void InterviewPage::LeaveForward() {
    SetPlanTabOpensIntroduction(Host().Plan(), true);
    SelectSectionLater(SectionTab::Plan);
}

void InterviewPage::LeaveBackward() {
    SelectSectionLater(SectionTab::Expenses);
}

void InterviewPage::UnloadPage() {
    // With the question index open the answer was stored when the index opened; closing the
    // page only closes the index.
    if (Host().IndexWindowOpen()) {
        Host().CloseQuestionIndex();
        return;
    }
    QuestionPage::UnloadPage();
}

bool InterviewPage::eventFilter(QObject* watched, QEvent* event) {
    // Any key press on either option beeps; the event still passes to the base filter.
    if (event->type() == QEvent::KeyPress && (watched == Option1(0) || watched == Option1(1))) QApplication::beep();
    return QuestionPage::eventFilter(watched, event);
}

}  // namespace cindral
