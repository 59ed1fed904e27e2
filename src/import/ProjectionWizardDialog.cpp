/*
 * Runs a six-panel wizard in a fixed-size dialog. The constructor builds the panels and the
 * buttons, lays them out, adds a hidden "Retrieving Information..." overlay and calls Load. Load
 * backs up the side's 100 history rows and the plan's start date, then fills the controls from the
 * setup. Next and Previous change currentStep_ and call ShowWizardStep, which writes the start
 * date into the plan, fetches the history list once the step passes 2, and sets the buttons for
 * the step. FinishWizard writes the growth percent, the basis and each item's Excluded flag back
 * through the setup's references, while a confirmed Cancel restores the backup. Event filters
 * decide which keys reach the year and growth boxes.
 */
#include "import/ProjectionWizardDialog.h"

#include "import/HistoryAssembly.h"
#include "import/Projections.h"
#include "import/WizardPictures.h"
#include "import/WizardRules.h"
#include "model/AccountRows.h"
#include "model/Clock.h"
#include "model/PlanRecord.h"
#include "platform/TextConvert.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/ChildWindow.h"
#include "platform/forms/NumericBox.h"
#include "platform/help/HelpIds.h"
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace cindral {
namespace {

// The constructor also uses these sizes to centre the poll overlay, which is a child of the stack
// and is placed in its coordinates.
constexpr int kPanelWidth = 360;  // the step panels' width; labels wrap inside it
constexpr int kPanelHeight = 230;

// Used for the window title, the intro and finish texts and the message box titles, so each of
// them goes through RenameWizardCaption.
QString Renamed(const char* text) {
    return QString::fromStdString(RenameWizardCaption(text));
}

// Word wrap makes long prompts break inside the fixed panel width instead of asking the stack to
// grow.
QLabel* WrappedLabel(const QString& text, QWidget* parent, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The side's 100 history rows as they were when the wizard opened.
struct ProjectionWizardDialog::RowBackup {
    // Load copies these from setup_.Accounts.Rows starting at FirstRow(), and a confirmed Cancel
    // copies them back.
    std::array<AccountRow, 100> Rows;
};

// setup_ is moved in, but its reference members still point at the caller's plan, rows, growth
// percent and method, so every write the wizard makes lands in the caller's data. Load runs last
// because it uses widgets that BuildPanels and BuildButtons create.
ProjectionWizardDialog::ProjectionWizardDialog(WizardSetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)), rowBackup_(std::make_unique<RowBackup>()) {
    setObjectName(QStringLiteral("Wizard"));
    setWindowTitle(Renamed("Projection Wizard"));
    // The title bar gets only a close button. Together with SetFixedSize below, the dialog keeps
    // its laid-out size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    // The picture is 20 pixels taller than the panel stack.
    image->setPixmap(WizardSidePicture(90, kPanelHeight + 20));
    image->setAlignment(Qt::AlignTop);
    // BuildPanels must run first because BuildButtons connects to monthList_, which BuildPanels
    // creates.
    BuildPanels();
    BuildButtons();

    auto* top = new QHBoxLayout;
    top->addWidget(image);
    top->addWidget(panels_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpButton_);
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addSpacing(12);
    buttons->addWidget(prevButton_);
    buttons->addWidget(nextButton_);
    buttons->addSpacing(12);
    buttons->addWidget(doneButton_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // "Retrieving Information..." lies over the panels while the history is fetched.
    pollMessage_ = new QFrame(panels_);
    pollMessage_->setObjectName(QStringLiteral("PollMessage"));
    // pollMessage_ is held as a QWidget*, so the cast is needed to reach QFrame's setFrameShape.
    static_cast<QFrame*>(pollMessage_)->setFrameShape(QFrame::Box);
    // The opaque fill keeps the panel underneath from showing through the overlay.
    pollMessage_->setAutoFillBackground(true);
    auto* pollPicture = new QLabel(pollMessage_);
    pollPicture->setPixmap(WizardPollPicture(24));
    auto* pollText = new QLabel(QStringLiteral("Retrieving Information..."), pollMessage_);
    pollText->setObjectName(QStringLiteral("Label7"));
    QPalette blue = pollText->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    pollText->setPalette(blue);
    auto* pollLayout = new QHBoxLayout(pollMessage_);
    pollLayout->addWidget(pollPicture);
    pollLayout->addWidget(pollText);
    pollMessage_->adjustSize();
    // Centres the overlay in the 360x230 stack. For example, a 200x40 frame goes to (80, 95).
    pollMessage_->move((kPanelWidth - pollMessage_->width()) / 2, (kPanelHeight - pollMessage_->height()) / 2);
    // RetrieveHistoryList is the only place that shows it.
    pollMessage_->hide();

    Load();
}

ProjectionWizardDialog::~ProjectionWizardDialog() = default;

// Creates one page per step, with page index step - 1, each with its own vertical layout in
// column[step - 1]. The steps' controls are then added to those columns.
void ProjectionWizardDialog::BuildPanels() {
    panels_ = new QStackedWidget(this);
    // The fixed size keeps the pages from resizing as the wrapped labels change length.
    panels_->setFixedSize(kPanelWidth, kPanelHeight);
    std::array<QVBoxLayout*, kWizardSteps> column{};
    for (int step = 1; step <= kWizardSteps; ++step) {
        auto* panel = new QWidget(panels_);
        panel->setObjectName(QStringLiteral("Frame%1").arg(step));
        column[static_cast<std::size_t>(step - 1)] = new QVBoxLayout(panel);
        panels_->addWidget(panel);
    }
    const auto panel = [this](int step) { return panels_->widget(step - 1); };

    column[0]->addWidget(WrappedLabel(
        Renamed("The Projection Wizard can retrieve historical information and automatically project the next "
                "three years."),
        panel(1), "Label6"));
    column[0]->addStretch();

    column[1]->addWidget(WrappedLabel(
        QStringLiteral("When do you want your business plan and financial projection to start?"), panel(2), "Label8"));
    column[1]->addSpacing(12);
    auto* dateLabel = WrappedLabel(QStringLiteral("Business plan start date:"), panel(2), "Label9");
    monthList_ = new QComboBox(panel(2));
    monthList_->setObjectName(QStringLiteral("Combo2"));
    yearBox_ = new QLineEdit(panel(2));
    yearBox_->setObjectName(QStringLiteral("Num1"));
    yearBox_->setAlignment(Qt::AlignRight);
    yearBox_->setMaximumWidth(70);
    dateLabel->setBuddy(monthList_);
    auto* date = new QHBoxLayout;
    date->addWidget(dateLabel);
    date->addWidget(monthList_);
    date->addWidget(yearBox_);
    date->addStretch();
    column[1]->addLayout(date);
    column[1]->addStretch();

    column[2]->addWidget(WrappedLabel(QStringLiteral("Select projection basis."), panel(3), "Label2"));
    // The group makes the three options exclusive. Both the group ids and the basis_ slots follow
    // kManualBasis, kHistoryBasis and kAverageBasis, which ManualBasis, Load and FinishWizard
    // index by.
    auto* group = new QButtonGroup(this);
    const char* bases[] = {"I want to project manually.", "Use the last 12 months of history.",
                           "Compute a monthly average from last 12 months."};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QLatin1String(bases[i]), panel(3));
        option->setObjectName(QStringLiteral("ProjMethod_%1").arg(i));
        group->addButton(option, i);
        column[2]->addWidget(option);
        basis_[static_cast<std::size_t>(i)] = option;
    }
    column[2]->addStretch();

    column[3]->addWidget(WrappedLabel(QStringLiteral("You can apply an annual growth factor to your projection.  "
                                                     "Please enter the annual growth factor below."),
                                      panel(4), "Label3"));
    auto* growthLabel = WrappedLabel(QStringLiteral("Annual growth percent:"), panel(4), "Label1");
    growthBox_ = new QComboBox(panel(4));
    growthBox_->setObjectName(QStringLiteral("Combo1"));
    // The box is editable so any percent can be typed. NoInsert keeps typed values out of the
    // list, and with no completer, typing is not completed from the listed values.
    growthBox_->setEditable(true);
    growthBox_->setInsertPolicy(QComboBox::NoInsert);
    growthBox_->setCompleter(nullptr);
    // The list holds 5, 10, ..., 50.
    for (int p = 5; p <= 50; p += 5) growthBox_->addItem(QString::number(p));
    // With no context menu and no drops, text can enter only through key presses, which
    // GrowthBoxKey checks, including Paste.
    growthBox_->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    growthBox_->lineEdit()->setAcceptDrops(false);
    growthBox_->lineEdit()->installEventFilter(this);
    // Both the line edit and the combo box are watched, because the combo passes its key presses
    // straight to the edit.
    growthBox_->installEventFilter(this);
    growthLabel->setBuddy(growthBox_);
    auto* growth = new QHBoxLayout;
    growth->addWidget(growthLabel);
    growth->addWidget(growthBox_);
    growth->addStretch();
    column[3]->addSpacing(12);
    column[3]->addLayout(growth);
    column[3]->addStretch();

    // Kept as a member because ShowWizardStep replaces this text on the expense side.
    listPrompt_ = WrappedLabel(
        QStringLiteral("In the list below, please select all items you would like to include in your projection."),
        panel(5), "Label4");
    historyList_ = new QListWidget(panel(5));
    historyList_->setObjectName(QStringLiteral("List1"));
    column[4]->addWidget(listPrompt_);
    // A stretch factor of 1 gives the list all the height left under the prompt.
    column[4]->addWidget(historyList_, 1);

    auto* finishPicture = new QLabel(panel(6));
    finishPicture->setObjectName(QStringLiteral("Image2"));
    finishPicture->setPixmap(WizardFinishPicture(48));
    column[5]->addWidget(finishPicture);
    column[5]->addWidget(
        WrappedLabel(Renamed("Press the Finish button to complete the Projection Wizard."), panel(6), "Label5"));
    // The text stays empty until ShowWizardStep sets it from the basis. Load shows the label only
    // when the sheet already has entries.
    overwrite_ = WrappedLabel(QString(), panel(6), "Overwrite");
    QPalette red = overwrite_->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    overwrite_->setPalette(red);
    overwrite_->setVisible(false);
    // The stretch pushes the warning to the bottom of the finish panel.
    column[5]->addStretch();
    column[5]->addWidget(overwrite_);
}

void ProjectionWizardDialog::BuildButtons() {
    helpButton_ = new QPushButton(QStringLiteral("&Help"), this);
    helpButton_->setObjectName(QStringLiteral("Command3"));
    // Keeps Help from becoming the default button when it has focus, so Enter does not open help.
    helpButton_->setAutoDefault(false);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("Command1"));
    prevButton_ = new QPushButton(QStringLiteral("< &Previous"), this);
    prevButton_->setObjectName(QStringLiteral("PrevBut"));
    nextButton_ = new QPushButton(QStringLiteral("&Next >"), this);
    nextButton_->setObjectName(QStringLiteral("NextBut"));
    doneButton_ = new QPushButton(QStringLiteral("&Finish"), this);
    doneButton_->setObjectName(QStringLiteral("DoneBut"));
    connect(helpButton_, &QPushButton::clicked, this, [this] {
        // Help is optional, and an empty function makes the button do nothing.
        if (setup_.Help) setup_.Help(help::kImportWizard);
    });
    // Routed through the overridden reject, which asks for confirmation and restores the backup.
    connect(cancelButton_, &QPushButton::clicked, this, &ProjectionWizardDialog::reject);
    connect(prevButton_, &QPushButton::clicked, this, &ProjectionWizardDialog::PreviousStep);
    connect(nextButton_, &QPushButton::clicked, this, &ProjectionWizardDialog::NextStep);
    connect(doneButton_, &QPushButton::clicked, this, &ProjectionWizardDialog::FinishWizard);
    // The fetch takes the start month, so choosing a month marks the list as stale, and the next
    // move past step 2 fetches it again. The year box is not linked this way.
    connect(monthList_, &QComboBox::activated, this, [this] { historyFetched_ = false; });
}

void ProjectionWizardDialog::Load() {
    PlanRecord& plan = setup_.Plan;
    finished_ = false;
    currentStep_ = 1;
    historyFetched_ = false;
    // The overwrite warning appears only when the worksheet already has entries.
    overwrite_->setVisible(setup_.SheetHasEntries);

    const int method = setup_.ProjectionMethod;
    if (method >= 0 && method < 3) basis_[static_cast<std::size_t>(method)]->setChecked(true);
    // Index 0 is selected first, then the edit text is replaced by the caller's percent, which
    // need not be one of the listed values.
    growthBox_->setCurrentIndex(0);
    growthBox_->setEditText(QString::number(setup_.GrowthPercent));
    basis_[kHistoryBasis]->setChecked(true);

    // Backs up the 100 rows of this side's block before any fetch can replace them.
    for (int k = 0; k < 100; ++k) rowBackup_->Rows[static_cast<std::size_t>(k)] = setup_.Accounts.Rows[FirstRow() + k];
    // The date is saved before the defaults below are applied, so Cancel restores even a year of 0
    // or a month outside 1 to 12.
    savedStartYear_ = plan.StartYear;
    savedStartMonth_ = plan.StartMonth;
    // A month outside 1 to 12 is treated as January.
    if (plan.StartMonth < 1 || plan.StartMonth > 12) plan.StartMonth = 1;
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (const char* month : months) monthList_->addItem(QLatin1String(month));
    monthList_->setCurrentIndex(plan.StartMonth - 1);
    // A year of 0 becomes the year after the clock's current year.
    if (plan.StartYear == 0) plan.StartYear = static_cast<Integer>(setup_.Today.Today().Year + 1);
    SetControlTag(yearBox_, QStringLiteral("###0"));
    yearBox_->setText(QString::number(plan.StartYear));
    AttachNumberBox(yearBox_);
    // The filter swallows PageUp and PageDown in the year box.
    yearBox_->installEventFilter(this);

    panels_->setCurrentIndex(0);
    // Next's enabled state is not set here; only Previous and Finish follow the rules for step 1.
    const WizardButtons buttons = WizardButtonsFor(1);
    prevButton_->setEnabled(buttons.Previous);
    doneButton_->setEnabled(buttons.Finish);
    // Enter moves to the next step.
    nextButton_->setDefault(true);
}

int ProjectionWizardDialog::FirstRow() const {
    // The first index of this side's 100-row block in Accounts.Rows.
    return setup_.Side == HistorySide::Income ? AccountRowTable::FirstIncomeRow : AccountRowTable::FirstExpenseRow;
}

QWidget* ProjectionWizardDialog::Panel(int step) const {
    return panels_->widget(step - 1);
}

bool ProjectionWizardDialog::ManualBasis() const {
    return basis_[kManualBasis]->isChecked();
}

// Only step 2's year and step 4's growth percent are checked. Every other step reads as valid.
bool ProjectionWizardDialog::StepValuesRead() {
    if (currentStep_ == 2 && !WizardYearInBox(yearBox_->text().toStdString())) {
        RefuseNumber(*yearBox_, QStringLiteral("year"), QStringLiteral("Year"), kWizardFirstYear, kWizardLastYear,
                     setup_.Messages);
        return false;
    }
    if (currentStep_ == 4 && !GrowthPercentInBox(growthBox_->currentText().toStdString())) {
        // The growth percent is allowed to range from -FunctionPercentLimit to
        // +FunctionPercentLimit.
        RefuseNumber(*growthBox_, QStringLiteral("growth percent"), QStringLiteral("Growth percent"),
                     -FunctionPercentLimit, FunctionPercentLimit, setup_.Messages);
        return false;
    }
    return true;
}

void ProjectionWizardDialog::NextStep() {
    // On the last step, or when the step's box does not read, the step stays where it is.
    if (currentStep_ >= kWizardSteps || !StepValuesRead()) return;
    ++currentStep_;
    ShowWizardStep();
}

void ProjectionWizardDialog::PreviousStep() {
    if (currentStep_ <= 1) return;
    --currentStep_;
    ShowWizardStep();
}

// Called after currentStep_ changes, and it may change the step again before showing the page.
void ProjectionWizardDialog::ShowWizardStep() {
    if (setup_.Side == HistorySide::Expense) {
        listPrompt_->setText(
            QStringLiteral("In the list below, please select all items that you would like to include in your "
                           "projection. Items such as bad debt, interest, depreciation, or amortization should "
                           "remain unchecked. The Import Wizard will automatically recalculate these values."));
    }
    // The wording depends on the basis. Under the manual basis the worksheet is erased rather than
    // replaced.
    overwrite_->setText(ManualBasis()
                            ? QStringLiteral("Note: This operation will erase all information that is currently in "
                                             "your worksheet.")
                            : QStringLiteral("Note: This operation will replace all information that is currently in "
                                             "your worksheet."));
    // Every step move writes the start date into the plan, even a move back to step 1.
    TakeStartDate();
    // The fetch runs the first time the step passes 2, and again after the month changed. A fetch
    // that finds nothing switches to the manual basis before the step is chosen below.
    if (currentStep_ > 2 && !historyFetched_) RetrieveHistoryList();
    // The wizard rules pick the step actually shown for this basis. Storing the result makes Next
    // and Previous continue from it.
    currentStep_ = WizardStepShown(currentStep_, ManualBasis());

    panels_->setCurrentIndex(currentStep_ - 1);
    const WizardButtons buttons = WizardButtonsFor(currentStep_);
    prevButton_->setEnabled(buttons.Previous);
    nextButton_->setEnabled(buttons.Next);
    doneButton_->setEnabled(buttons.Finish);
    (buttons.Finish ? doneButton_ : nextButton_)->setDefault(true);
}

void ProjectionWizardDialog::TakeStartDate() {
    PlanRecord& plan = setup_.Plan;
    // WizardStartYear reads the box text and is also given the clock's current year.
    plan.StartYear = static_cast<Integer>(WizardStartYear(yearBox_->text().toStdString(), setup_.Today.Today().Year));
    plan.StartMonth = static_cast<Integer>(monthList_->currentIndex() + 1);
}

void ProjectionWizardDialog::RetrieveHistoryList() {
    // The overlay is raised and repainted at once because the fetch below blocks the event loop,
    // so no normal paint would happen before it ends.
    pollMessage_->raise();
    pollMessage_->show();
    {
        const BusyPointer busy;
        pollMessage_->repaint();
        // FetchHistory is optional. Without it, the list is built from the rows as they already
        // are.
        if (setup_.FetchHistory) setup_.FetchHistory(setup_.Plan.StartMonth);
        historyList_->clear();
        // Each non-blank row becomes a checkable item that holds its absolute row index in
        // UserRole. The item is checked when the row's Excluded is 0.
        for (int r = FirstRow(); r < FirstRow() + 100; ++r) {
            const AccountRow& row = setup_.Accounts.Rows[r];
            if (row.Name.IsBlank()) continue;
            auto* item = new QListWidgetItem(FromRecordTextTrimmed(row.Name), historyList_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setData(Qt::UserRole, r);
            item->setCheckState(row.Excluded == 0 ? Qt::Checked : Qt::Unchecked);
        }
        if (historyList_->count() > 0) historyList_->setCurrentRow(0);
        // The flag is set even when nothing was found, so the next step moves do not fetch again.
        historyFetched_ = true;
    }
    pollMessage_->hide();
    // With no history, the wizard reports it, switches to the manual basis and disables both
    // history bases.
    if (historyList_->count() == 0) {
        MessageRequest box;
        box.Title = Renamed("Projection Wizard");
        box.Text = Renamed("Projection Wizard could not retrieve any historical information.");
        box.Icon = MessageIcon::Information;
        box.Beep = true;
        setup_.Messages.Ask(box);
        basis_[kManualBasis]->setChecked(true);
        // Kept in a member so the enable lines below use it on later fetches too.
        historyDisabled_ = true;
    }
    basis_[kHistoryBasis]->setEnabled(!historyDisabled_);
    basis_[kAverageBasis]->setEnabled(!historyDisabled_);
}

void ProjectionWizardDialog::FinishWizard() {
    // The growth box is read again: it may have been left on step 4 with Previous.
    if (!ManualBasis() && !GrowthPercentInBox(growthBox_->currentText().toStdString())) {
        // Returns the user to step 4, and StepValuesRead then shows the range message for the
        // growth box.
        currentStep_ = 4;
        ShowWizardStep();
        StepValuesRead();
        return;
    }
    setup_.GrowthPercent = ReadGrowthPercent(growthBox_->currentText().toStdString());
    // Stores the index of the checked option. When none is checked, ProjectionMethod keeps its old
    // value.
    for (int i = 0; i < 3; ++i) {
        if (basis_[static_cast<std::size_t>(i)]->isChecked()) setup_.ProjectionMethod = i;
    }
    // Only rows that appear in the list get their Excluded flag written; every other row keeps its
    // own.
    for (int i = 0; i < historyList_->count(); ++i) {
        const QListWidgetItem* item = historyList_->item(i);
        const int r = item->data(Qt::UserRole).toInt();
        setup_.Accounts.Rows[r].Excluded = item->checkState() == Qt::Checked ? 0 : 1;
    }
    // Set before accept so that Finished() is already true when the dialog closes.
    finished_ = true;
    accept();
}

// Escape, the close button and Cancel all end up here. Once Finish has run, the dialog closes
// without asking.
void ProjectionWizardDialog::reject() {
    if (!finished_) {
        MessageRequest box;
        box.Title = Renamed("Projection Wizard");
        box.Text = QStringLiteral("Are you sure you want to exit?");
        box.Buttons = MessageButtons::YesNo;
        box.Icon = MessageIcon::Warning;
        box.Beep = true;
        // Any answer other than Yes keeps the wizard open with nothing restored.
        if (setup_.Messages.Ask(box) != MessageAnswer::Yes) return;
        // The growth percent and the method are written only by Finish, so only the date and the
        // rows need restoring.
        setup_.Plan.StartYear = static_cast<Integer>(savedStartYear_);
        setup_.Plan.StartMonth = static_cast<Integer>(savedStartMonth_);
        for (int k = 0; k < 100; ++k)
            setup_.Accounts.Rows[FirstRow() + k] = rowBackup_->Rows[static_cast<std::size_t>(k)];
    }
    QDialog::reject();
}

void ProjectionWizardDialog::keyPressEvent(QKeyEvent* event) {
    // F1 opens the same help topic as the Help button.
    if (event->key() == Qt::Key_F1) {
        if (setup_.Help) setup_.Help(help::kImportWizard);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Returns true when the key was handled here, meaning the text was replaced and the event is
// swallowed.
bool ProjectionWizardDialog::GrowthBoxKey(QKeyEvent& key) {
    QLineEdit* edit = growthBox_->lineEdit();
    PercentBoxEdit result;
    if (key.matches(QKeySequence::Paste)) {
        // GrowthBoxPaste builds the new text from the current text, the selection state and the
        // clipboard.
        result = GrowthBoxPaste(edit->text().toStdString(), edit->hasSelectedText(),
                                QApplication::clipboard()->text().toStdString());
    } else {
        const QString text = key.text();
        // Control keys and keys without a character (Backspace, Delete, Enter, the arrows) pass.
        if (text.size() != 1 || text.at(0).unicode() < 32 || text.at(0).unicode() == 127 ||
            (key.modifiers() & Qt::ControlModifier)) {
            return false;
        }
        const QChar typed = text.at(0);
        // Characters outside ASCII are passed to PercentBoxKey as 0x7f, a single byte.
        const char c = typed.unicode() < 128 ? static_cast<char>(typed.unicode()) : '\x7f';
        result = PercentBoxKey(edit->text().toStdString(), edit->hasSelectedText(), c);
    }
    // The whole text is replaced and the cursor is moved to the end. A beep signals that the rules
    // refused the key.
    edit->setText(QString::fromStdString(result.Text));
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
    if (result.Beep) QApplication::beep();
    return true;
}

bool ProjectionWizardDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == yearBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // PageUp and PageDown are swallowed in the year box, and every other key passes.
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) return true;
    } else if (watched == growthBox_ && event->type() == QEvent::KeyPress) {
        // The combo box hands its keys straight to its line edit, past the edit's filter.
        return GrowthBoxKey(*static_cast<QKeyEvent*>(event));
    } else if (watched == growthBox_->lineEdit()) {
        if (event->type() == QEvent::FocusIn) {
            // Deferred with a zero timer so that select-all runs after the edit's own focus
            // handling, which would otherwise undo it.
            QTimer::singleShot(0, growthBox_->lineEdit(), &QLineEdit::selectAll);
        } else if (event->type() == QEvent::KeyPress) {
            return GrowthBoxKey(*static_cast<QKeyEvent*>(event));
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace cindral
