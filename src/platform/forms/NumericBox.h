#pragma once

#include <QLocale>
#include <QString>

class QLineEdit;

namespace cindral {

// The masked number box of the question pages and the projection wizard: a one-line box whose
// control tag (SetControlTag) holds a number mask such as "#,###,###,##0". Typed digits are
// appended to the value and the text is written again through the mask, so that the
// separators move as digits are added; Backspace drops the last whole digit; other characters
// are ignored; focus selects the whole text. A box with an empty tag is a plain text box whose
// text is selected on focus.
//
// NumericBoxEvent handles one event of the box: eventName is "Change", "Click", "GotFocus" or
// "KeyPress" (compared regardless of case); key is the typed character's code for "KeyPress"
// (8 for Backspace) and 0 otherwise. It is set to 0 when the box used the key, which the
// caller must then drop.
void NumericBoxEvent(QLineEdit& box, const QString& eventName, int& key, const QLocale& locale = QLocale());

// Makes a box a number box: its Change, Click, GotFocus and KeyPress events go to
// NumericBoxEvent from now on. The mask is read from the box's control tag at every event.
void AttachNumberBox(QLineEdit* box, const QLocale& locale = QLocale());

}  // namespace cindral
