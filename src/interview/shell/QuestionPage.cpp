/*
 * Builds a question page's shared answer controls, all hidden at first, and hands Next, Previous,
 * index jumps and answer storage to a QuestionEngine that calls back into this page. The callbacks
 * reset the controls, lay out the answer pane above the Next button, put the prompt beside
 * whichever control is shown, and set the focus. The shown answer is stored when Next gets the
 * focus, when the focus leaves the page, when the index opens and when the page unloads. After
 * Unload, the unloaded_ flag makes buttons, jumps and stores do nothing.
 */
#include "interview/shell/QuestionPage.h"

#include "platform/forms/ChildWindow.h"
#include "platform/forms/NumberFormat.h"
#include "platform/forms/NumericBox.h"

#include "model/PlanState.h"
#include "platform/services/Services.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace cindral {
namespace {

template <class W>
W* Sized(W* widget, int width, int height) {
    // The height is never below the size hint, so the requested 19 or 21 pixels cannot clip a
    // taller style.
    widget->resize(width, std::max(height, widget->sizeHint().height()));
    return widget;
}

// Controls whose tops differ by no more than this stand in one row for the tab order.
constexpr int kSameRowTolerance = 8;
constexpr int kListWidth = 121;  // the list's width before FitListToItems widens it

// isHidden rather than isVisible, so a control counts as shown even before the page itself is
// visible.
bool Shown(const QWidget* widget) {
    return !widget->isHidden();
}

}  // namespace

// Every control is a child of the answer pane, or of frame1_, so Qt deletes it with its parent.
QuestionPage::QuestionPage(PageHost& host, PageShellOptions options, int questionCount, QWidget* parent)
    : PageShell(host, std::move(options), parent),
      engine_(*this, questionCount),
      qText_(new QLabel(AnswerPane())),
      text1_(Sized(new QLineEdit(AnswerPane()), 241, 19)),
      num1_(Sized(new QLineEdit(AnswerPane()), 121, 19)),
      combo1_(Sized(new QComboBox(AnswerPane()), kListWidth, 21)),
      frame1_(new QWidget(AnswerPane())),
      yes_(new QRadioButton(QStringLiteral("Yes"), frame1_)),
      no_(new QRadioButton(QStringLiteral("No"), frame1_)),
      indexButton_(new QPushButton(QStringLiteral("&Index"), AnswerPane())),
      ledgrinImport_(new QLabel(AnswerPane())) {
    qText_->setObjectName(QStringLiteral("QText"));
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(50);
    num1_->setObjectName(QStringLiteral("Num1"));
    num1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AttachNumberBox(num1_);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(false);
    combo1_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    yes_->setObjectName(QStringLiteral("Option1_0"));
    no_->setObjectName(QStringLiteral("Option1_1"));
    // yes_ sits 8 pixels down the frame; PlaceQuestionLabel lines the prompt up with that row.
    frame1_->resize(65, 49);
    yes_->move(0, 8);
    no_->move(0, 24);
    indexButton_->setObjectName(QStringLiteral("IndexButton"));
    indexButton_->setAutoDefault(false);
    // LayoutAnswerArea later moves the index button onto Next's position.
    indexButton_->resize(NextButton()->size());
    ledgrinImport_->setObjectName(QStringLiteral("LedgrinImport"));
    QPalette link = ledgrinImport_->palette();
    link.setColor(QPalette::WindowText, QColor(0, 0, 255));
    ledgrinImport_->setPalette(link);
    QFont underlined = ledgrinImport_->font();
    underlined.setUnderline(true);
    ledgrinImport_->setFont(underlined);
    ledgrinImport_->setCursor(Qt::PointingHandCursor);
    // ShowQuestionContent shows only the control each question needs.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{qText_, text1_, num1_, combo1_, frame1_, indexButton_, ledgrinImport_}) {
        hidden->hide();
    }

    connect(NextButton(), &QPushButton::clicked, this, [this] {
        if (!unloaded_) engine_.Next();
    });
    connect(PrevButton(), &QPushButton::clicked, this, [this] {
        if (!unloaded_) engine_.Previous();
    });
    connect(indexButton_, &QPushButton::clicked, this, [this] { IndexButtonClicked(); });
    // The page's LostFocus: the focus went to a window outside the page. The drop-down of one
    // of its own lists (a popup window whose parent is the list) is still the page.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // A popup counts as the page's own when the page is among the ancestors of the popup
        // window.
        const auto ownPopup = [this](const QWidget* widget) {
            if (widget == nullptr || widget->window()->windowType() != Qt::Popup) return false;
            for (const QWidget* w = widget->window(); w != nullptr; w = w->parentWidget()) {
                if (w == this) return true;
            }
            return false;
        };
        // Stores only when the focus leaves the page, either for another window or for none
        // (another application). Moves inside the page or into its own drop-downs store nothing.
        if (old != nullptr && isAncestorOf(old) && (now == nullptr || !(isAncestorOf(now) || ownPopup(now)))) {
            StoreShownAnswer();
        }
    });
}

QuestionPage::~QuestionPage() {
    // Dropped first, because destroying the child widgets raises focusChanged after this page's
    // own part is gone.
    disconnect(focusWatch_);
}

void QuestionPage::StartQuestions(int resumePoint) {
    engine_.Start(resumePoint);
}

void QuestionPage::JumpTo(int newQuery) {
    if (!unloaded_) engine_.Jump(newQuery);
}

void QuestionPage::StoreShownAnswer() {
    if (!unloaded_) engine_.StoreShownAnswer();
}

void QuestionPage::Activated() {
    // While the index window is open, activation only closes it; the focus and base activation are
    // skipped.
    if (Host().IndexWindowOpen()) {
        Host().CloseQuestionIndex();
        return;
    }
    FocusAnswerField();
    PageShell::Activated();
}

void QuestionPage::Unload() {
    // A second Unload, such as closeEvent after an explicit Unload, does nothing.
    if (unloaded_) return;
    unloaded_ = true;
    UnloadPage();
}

void QuestionPage::UnloadPage() {
    // The answer is stored before the index closes.
    engine_.StoreOnClose();
    if (Host().IndexWindowOpen()) Host().CloseQuestionIndex();
}

void QuestionPage::SelectSectionLater(SectionTab tab) {
    // A zero-delay timer runs the switch from the event loop, after the current handler has
    // returned.
    QTimer::singleShot(0, this, [this, tab] { Host().SelectSection(tab); });
}

void QuestionPage::FitListToItems() {
    const int needed = combo1_->sizeHint().width();
    // Only ever widens the list; ResetAnswerControls sets the width back to kListWidth.
    if (needed > combo1_->width()) combo1_->resize(needed, combo1_->height());
}

QRadioButton* QuestionPage::ChosenOption() const {
    // Yes is returned also when neither option is checked.
    return no_->isChecked() ? no_ : yes_;
}

QList<QWidget*> QuestionPage::FocusOrder() const {
    QList<QWidget*> order{text1_, num1_, combo1_};
    // A Yes/No answer takes the focus on its set option, so that the arrow keys change it at once.
    if (Shown(frame1_)) order << ChosenOption();
    return order;
}

bool QuestionPage::ShownAnswerReadable(bool tell) {
    // Only a shown number box with a blank tag is read as a percentage; any other answer counts as
    // readable.
    if (!Shown(num1_) || !ControlTag(num1_).trimmed().isEmpty()) return true;
    bool readable = true;
    (void)ParsePercentText(num1_->text(), &readable);
    // Without tell the result is returned silently; with it the user is told, and the text is
    // selected for correction.
    if (readable || !tell) return readable;
    Host().PageServices().Messages.Show(
        QStringLiteral("\"%1\" is not a percentage. Enter a number, such as 15 or 15%.").arg(num1_->text()),
        MessageIcon::Warning);
    num1_->setFocus();
    num1_->selectAll();
    return false;
}

void QuestionPage::ResetAnswerControls() {
    // Not in this list: indexButton_ and the import link, whose visibility is set elsewhere.
    for (QWidget* control : std::initializer_list<QWidget*>{num1_, text1_, qText_, frame1_, combo1_}) control->hide();
    num1_->clear();
    text1_->clear();
    qText_->clear();
    prompt_.clear();
    // The option captions go back to Yes and No, so a caption set for one question does not carry
    // over.
    yes_->setText(QStringLiteral("Yes"));
    no_->setText(QStringLiteral("No"));
    combo1_->clear();
    combo1_->resize(kListWidth, combo1_->height());
}

void QuestionPage::ArrangeAnswerArea() {
    // The prompt can be placed only once the controls have their final positions.
    LayoutAnswerArea();
    PlaceQuestionLabel();
    FocusAnswerField();
}

void QuestionPage::LayoutHost() {
    LayoutAnswerArea();
    PlaceQuestionLabel();
}

void QuestionPage::LayoutAnswerArea() {
    QWidget* host = TextHost();
    QWidget* pane = AnswerPane();
    // A host under 100 pixels high leaves the layout as it was.
    if (host->height() < 100) return;
    int top = pane->y();
    // The pane's top is the host's height less the height of the answer kind; an unknown kind
    // keeps the pane's current top.
    switch (answerKind_) {
        case SingleAnswer:
            top = host->height() - kSingleAnswerHeight;
            break;
        case TallAnswer:
            top = host->height() - TallAnswerHeight();
            break;
        case NoAnswer:
            top = host->height() - kNoAnswerHeight;
            break;
        default:
            break;
    }
    pane->setGeometry(0, top, host->width(), host->height() - top);
    pane->setVisible(!TextOnlyMode());
    PlaceSeparator(top);
    // In text-only mode the answer pane is hidden and the text pane takes the host's full height.
    PlaceTextPane(TextOnlyMode() ? host->height() : top);
    PlaceButtons();
    indexButton_->move(NextButton()->pos());
    const int nextTop = NextButton()->y();
    const int right = AnswerRightEdge();
    // Each control is right-aligned on AnswerRightEdge and ends its gap above Next's top. Hidden
    // controls are placed too, so they are ready when shown.
    const auto place = [&](QWidget* control, int gap) {
        control->move(right - control->width(), nextTop - control->height() - gap);
    };
    place(frame1_, kYesNoGap);
    place(num1_, kNumberGap);
    place(text1_, kTextGap);
    place(combo1_, kListGap);
    PlaceExtraControls(nextTop, right);

    const bool importLink = Host().Environment().LedgrinAvailable && engine_.QuestionNumber() == 1;
    if (importLink) {
        ledgrinImport_->adjustSize();
        // Centred on Next: with Next 23 pixels high and the link 13, its top is nextTop + 11 - 6.
        ledgrinImport_->move(5, nextTop + NextButton()->height() / 2 - ledgrinImport_->height() / 2);
    }
    ledgrinImport_->setVisible(importLink);
}

void QuestionPage::PlaceLabelBeside(QLabel* label, const QWidget* control, int top) const {
    // The label's right edge ends kLabelGap pixels left of the control.
    label->move(control->x() - label->width() - kLabelGap, top);
}

int QuestionPage::CentredOn(const QLabel* label, const QWidget* control) const {
    // A control at y 100 and 19 pixels high, with a 13-pixel label, gives 100 + 9 - 6 = 103.
    return control->y() + control->height() / 2 - label->height() / 2;
}

void QuestionPage::PlaceQuestionLabel() {
    qText_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With no prompt the label stays hidden, as ResetAnswerControls left it.
    if (prompt_.isEmpty()) return;
    qText_->setText(prompt_.endsWith(QLatin1Char(' ')) ? prompt_ : prompt_ + QLatin1Char(' '));
    qText_->adjustSize();
    // Each shown control moves the label again, so the last matching line decides its place.
    if (Shown(text1_)) PlaceLabelBeside(qText_, text1_, CentredOn(qText_, text1_));
    if (Shown(num1_)) PlaceLabelBeside(qText_, num1_, CentredOn(qText_, num1_));
    if (Shown(combo1_)) PlaceLabelBeside(qText_, combo1_, CentredOn(qText_, combo1_));
    if (Shown(frame1_)) PlaceLabelBeside(qText_, frame1_, frame1_->y() + yes_->y());
    // With both a list and a number box shown, the list decides: centred on it, or level with its
    // top.
    if (Shown(combo1_) && Shown(num1_)) {
        PlaceLabelBeside(qText_, combo1_, CentreLabelOnListAndNumber() ? CentredOn(qText_, combo1_) : combo1_->y());
    }
    PlaceLabelBesideExtras(qText_);
    qText_->show();
}

void QuestionPage::ApplyTabOrder() {
    // The title bar's index button, the guidance text, then the answer pane's controls from top
    // to bottom and left to right (its buttons come last, at its bottom right).
    QList<QWidget*> controls;
    for (QWidget* widget : AnswerPane()->findChildren<QWidget*>()) {
        // findChildren searches the whole tree, so the Yes and No buttons inside frame1_ are
        // included; widgets with a focus proxy are left out.
        if (widget->focusProxy() == nullptr && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(this)) {
            controls << widget;
        }
    }
    const auto place = [this](const QWidget* widget) { return widget->mapTo(this, QPoint(0, 0)); };
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) {
        const QPoint p = place(a);
        const QPoint q = place(b);
        // Tops within 8 pixels form one row and sort by x. A control at (300, 200) comes after one
        // at (100, 205).
        if (std::abs(p.y() - q.y()) > kSameRowTolerance) return p.y() < q.y();
        return p.x() < q.x();
    });
    QList<QWidget*> chain{Title()->IndexButton(), Explanation()->TextControl()};
    chain << controls;
    // Chains each widget to the next one, starting after the title's index button.
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void QuestionPage::FocusAnswerField() {
    ApplyTabOrder();
    // The tab order is always applied, but the focus moves only on a visible page in the active
    // window.
    if (!isVisible() || !window()->isActiveWindow()) return;
    for (QWidget* control : FocusOrder()) {
        if (!Shown(control)) continue;
        control->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
    }
}

// Return or Enter, with Shift allowed; Ctrl or Alt leaves the key alone. false lets the key go on
// to its target.
bool QuestionPage::PreviewKey(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // Enter in a grid cell's editor holding a figure the cell refuses stays with the grid, which
    // says why and keeps the text for correction; the page does not move on.
    if (const auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        edit != nullptr && !edit->hasAcceptableInput() && edit->parentWidget() != nullptr &&
        qobject_cast<QAbstractItemView*>(edit->parentWidget()->parentWidget()) != nullptr) {
        return false;
    }
    // On the last question, or where EnterMovesOn refuses, Enter is left to the focused control.
    if (unloaded_ || engine_.QuestionNumber() >= engine_.QuestionCount() || !EnterMovesOn(engine_.QuestionNumber())) {
        return false;
    }
    // Enter acts as Next: the focus goes to Next first, which stores the answer.
    NextButton()->setFocus(Qt::OtherFocusReason);
    // Delivers Next's FocusIn first, so eventFilter stores the answer before engine_.Next runs.
    QCoreApplication::processEvents();
    engine_.Next();
    return true;
}

void QuestionPage::IndexButtonClicked() {
    if (Host().IndexWindowOpen()) return;
    // Stored before the index opens, so the index shows the current answer.
    StoreShownAnswer();
    Host().OpenQuestionIndex();
}

void QuestionPage::closeEvent(QCloseEvent* event) {
    // Unload runs before the base handler closes the page.
    Unload();
    PageShell::closeEvent(event);
}

// The page filters the application's events (the shell's key preview): focus changes of its
// own controls and clicks on the import link arrive here too.
bool QuestionPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == NextButton()) StoreShownAnswer();
        // Deferred until after the current event, so the click that brought the focus does not
        // replace the selection with a cursor position.
        if (watched == text1_) QTimer::singleShot(0, text1_, [this] { text1_->selectAll(); });
    } else if (watched == ledgrinImport_ && event->type() == QEvent::MouseButtonRelease) {
        ImportLinkClicked();
        // true consumes the release, so the link's click goes no further.
        return true;
    }
    return PageShell::eventFilter(watched, event);
}

}  // namespace cindral
