/*
 * Keeps a QLineEdit's text in its number mask's format and lets digits in only at the end. Every
 * text change, except those the box writes itself, goes through MaskedBoxAfterChange, along with
 * any clipboard text. A key that yields a character goes through MaskedBoxKey instead. Focus-in
 * reformats the text and selects it all. All results reach the box through WriteBack, whose
 * writing_ flag stops OnChange from treating the box's own writes as edits. A hidden box, or one
 * with an empty mask, gets only the plain QLineEdit behaviour, apart from select-all on focus.
 */
#include "interview/shell/NumberBox.h"

#include "interview/shell/MaskedNumberText.h"
#include "interview/shell/ScopedFlag.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace cindral {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each edit, paste or setText raises textChanged, so OnChange sees every change.
    connect(this, &QLineEdit::textChanged, this, [this] { OnChange(); });
}

void NumberBox::SetMask(const QString& mask) {
    // A mask of only blanks counts as no mask.
    mask_ = mask.trimmed().isEmpty() ? QString() : mask;
    if (!mask_.isEmpty()) setMaxLength(MaskedBoxMaxLength(mask_.toStdString()));
}

void NumberBox::WriteBack(const QString& text) {
    // Equal text returns before setText, so no textChanged is raised.
    if (text == this->text()) return;
    ScopedFlag writing(writing_);
    setText(text);
}

void NumberBox::OnChange() {
    if (writing_ || isHidden() || mask_.isEmpty()) return;
    std::optional<std::string> clipboard;
    // A missing or empty clipboard passes nullopt rather than an empty string.
    if (const QClipboard* board = QGuiApplication::clipboard(); board != nullptr && !board->text().isEmpty()) {
        clipboard = board->text().toStdString();
    }
    WriteBack(QString::fromStdString(MaskedBoxAfterChange(text().toStdString(), mask_.toStdString(), clipboard)));
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (isHidden()) return;
    if (!mask_.isEmpty())
        WriteBack(QString::fromStdString(MaskedBoxReformat(text().toStdString(), mask_.toStdString())));
    selectAll();
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // QChar(8) is the Backspace character. Keys with Ctrl, Alt or Meta, such as Ctrl+V, go to
    // QLineEdit, and any paste is then reformatted by OnChange.
    const bool character = !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == QChar(8)) &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (mask_.isEmpty() || isHidden() || !character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The box never inserts a character itself: a digit or Backspace rewrites its number.
    const bool wholeSelected = hasSelectedText() && selectedText() == text();
    // The Backspace key is passed as 8 whatever text it carries; any other key passes its first
    // UTF-16 unit.
    const char32_t key = event->key() == Qt::Key_Backspace ? char32_t{8} : typed.at(0).unicode();
    if (const auto next = MaskedBoxKey(text().toStdString(), wholeSelected, key, mask_.toStdString())) {
        WriteBack(QString::fromStdString(*next));
    }
    // The key is consumed even when MaskedBoxKey returns nothing. The cursor always ends after the
    // last character.
    deselect();
    setCursorPosition(static_cast<int>(text().size()));
    event->accept();
}

void NumberBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // A click that leaves no selection moves the cursor back to the end, where typing happens.
    if (!mask_.isEmpty() && !isHidden() && !hasSelectedText()) setCursorPosition(static_cast<int>(text().size()));
}

}  // namespace cindral
