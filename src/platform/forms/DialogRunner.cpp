/*
 * Makes F1 open help inside a modal dialog. InstallHelpKey creates a HelpKey event filter owned by
 * the dialog, and the filter calls the given function on each plain F1 press that reaches the
 * dialog.
 */
#include "platform/forms/DialogRunner.h"

#include <QEvent>
#include <QKeyEvent>

namespace cindral {

namespace {

class HelpKey final : public QObject {
public:
    HelpKey(QDialog& dialog, std::function<void()> openHelp) : QObject(&dialog), open_(std::move(openHelp)) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            open_();
            // Returning true consumes the key, so the dialog never sees F1 itself.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> open_;
};

}  // namespace

void InstallHelpKey(QDialog& dialog, std::function<void()> openHelp) {
    new HelpKey(dialog, std::move(openHelp));
}

}  // namespace cindral
