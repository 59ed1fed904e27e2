/*
 * Runs an interactive spell check of the plan editor's text by driving a SpellSession over the
 * editor's document. The check starts on a zero-delay timer after the first show. CheckSpelling
 * loops until a problem is presented and the buttons are enabled, and each button tells the
 * session what to do and resumes that loop. At the end of a topic, EndOfTopic asks once whether to
 * check the whole plan, then walks topic by topic and restarts the session until the walk reports
 * it is back at startKey_. stopped_ is set by done, or by Close while the dialog is hidden, and
 * every step checks it before touching the widgets or the session.
 */
#include "plan/tools/SpellingDialog.h"

#include "plan/tools/DialogPlacement.h"
#include "platform/help/HelpIds.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/services/MessageService.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace cindral {

namespace {

constexpr int kSpellingButtonWidth = 81;
constexpr int kSpellingButtonHeight = 25;

QString Q(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

}  // namespace

// startKey_ records the topic that was showing when the dialog was built; it tells the plan walk
// where to finish.
SpellingDialog::SpellingDialog(TopicWalkHost& editor, plan::SpellEngine& engine, MessageService& messages,
                               QWidget* mainWindow, HelpOpener help)
    : QDialog(mainWindow),
      editor_(editor),
      engine_(engine),
      messages_(messages),
      help_(std::move(help)),
      target_(editor.EditorDocument()),
      session_(engine),
      startKey_(editor.WalkStartKey()),
      problemLbl_(new QLabel(QStringLiteral("Not in dictionary:"), this)),
      text2_(new QTextEdit(this)),
      changeToText_(new QLineEdit(this)),
      suggestionsList_(new QListWidget(this)),
      ignoreBtn_(new QPushButton(QStringLiteral("&Ignore"), this)),
      ignoreAllBtn_(new QPushButton(QStringLiteral("I&gnore All"), this)),
      changeBtn_(new QPushButton(QStringLiteral("&Change"), this)),
      changeAllBtn_(new QPushButton(QStringLiteral("C&hange All"), this)),
      cancelBtn_(new QPushButton(QStringLiteral("Close"), this)) {
    setObjectName(QStringLiteral("SpellingDialogForm"));
    setWindowTitle(QStringLiteral("Spelling"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setFixedSize(440, 235);
    problemLbl_->setObjectName(QStringLiteral("problemLbl"));
    problemLbl_->setGeometry(8, 8, 300, 16);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setReadOnly(true);
    text2_->setGeometry(8, 24, 337, 81);
    auto* label2 = new QLabel(QStringLiteral("Suggestions:"), this);
    label2->setGeometry(8, 112, 120, 16);
    changeToText_->setObjectName(QStringLiteral("changeToText"));
    changeToText_->setGeometry(8, 128, 337, 21);
    suggestionsList_->setObjectName(QStringLiteral("suggestionsList"));
    suggestionsList_->setGeometry(8, 160, 337, 69);
    // The buttons form one column at x 352. Close, at top 204 and 25 high, ends at 229, level with
    // the bottom of the suggestions list (160 + 69).
    const std::pair<QPushButton*, int> buttons[] = {
        {ignoreBtn_, 24}, {ignoreAllBtn_, 56}, {changeBtn_, 128}, {changeAllBtn_, 160}, {cancelBtn_, 204}};
    for (const auto& [button, top] : buttons) {
        button->setGeometry(352, top, kSpellingButtonWidth, kSpellingButtonHeight);
        button->setAutoDefault(false);
    }
    ignoreBtn_->setObjectName(QStringLiteral("ignoreBtn"));
    ignoreAllBtn_->setObjectName(QStringLiteral("ignoreAllBtn"));
    changeBtn_->setObjectName(QStringLiteral("changeBtn"));
    changeAllBtn_->setObjectName(QStringLiteral("changeAllBtn"));
    cancelBtn_->setObjectName(QStringLiteral("cancelBtn"));

    // The problem buttons stay disabled until the first problem is presented.
    SetProblemButtonsEnabled(false);
    PlaceOnMainWindow(*this, mainWindow);
    connect(ignoreBtn_, &QPushButton::clicked, this, &SpellingDialog::IgnoreClicked);
    connect(ignoreAllBtn_, &QPushButton::clicked, this, &SpellingDialog::IgnoreAllClicked);
    connect(changeBtn_, &QPushButton::clicked, this, &SpellingDialog::ChangeClicked);
    connect(changeAllBtn_, &QPushButton::clicked, this, &SpellingDialog::ChangeAllClicked);
    connect(cancelBtn_, &QPushButton::clicked, this, &SpellingDialog::Close);
    connect(suggestionsList_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        // Clearing the list emits an empty text, which is ignored so the change-to box keeps its
        // word.
        if (!text.isEmpty()) changeToText_->setText(text);
    });
    connect(suggestionsList_, &QListWidget::itemDoubleClicked, this, [this] { ChangeClicked(); });
}

void SpellingDialog::SetProblemButtonsEnabled(bool enabled) {
    // Once the check has stopped, the buttons keep whatever state they had last.
    if (stopped_) return;
    for (QPushButton* button : {ignoreBtn_, ignoreAllBtn_, changeBtn_, changeAllBtn_}) button->setEnabled(enabled);
}

void SpellingDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!started_) {
        started_ = true;
        // The timer lets showEvent return before the check runs any session call or message box.
        // started_ stops later shows from scheduling another start.
        QTimer::singleShot(0, this, [this] { StartSpellCheck(); });
    }
}

void SpellingDialog::StartSpellCheck() {
    if (stopped_) return;
    // Setting started_ here as well means that a direct call, before any show, keeps showEvent
    // from starting a second check.
    started_ = true;
    session_.Start(target_);
    CheckSpelling();
}

void SpellingDialog::CheckSpelling() {
    // Each round disables the buttons and asks the session for the next problem. A problem is
    // presented and the loop returns to wait for a click. At the end of the text, a true result
    // from EndOfTopic means a new topic has started, so the loop runs again; false ends the check.
    for (;;) {
        if (stopped_) return;
        SetProblemButtonsEnabled(false);
        const plan::SpellProblem problem = session_.CheckSpelling();
        // The flag is read again after the session call and before anything is presented.
        if (stopped_) return;
        if (!problem.AtEnd()) {
            Present(problem);
            SetProblemButtonsEnabled(true);
            return;
        }
        if (!EndOfTopic()) return;
    }
}

void SpellingDialog::Present(const plan::SpellProblem& problem) {
    problemLbl_->setText(QString::fromStdString(plan::SpellProblemLabel(problem.Code)));
    problemText_ = Q(problem.Word);
    // Codes with the lowest bit set get the engine's suggestions. The two named codes fill the
    // list themselves, and any other code leaves the list and the change-to box as they were.
    if ((problem.Code & 1) != 0) {
        ShowSuggestions();
    } else if (problem.Code == plan::kSpellConsiderChanging) {
        suggestionsList_->clear();
        suggestionsList_->addItem(Q(problem.OtherWord));
        suggestionsList_->setCurrentRow(0);
        changeToText_->setText(Q(problem.OtherWord));
    } else if (problem.Code == plan::kSpellRepeatedWord) {
        suggestionsList_->clear();
        changeToText_->clear();
    }
    // The length is the word's size in UTF-16 units, which is the same unit QString positions use
    // in the editor and the context box.
    const int length = static_cast<int>(problem.Word.size());
    editor_.EditorDocument().Select(static_cast<int>(problem.Position), length);
    ShowContext(problem.Position, length);
}

void SpellingDialog::ShowSuggestions() {
    if (stopped_) return;
    const auto suggestions = engine_.Suggest(problemText_.toStdU16String());
    suggestionsList_->clear();
    for (const std::u16string& suggestion : suggestions) suggestionsList_->addItem(Q(suggestion));
    if (suggestionsList_->count() > 0) {
        suggestionsList_->setCurrentRow(0);
        changeToText_->setText(suggestionsList_->item(0)->text());
    }
}

void SpellingDialog::ShowContext(long start, long length) {
    // The text goes in plain: a text set in the box takes the format at its cursor, which the
    // word marked before would otherwise lend to the whole of it.
    text2_->setCurrentCharFormat(QTextCharFormat());
    text2_->setPlainText(editor_.EditorDocument().Text());
    // A length of 0, as EndOfTopic passes, shows the text with nothing marked.
    if (length <= 0) return;
    QTextCursor cursor(text2_->document());
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
    QTextCharFormat problem;
    problem.setForeground(QColor(255, 0, 0));
    problem.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(problem);
    // The box scrolls to the word, which stays unselected so that its marking shows.
    cursor.setPosition(static_cast<int>(start));
    text2_->setTextCursor(cursor);
    text2_->ensureCursorVisible();
}

bool SpellingDialog::EndOfTopic() {
    ShowContext(0, 0);
    // The finished topic has its spell-check-pending flag cleared before any question or walk.
    editor_.SetSpellCheckPending(false);
    // The question is asked only while walkWholePlan_ is false. After a Yes it stays true, so
    // later topics go on without asking until the walk completes.
    if (!walkWholePlan_) {
        MessageRequest ask;
        ask.Title = QStringLiteral("Spelling");
        ask.Text = QStringLiteral(
            "There are no more errors in this topic. Would you like to check the rest of the business plan for "
            "spelling errors?");
        ask.Buttons = MessageButtons::YesNo;
        if (messages_.Ask(ask) != MessageAnswer::Yes) {
            Close();
            return false;
        }
        walkWholePlan_ = true;
    }
    // A true result ends the whole check with the completion message. The stop predicate lets the
    // walk end early once the dialog has stopped.
    if (WalkToNextTopic(editor_, startKey_, [this] { return stopped_; })) {
        walkBackAtStart_ = true;
        walkWholePlan_ = false;
        messages_.Show(QStringLiteral("The spelling check is complete."), MessageIcon::None,
                       QStringLiteral("Spelling"));
        Close();
        return false;
    }
    // The dialog may have stopped during the walk, in which case nothing more is shown or started.
    if (stopped_) return false;
    // The walk shows the next topic: it is checked from its first character.
    suggestionsList_->clear();
    changeToText_->clear();
    editor_.EditorDocument().Select(0, 0);
    session_.Start(target_);
    return true;
}

void SpellingDialog::IgnoreClicked() {
    // Each button hands its choice to the session and then resumes the loop, which finds the next
    // problem or ends the topic.
    session_.Ignore();
    CheckSpelling();
}

void SpellingDialog::IgnoreAllClicked() {
    session_.IgnoreAll();
    CheckSpelling();
}

void SpellingDialog::ChangeClicked() {
    session_.Change(changeToText_->text().toStdU16String());
    CheckSpelling();
}

void SpellingDialog::ChangeAllClicked() {
    session_.ChangeAll(changeToText_->text().toStdU16String());
    CheckSpelling();
}

void SpellingDialog::Close() {
    // While hidden, for example before the first show has run the check, there is no dialog to
    // reject, so only the flag stops the work.
    if (!isVisible()) {
        stopped_ = true;
        return;
    }
    reject();
}

void SpellingDialog::done(int result) {
    // This flag makes the pending timer start, the check loop and the plan walk all return without
    // doing more.
    stopped_ = true;
    QDialog::done(result);
}

void SpellingDialog::keyPressEvent(QKeyEvent* event) {
    // F1 opens the spelling help topic only when a help opener was given; otherwise the key goes
    // to QDialog.
    if (event->key() == Qt::Key_F1 && help_) {
        help_(help::kSpelling);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace cindral
