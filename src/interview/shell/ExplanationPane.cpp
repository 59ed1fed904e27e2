#include "interview/shell/ExplanationPane.h"

#include "interview/shell/GuidanceDocumentAdapter.h"

#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace cindral {
namespace {

// One scroll unit of the pane: 60 twips, four pixels at 96 dots per inch.
constexpr int kScrollUnit = 4;
// The part of a page kept in view when paging: 315 twips.
constexpr int kPageOverlap = 21;

}  // namespace

ExplanationPane::ExplanationPane(ExplanationStyle style, QWidget* parent)
    : QWidget(parent), style_(style), text_(new QTextEdit(this)) {
    setObjectName(QStringLiteral("ExplanationPane"));
    text_->setObjectName(QStringLiteral("TXTextControl1"));
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                   Qt::LinksAccessibleByMouse);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    text_->verticalScrollBar()->setSingleStep(3 * kScrollUnit);
    text_->viewport()->setMouseTracking(true);
    text_->viewport()->installEventFilter(this);
    text_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
}

GuidanceLoad ExplanationPane::LoadQuestionText(const QString& path, const QString& currencySign) {
    text_->verticalScrollBar()->setValue(0);
    loadError_.clear();
    // The text is rebuilt while hidden from view, so that the raw marks never flash up.
    const bool updates = text_->updatesEnabled();
    text_->setUpdatesEnabled(false);
    GuidanceLoad result = GuidanceLoad::Loaded;
    if (!QFileInfo::exists(path)) {
        text_->setPlainText(QString::fromStdString(GuidanceNotFoundText(path.toStdString())));
        result = GuidanceLoad::NotFound;
    } else if (QString error; !LoadGuidanceDocument(*text_->document(), path, &error)) {
        loadError_ = error;
        text_->setPlainText(path + QStringLiteral(" could not be read: ") + error);
        result = GuidanceLoad::Unreadable;
    }
    Fill(currencySign);
    QTextCursor cursor = text_->textCursor();
    cursor.setPosition(0);
    text_->setTextCursor(cursor);
    text_->setUpdatesEnabled(updates);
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

bool ExplanationPane::ScrollBarShown() const {
    const QScrollBar* bar = text_->verticalScrollBar();
    return bar->maximum() > bar->minimum();
}

bool ExplanationPane::ScrollKey(int key) {
    if (!ScrollBarShown()) return false;
    QScrollBar* bar = text_->verticalScrollBar();
    switch (key) {
        case Qt::Key_PageDown: {
            if (bar->value() >= bar->maximum()) return true;
            // The line standing at the lower edge becomes the top line.
            const QTextCursor atBottom = text_->cursorForPosition(QPoint(1, text_->viewport()->height() - 1));
            const int top = text_->cursorRect(atBottom).top();
            const int step = top > 0 ? top : std::max(kScrollUnit, text_->viewport()->height() - kPageOverlap);
            bar->setValue(std::min(bar->maximum(), bar->value() + step));
            return true;
        }
        case Qt::Key_PageUp:
            bar->setValue(
                std::max(0, bar->value() - std::max(kScrollUnit, text_->viewport()->height() - kPageOverlap)));
            return true;
        case Qt::Key_Down:
            bar->setValue(std::min(bar->maximum(), bar->value() + 2 * kScrollUnit));
            return true;
        case Qt::Key_Up:
            bar->setValue(std::max(0, bar->value() - 2 * kScrollUnit));
            return true;
        default:
            return false;
    }
}

bool ExplanationPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        return ScrollKey(static_cast<QKeyEvent*>(event)->key());
    }
    if (watched != text_->viewport()) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool overLink = IsGuidanceFieldHref(text_->anchorAt(mouse->position().toPoint()));
        text_->viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !text_->textCursor().hasSelection() &&
            IsGuidanceFieldHref(text_->anchorAt(mouse->position().toPoint()))) {
            Q_EMIT LinkClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace cindral
