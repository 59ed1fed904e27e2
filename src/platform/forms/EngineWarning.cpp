/*
 * Turns an engine message into a beeping warning box, asked through the message service.
 */
#include "platform/forms/EngineWarning.h"

namespace cindral {

void ShowEngineWarning(MessageService& messages, const EngineMessage& message) {
    MessageRequest warning;
    warning.Title = QString::fromStdString(message.Title);
    // Windows line ends become single newlines for display.
    warning.Text = QString::fromStdString(message.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    warning.Icon = MessageIcon::Warning;
    warning.Beep = true;
    messages.Ask(warning);
}

}  // namespace cindral
