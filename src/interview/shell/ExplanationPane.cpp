/*
 * Shows a question's guidance text in a read-only text edit beside a vertical scroll bar of its
 * own, which the shared text-pane scroll helpers keep in step with the text. LoadQuestionText
 * reads the file into the edit's document, Fill then applies the guidance rules for the pane's
 * style through a TextDocumentGuidance adapter, and the bar is reset and sized to the new text.
 * Mouse, wheel and key events of the edit reach the pane through its event filter, which turns
 * clicks on guidance links into LinkClicked and wheel turns into moves of the bar.
 */
#include "interview/shell/ExplanationPane.h"

#include "interview/shell/GuidanceDocumentAdapter.h"
#include "platform/forms/TextPaneScroll.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

namespace cindral {

ExplanationPane::ExplanationPane(ExplanationStyle style, TextPaneScrollState& scrolling, QWidget* parent)
    : QWidget(parent),
      style_(style),
      scrolling_(scrolling),
      text_(new QTextEdit(this)),
      bar_(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("ExplanationPane"));
    text_->setObjectName(QStringLiteral("TXTextControl1"));
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                   Qt::LinksAccessibleByMouse);
    // With no horizontal bar the text wraps to the width that resizeEvent gives the edit.
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse tracking delivers MouseMove without a button held, so the cursor shape can follow
    // links.
    text_->viewport()->setMouseTracking(true);
    // The viewport receives the mouse, wheel and resize events and the edit itself the key
    // presses, so both are filtered.
    text_->viewport()->installEventFilter(this);
    text_->installEventFilter(this);
    bar_->setObjectName(QStringLiteral("VScroll1"));
    bar_->setSingleStep(3);
    bar_->setPageStep(100);
    // Stays hidden until UpdateTextScrollBar finds the text taller than the pane.
    bar_->hide();
    // The scroll pane must exist before ConnectTextScrollBar, whose connections refer to it.
    scrollPane_ = std::make_unique<TextEditPane>(text_);
    ConnectTextScrollBar(scrolling_, *scrollPane_, *bar_);
    // The bar follows the text's height whenever the text is laid out again.
    connect(text_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { UpdateTextScrollBar(); });
}

ExplanationPane::~ExplanationPane() {
    // The bar's connections refer to the scroll pane: the bar goes first.
    delete bar_;
}

GuidanceLoad ExplanationPane::LoadQuestionText(const QString& path, const QString& currencySign) {
    // The bar goes back to the top before the old text is replaced.
    bar_->setValue(0);
    loadError_.clear();
    // The text is rebuilt out of view, so that the raw marks never flash up.
    const bool updates = text_->updatesEnabled();
    text_->setUpdatesEnabled(false);
    GuidanceLoad result = GuidanceLoad::Loaded;
    // A missing and an unreadable file both replace the document with a message, and Fill still
    // runs over that message.
    if (!QFileInfo::exists(path)) {
        text_->setPlainText(QString::fromStdString(GuidanceNotFoundText(path.toStdString())));
        result = GuidanceLoad::NotFound;
    } else if (QString error; !LoadGuidanceDocument(*text_->document(), path, &error)) {
        loadError_ = error;
        text_->setPlainText(path + QStringLiteral(" could not be read: ") + error);
        result = GuidanceLoad::Unreadable;
    }
    Fill(currencySign);
    // Cursor and scroll position go to the start so that a new question never opens partway down.
    QTextCursor cursor = text_->textCursor();
    cursor.setPosition(0);
    text_->setTextCursor(cursor);
    scrollPane_->SetScrollPosition(0);
    text_->setUpdatesEnabled(updates);
    // Runs after updates are back on, so the bar is sized to the text as now laid out.
    UpdateTextScrollBar();
    return result;
}

void ExplanationPane::Fill(const QString& currencySign) {
    GuidanceRules rules;
    // Welcome pages leave the rules' default currency sign in place.
    if (style_ != ExplanationStyle::Welcome) rules.CurrencySign = currencySign.toStdString();
    rules.ResumeLinkSearch = style_ == ExplanationStyle::Welcome;
    rules.ColourLinks = style_ == ExplanationStyle::Interview;
    if (style_ == ExplanationStyle::Interview) {
        // The table goes only to Interview pages, but it is cleared in every style, so a table
        // serves at most one load.
        rules.InsertTable = std::move(pendingTable_);
        rules.AmountText = amountText_.toStdString();
    }
    pendingTable_ = nullptr;
    TextDocumentGuidance document(*text_->document());
    ApplyGuidanceRules(document, rules);
}

QString ExplanationPane::PlainText() const {
    return text_->toPlainText();
}

QStringList ExplanationPane::LinkTexts() const {
    return GuidanceFieldTexts(*text_->document());
}

void ExplanationPane::ClickLinkAt(int position) {
    if (IsGuidanceFieldAt(*text_->document(), position)) Q_EMIT LinkClicked();
}

void ExplanationPane::UpdateTextScrollBar() {
    cindral::UpdateTextScrollBar(*scrollPane_, *bar_);
}

bool ExplanationPane::ScrollBarShown() const {
    return !bar_->isHidden();
}

bool ExplanationPane::ScrollKey(const QKeyEvent& event) {
    int key = PaneKeyCode(event);
    if (key == 0) return false;
    TextPaneKeyScroll(scrolling_, *scrollPane_, *bar_, key);
    return key == 0;
}

void ExplanationPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The text gets the pane's width less kTextLeft on both sides and the bar's width, never below
    // 0 and never above kMaxTextWidth; the bar sits against the right edge.
    const int textWidth = std::min(std::max(0, width() - 2 * kTextLeft - kScrollBarWidth), kMaxTextWidth);
    text_->setGeometry(kTextLeft, 0, textWidth, height());
    bar_->setGeometry(width() - kScrollBarWidth, 0, kScrollBarWidth, height());
    UpdateTextScrollBar();
}

bool ExplanationPane::eventFilter(QObject* watched, QEvent* event) {
    // Key presses on the edit go to ScrollKey, whose result decides whether the edit still sees
    // the key.
    if (watched == text_ && event->type() == QEvent::KeyPress) return ScrollKey(*static_cast<QKeyEvent*>(event));
    if (watched != text_->viewport()) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) {
        UpdateTextScrollBar();
    } else if (event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool overLink = IsGuidanceFieldHref(text_->anchorAt(mouse->position().toPoint()));
        text_->viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release that ends a selection does not count as a click, so dragging across a link to
        // select it emits nothing; a click that is handled is swallowed.
        if (mouse->button() == Qt::LeftButton && !text_->textCursor().hasSelection() &&
            IsGuidanceFieldHref(text_->anchorAt(mouse->position().toPoint()))) {
            Q_EMIT LinkClicked();
            return true;
        }
    } else if (event->type() == QEvent::Wheel) {
        // The wheel moves the pane's own bar, which brings the text along.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // One wheel notch (a delta of 120) moves the bar by 3 single steps, 9 units with the step
        // of 3 set above; the integer division drops part-notches, so a delta of 60 moves nothing.
        if (ScrollBarShown()) bar_->setValue(bar_->value() - wheel->angleDelta().y() / 120 * 3 * bar_->singleStep());
        // The wheel is swallowed even while the bar is hidden, so the edit never scrolls by
        // itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace cindral
