#pragma once

#include <QLocale>
#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace cindral {

class MessageService;

// The masked number box of the question pages and the projection wizard: a one-line box whose
// control tag (SetControlTag) holds a number mask such as "#,###,###,##0". Typed digits are
// appended to the value and the text is written again through the mask, so that the
// separators move as digits are added; Backspace drops the last whole digit; other characters
// are ignored; focus selects the whole text. A box with an empty tag is a plain text box whose
// text is selected on focus.
//
// The box's maximum length is the mask's and one more; it is kept by the key handling, so that
// a longer text (pasted, or set by the program) reaches the Change event whole, where the
// clipboard's number is taken. A number with more digits than the mask has places is refused
// with a message box (through messages, or a QMessageBox over the box's window when none is
// given) and the box shows its last accepted value again.
//
// NumericBoxEvent handles one event of the box: eventName is "Change", "Click", "GotFocus" or
// "KeyPress" (compared regardless of case); key is the typed character's code for "KeyPress"
// (8 for Backspace) and 0 otherwise. It is set to 0 when the box used the key, which the
// caller must then drop.
void NumericBoxEvent(QLineEdit& box, const QString& eventName, int& key, const QLocale& locale = QLocale(),
                     MessageService* messages = nullptr);

// Makes a box a number box: its Change, Click, GotFocus and KeyPress events go to
// NumericBoxEvent from now on. The mask is read from the box's control tag at every event.
void AttachNumberBox(QLineEdit* box, const QLocale& locale = QLocale(), MessageService* messages = nullptr);

// A whole number (blanks around it allowed) when the text is one and it lies from low to high.
std::optional<int> WholeNumberIn(const QString& text, int low, int high);

// Refuses a number a box cannot take, as the binder's page range does: a message titled with
// the product name, "Invalid <what>. <range> should be from <low> to <high>.", and the box
// gets the focus with its text selected.
void RefuseNumber(QWidget& box, const QString& what, const QString& range, int low, int high, MessageService& messages);

}  // namespace cindral
