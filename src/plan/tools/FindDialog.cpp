/*
 * Builds the Find dialog, loads it from the run-long FindMemory and saves back to it on close. The
 * editor's document, wrapped as a DocumentFindTarget, and an EditorTopicWalk from the editor's
 * start key feed a plan::FindSession that does all finding and replacing; each button click hands
 * the session a FindRequest read fresh from the controls. Once the session reports the search
 * stopped, the buttons' enabled states stay as they were and Replace All does nothing.
 */
#include "plan/tools/FindDialog.h"

#include "plan/tools/DialogPlacement.h"
#include "platform/help/HelpIds.h"
#include "platform/services/MessageService.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

namespace cindral {

namespace {

constexpr int kFindButtonWidth = 81;
constexpr int kFindButtonHeight = 25;

}  // namespace

FindDialog::FindDialog(TopicWalkHost& editor, FindMemory& memory, MessageService& messages, QString productName,
                       QWidget* mainWindow, HelpOpener help)
    : QDialog(mainWindow),
      editor_(editor),
      memory_(memory),
      messages_(messages),
      productName_(std::move(productName)),
      target_(editor.EditorDocument()),
      tabs_(new QTabBar(this)),
      label2_(new QLabel(QStringLiteral("Replace with:"), this)),
      text1_(new QLineEdit(this)),
      text2_(new QLineEdit(this)),
      check1_(new QCheckBox(QStringLiteral("Match case"), this)),
      check2_(new QCheckBox(QStringLiteral("Find whole words only"), this)),
      check3_(new QCheckBox(QStringLiteral("Search current topic only"), this)),
      command4_(new QPushButton(QStringLiteral("Replace"), this)),
      command3_(new QPushButton(QStringLiteral("Replace All"), this)),
      command2_(new QPushButton(QStringLiteral("Find Next"), this)),
      command1_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("Find"));
    if (help) {
        InstallHelpKey(*this, [help] { help(help::kPlanEditor); });
    }
    setWindowTitle(QStringLiteral("Find"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The width is at least 443; otherwise it is the 24 left margin, the three check boxes, two
    // 12-wide gaps and a 12 right margin, so check boxes 100, 150 and 170 wide give 480.
    setFixedSize(std::max(443, 24 + check1_->sizeHint().width() + check2_->sizeHint().width() +
                                   check3_->sizeHint().width() + 2 * 12 + 12),
                 206);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    tabs_->addTab(QStringLiteral("Find"));
    tabs_->addTab(QStringLiteral("Replace"));
    tabs_->setGeometry(8, 8, width() - 18, 24);
    tabs_->setFocusPolicy(Qt::TabFocus);
    auto* label1 = new QLabel(QStringLiteral("Find what:"), this);
    label1->setGeometry(24, 52, 90, 20);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(116, 50, width() - 143, 22);
    label1->setBuddy(text1_);
    label2_->setGeometry(24, 92, 90, 20);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setGeometry(116, 90, width() - 143, 22);
    check1_->setObjectName(QStringLiteral("Check1"));
    check2_->setObjectName(QStringLiteral("Check2"));
    check3_->setObjectName(QStringLiteral("Check3"));
    // The check boxes side by side, each as wide as its caption needs.
    int checkLeft = 24;
    for (QCheckBox* check : {check1_, check2_, check3_}) {
        const int width = check->sizeHint().width();
        check->setGeometry(checkLeft, 128, width, 20);
        checkLeft += width + 12;
    }
    // Four 81-wide buttons 88 apart end 345 past left: at the narrowest width, 443, left is 80 and
    // the row ends at 425, 18 short of the edge.
    int left = width() - 363;  // the row ends where it did in the narrowest dialog
    for (QPushButton* button : {command4_, command3_, command2_, command1_}) {
        button->setGeometry(left, 170, kFindButtonWidth, kFindButtonHeight);
        // No button becomes the default when it gets focus, so Enter keeps pressing Find Next.
        button->setAutoDefault(false);
        left += 88;
    }
    command4_->setObjectName(QStringLiteral("Command4"));
    command3_->setObjectName(QStringLiteral("Command3"));
    command2_->setObjectName(QStringLiteral("Command2"));
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_->setDefault(true);

    // Load: a third of the way down the main window, centred across it.
    PlaceOnMainWindow(*this, mainWindow, 3);
    startKey_ = editor_.WalkStartKey();
    // The stop test reads session_ only when the walk calls it; the session is made after the walk
    // because it takes the walk by reference.
    walk_ = std::make_unique<EditorTopicWalk>(editor_, startKey_, [this] { return session_->SearchStopped(); });
    session_ = std::make_unique<plan::FindSession>(target_, *walk_);
    UpdateFindButtons();
    // Tab 0 means the dialog has not been used this run: it starts on the Find tab with only the
    // current topic searched.
    if (memory_.Tab == 0) {
        memory_.Tab = 1;
        memory_.CurrentTopicOnly = true;
    }
    text1_->setText(memory_.FindText);
    text2_->setText(memory_.ReplaceText);
    check1_->setChecked(memory_.MatchCase);
    check2_->setChecked(memory_.WholeWords);
    check3_->setChecked(memory_.CurrentTopicOnly);
    // Tab is stored 1-based, while the tab index is 0-based.
    tabs_->setCurrentIndex(memory_.Tab - 1);
    // The texts, checks and tab above are set before the signals are connected, so the buttons are
    // brought up to date by hand.
    UpdateFindButtons();
    // What the user types at once goes into "Find what", over the text remembered.
    text1_->selectAll();
    text1_->setFocus(Qt::OtherFocusReason);

    connect(text1_, &QLineEdit::textChanged, this, [this] { UpdateFindButtons(); });
    connect(tabs_, &QTabBar::currentChanged, this, [this] { UpdateFindButtons(); });
    connect(command2_, &QPushButton::clicked, this, &FindDialog::FindNextClicked);
    connect(command4_, &QPushButton::clicked, this, &FindDialog::ReplaceClicked);
    connect(command3_, &QPushButton::clicked, this, &FindDialog::ReplaceAllClicked);
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
}

FindDialog::~FindDialog() = default;

void FindDialog::UpdateFindButtons() {
    // Each tab shows its own fields, also once the search has stopped.
    const bool findTab = tabs_->currentIndex() == 0;
    for (QWidget* control : std::initializer_list<QWidget*>{command4_, command3_, label2_, text2_}) {
        control->setVisible(!findTab);
    }
    // Once the search has stopped, the enabled states are left as they were.
    if (session_ && session_->SearchStopped()) return;
    check2_->setEnabled(true);
    const bool empty = text1_->text().isEmpty();
    for (QPushButton* button : {command4_, command3_, command2_}) button->setEnabled(!empty);
    // With a blank in the find text, the whole-words option is disabled until the blank is gone.
    if (!empty && text1_->text().contains(u' ')) check2_->setEnabled(false);
}

// The request is read at each click, so option changes made between clicks apply to the next one.
plan::FindRequest FindDialog::Request() const {
    plan::FindRequest request;
    request.FindText = text1_->text().toStdU16String();
    request.ReplaceText = text2_->text().toStdU16String();
    request.MatchCase = check1_->isChecked();
    request.WholeWords = check2_->isChecked();
    request.CurrentTopicOnly = check3_->isChecked();
    return request;
}

void FindDialog::FinishedMessage(const QString& text) {
    MessageRequest message;
    message.Title = productName_;
    message.Text = text;
    message.Icon = MessageIcon::Information;
    message.Beep = true;
    messages_.Ask(message);
}

void FindDialog::FindNextClicked() {
    // Only the PlanFinished outcome is reported, with an information box that beeps.
    if (session_->FindNext(Request()) == plan::FindOutcome::PlanFinished) {
        FinishedMessage(productName_ + QStringLiteral(" has finished searching the plan."));
    }
}

void FindDialog::ReplaceClicked() {
    if (session_->Replace(Request()) == plan::FindOutcome::PlanFinished) {
        FinishedMessage(productName_ + QStringLiteral(" has finished searching the plan."));
    }
}

void FindDialog::ReplaceAllClicked() {
    // After the search has stopped, Replace All neither replaces nor reports.
    if (session_->SearchStopped()) return;
    const plan::ReplaceAllOutcome outcome = session_->ReplaceAll(Request());
    // The message is built from the count and from whether the whole plan was searched, and it
    // appears only when the session asks for a report.
    if (outcome.Report) {
        FinishedMessage(QString::fromStdString(
            plan::ReplaceAllMessage(productName_.toStdString(), outcome.Count, outcome.PlanFinished)));
    }
}

void FindDialog::done(int result) {
    // closed_ makes the session stop and the memory save happen once, however often done is
    // called.
    if (!closed_) {
        closed_ = true;
        session_->Stop();
        memory_.FindText = text1_->text();
        memory_.ReplaceText = text2_->text();
        memory_.MatchCase = check1_->isChecked();
        memory_.WholeWords = check2_->isChecked();
        memory_.CurrentTopicOnly = check3_->isChecked();
        // Stored 1-based, so that 0 keeps meaning the dialog has not been used.
        memory_.Tab = tabs_->currentIndex() + 1;
    }
    QDialog::done(result);
}

}  // namespace cindral
