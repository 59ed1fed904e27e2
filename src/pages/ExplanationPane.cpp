#include "pages/ExplanationPane.h"

#include "model/Error.h"
#include "pages/GuidanceDocumentAdapter.h"
#include "platform/forms/TextPaneScroll.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RichTextPane.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace cindral {

ExplanationPane::ExplanationPane(ExplanationStyle style, TextPaneScrollState& scrolling, QWidget* parent)
    : QWidget(parent),
      style_(style),
      scrolling_(scrolling),
      text_(new RichTextPane(this)),
      bar_(new QScrollBar(Qt::Vertical, this)),
      scrollPane_(std::make_unique<RichTextScrollPane>(*text_)) {
    setObjectName(QStringLiteral("ExplanationPane"));
    text_->setObjectName(QStringLiteral("TXTextControl1"));
    text_->SetReadOnly(true);
    text_->SetScrollBarMode(ScrollBarMode::None);
    text_->SetBackground(Qt::white);
    text_->SetFieldCursor(Qt::PointingHandCursor);
    text_->Document().SetUndoEnabled(false);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(TextControl())) {
        area->setFrameShape(QFrame::NoFrame);
        area->viewport()->installEventFilter(this);
    }
    // A text loaded before the pane was first shown is laid out as it is shown (LoadQuestionText).
    TextControl()->installEventFilter(this);
    bar_->setObjectName(QStringLiteral("VScroll1"));
    bar_->setSingleStep(3);
    bar_->setPageStep(100);
    bar_->hide();
    ConnectTextScrollBar(scrolling_, *scrollPane_, *bar_);
    connect(text_, &RichTextPane::FieldClicked, this, [this](int) { Q_EMIT LinkClicked(); });
    connect(text_, &RichTextPane::KeyPressed, this, [this](KeyStroke* stroke) {
        if (ScrollKey(QKeyEvent(QEvent::KeyPress, stroke->key, stroke->modifiers))) stroke->key = 0;
    });
    // The bar follows the text's height whenever the text is laid out again.
    connect(text_, &RichTextPane::TextChanged, this, [this] { UpdateTextScrollBar(); });
}

ExplanationPane::~ExplanationPane() {
    // The text pane still signals while it is torn down, and the bar's connections refer to
    // the scroll pane: both are let go before the members go.
    disconnect(text_, nullptr, this, nullptr);
    delete bar_;
}

RichTextDocument& ExplanationPane::Document() const {
    return text_->Document();
}

QWidget* ExplanationPane::TextControl() const {
    return text_->focusProxy() != nullptr ? text_->focusProxy() : text_;
}

GuidanceLoad ExplanationPane::LoadQuestionText(const QString& path, const QString& currencySign) {
    bar_->setValue(0);
    loadError_.clear();
    // The text is rebuilt out of view, so that the raw marks never flash up.
    const bool updates = text_->updatesEnabled();
    text_->setUpdatesEnabled(false);
    GuidanceLoad result = GuidanceLoad::Loaded;
    RichTextDocument& document = text_->Document();
    text_->LayOutWhenShown();
    if (!QFileInfo::exists(path)) {
        document.SetText(QString::fromStdString(GuidanceNotFoundText(path.toStdString())));
        result = GuidanceLoad::NotFound;
    } else {
        try {
            document.Load(path);
        } catch (const Error& error) {
            loadError_ = QString::fromStdString(error.what());
            document.SetText(path + QStringLiteral(" could not be read: ") + loadError_);
            result = GuidanceLoad::Unreadable;
        }
    }
    Fill(currencySign);
    document.SetSelectionStart(0);
    scrollPane_->SetScrollPosition(0);
    text_->setUpdatesEnabled(updates);
    UpdateTextScrollBar();
    return result;
}

void ExplanationPane::Fill(const QString& currencySign) {
    GuidanceRules rules;
    if (style_ != ExplanationStyle::Welcome) rules.CurrencySign = currencySign.toStdString();
    rules.ResumeLinkSearch = style_ == ExplanationStyle::Welcome;
    rules.ColourLinks = style_ == ExplanationStyle::Interview;
    if (style_ == ExplanationStyle::Interview) {
        rules.InsertTable = std::move(pendingTable_);
        rules.AmountText = amountText_.toStdString();
    }
    pendingTable_ = nullptr;
    RichTextGuidance document(text_->Document());
    ApplyGuidanceRules(document, rules);
}

QString ExplanationPane::PlainText() const {
    return text_->Document().Text();
}

QStringList ExplanationPane::LinkTexts() const {
    return GuidanceFieldTexts(text_->Document());
}

void ExplanationPane::ClickLinkAt(int position) {
    if (text_->Document().FieldAt(position) != 0) Q_EMIT LinkClicked();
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

int ExplanationPane::ScrolledPixels() const {
    return text_->VerticalScroll() / 15;
}

void ExplanationPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int textWidth = std::min(std::max(0, width() - 2 * kTextLeft - kScrollBarWidth), kMaxTextWidth);
    text_->setGeometry(kTextLeft, 0, textWidth, height());
    bar_->setGeometry(width() - kScrollBarWidth, 0, kScrollBarWidth, height());
    UpdateTextScrollBar();
}

bool ExplanationPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TextControl()) {
        // Shown: the text is laid out at the text area's width by now.
        if (event->type() == QEvent::Show) UpdateTextScrollBar();
    } else if (event->type() == QEvent::Resize) {
        // The text area changed its size (also when a pending resize arrives after the pane's).
        UpdateTextScrollBar();
    } else if (event->type() == QEvent::Wheel) {
        // The wheel moves the pane's own bar, which brings the text along.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (ScrollBarShown()) bar_->setValue(bar_->value() - wheel->angleDelta().y() / 120 * 3 * bar_->singleStep());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace cindral
