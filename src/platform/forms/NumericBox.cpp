#include "platform/forms/NumericBox.h"

#include "platform/forms/ChildWindow.h"
#include "platform/forms/NumberFormat.h"
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QVariant>

#include <cmath>

namespace cindral {

namespace {

constexpr int kBackspace = 8;
// The line edit itself limits nothing in a masked box: longer text has to reach OnChange.
constexpr int kUnlimited = 32767;
const char* const kAcceptedText = "cindralNumberBoxText";

QString Mask(const QLineEdit& box) {
    return ControlTag(&box).trimmed();
}

// The box's maximum length: the mask and one more character.
int BoxLength(const QString& mask) {
    return static_cast<int>(mask.size()) + 1;
}

void LiftLengthLimit(QLineEdit& box) {
    // Setting the length drops the selection: only when it changes.
    if (box.maxLength() != kUnlimited) box.setMaxLength(kUnlimited);
}

void MoveCaretToEnd(QLineEdit& box) {
    box.deselect();
    box.setCursorPosition(static_cast<int>(box.text().size()));
}

void Refuse(QLineEdit& box, const QString& mask, const QLocale& locale, MessageService* messages) {
    const QVariant accepted = box.property(kAcceptedText);
    box.setText(accepted.isValid() ? accepted.toString() : FormatNumber(0.0, mask, locale));
    box.selectAll();
    const QString text = QStringLiteral("The number is too large for this box: it holds at most %1 digits.")
                             .arg(mask.count(QLatin1Char('#')) + mask.count(QLatin1Char('0')));
    if (messages != nullptr) {
        messages->Show(text, MessageIcon::Warning);
    } else {
        QtMessageService(box.window()).Show(text, MessageIcon::Warning);
    }
}

void OnChange(QLineEdit& box, const QString& mask, const QLocale& locale, MessageService* messages) {
    double value = 0.0;
    if (box.text().size() > BoxLength(mask)) {
        // Text set from outside the box: take the clipboard's text when there is one.
        const QString clip = QApplication::clipboard()->text();
        if (!clip.isEmpty()) value = ReadBoxNumber(clip, locale);
    } else {
        value = ReadBoxNumber(box.text(), locale);
    }
    const QString formatted = FormatNumber(value, mask, locale);
    // A number with more digits than the mask has places is not cut to fit: it is refused.
    if (formatted.size() > mask.size()) {
        Refuse(box, mask, locale, messages);
        return;
    }
    box.setProperty(kAcceptedText, formatted);
    box.setText(formatted);
    box.selectAll();
}

void OnKeyPress(QLineEdit& box, const QString& mask, int& key, const QLocale& locale) {
    QString s = box.text();
    if (key >= '0' && key <= '9') {
        if (box.hasSelectedText() && box.selectedText() == s) s.clear();
        if (s.size() < BoxLength(mask) - 1) {
            s += QChar(key);
            box.setText(FormatNumber(ReadBoxNumber(s, locale), mask, locale));
        }
    } else if (key == kBackspace) {
        bool ok = false;
        const double v = ReadBoxNumber(s, locale, &ok);
        if (ok && !s.isEmpty()) {
            const double whole = std::nearbyint(v);
            box.setText(FormatNumber(std::trunc(whole / 10), mask, locale));
        }
    }
    MoveCaretToEnd(box);
    key = 0;
}

// Passes a box's events to NumericBoxEvent.
class NumberBoxFilter : public QObject {
public:
    NumberBoxFilter(QLineEdit* box, QLocale locale, MessageService* messages)
        : QObject(box), box_(box), locale_(std::move(locale)), messages_(messages) {
        QObject::connect(box, &QLineEdit::textChanged, this, [this] {
            int key = 0;
            NumericBoxEvent(*box_, QStringLiteral("Change"), key, locale_, messages_);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // While the box is being destroyed its line edit part is gone already, and the hide and
        // focus events of ~QWidget that still arrive are left alone.
        if (watched != box_ || qobject_cast<QLineEdit*>(watched) == nullptr) return false;
        // Whatever length the page gave the box, a paste or a text set while it shows reaches
        // the Change event whole.
        if (!Mask(*box_).isEmpty()) LiftLengthLimit(*box_);
        switch (event->type()) {
            case QEvent::Show:
                box_->setProperty(kAcceptedText, box_->text());
                return false;
            case QEvent::FocusIn: {
                // After the mouse press that gave the focus has placed the caret.
                QTimer::singleShot(0, box_, [box = box_, locale = locale_] {
                    if (!box->hasFocus()) return;
                    int key = 0;
                    NumericBoxEvent(*box, QStringLiteral("GotFocus"), key, locale);
                });
                return false;
            }
            case QEvent::MouseButtonRelease: {
                int key = 0;
                NumericBoxEvent(*box_, QStringLiteral("Click"), key, locale_);
                return false;
            }
            case QEvent::KeyPress: {
                auto* keyEvent = static_cast<QKeyEvent*>(event);
                if (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
                int key = 0;
                if (keyEvent->key() == Qt::Key_Backspace) {
                    key = kBackspace;
                } else if (!keyEvent->text().isEmpty() && keyEvent->text()[0].isPrint()) {
                    key = keyEvent->text()[0].unicode();
                } else {
                    return false;  // navigation, Enter, Delete and the like keep their usual effect
                }
                NumericBoxEvent(*box_, QStringLiteral("KeyPress"), key, locale_, messages_);
                return key == 0;
            }
            default:
                return false;
        }
    }

private:
    QLineEdit* box_;
    QLocale locale_;
    MessageService* messages_;
};

}  // namespace

void NumericBoxEvent(QLineEdit& box, const QString& eventName, int& key, const QLocale& locale,
                     MessageService* messages) {
    if (box.isHidden()) return;
    const QString mask = Mask(box);
    const QString event = eventName.toUpper();
    if (mask.isEmpty()) {
        if (event == QLatin1String("GOTFOCUS")) box.selectAll();
        return;
    }
    LiftLengthLimit(box);
    box.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (event == QLatin1String("CHANGE")) {
        OnChange(box, mask, locale, messages);
    } else if (event == QLatin1String("CLICK")) {
        if (!box.hasSelectedText()) MoveCaretToEnd(box);
    } else if (event == QLatin1String("KEYPRESS")) {
        OnKeyPress(box, mask, key, locale);
    } else if (event == QLatin1String("GOTFOCUS")) {
        box.setText(FormatNumber(ReadBoxNumber(box.text(), locale), mask, locale));
        box.selectAll();
    }
}

void AttachNumberBox(QLineEdit* box, const QLocale& locale, MessageService* messages) {
    if (box == nullptr) return;
    box->installEventFilter(new NumberBoxFilter(box, locale, messages));
}

std::optional<int> WholeNumberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

void RefuseNumber(QWidget& box, const QString& what, const QString& range, int low, int high,
                  MessageService& messages) {
    messages.Show(QStringLiteral("Invalid %1. %2 should be from %3 to %4.").arg(what, range).arg(low).arg(high),
                  MessageIcon::Warning);
    box.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&box)) edit->selectAll();
}

}  // namespace cindral
