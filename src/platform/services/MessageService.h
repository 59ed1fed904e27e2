#pragma once

#include "platform/services/ProductName.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace cindral {

enum class MessageIcon { None, Information, Question, Warning, Critical };

// The button sets a message box can offer.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// The button the user chose. Cancel also stands for Esc and the window's close box where the
// box has a Cancel button.
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// One message box. The text is always shown as plain text: markup in it is never interpreted.
struct MessageRequest {
    QString Title = ProductName();
    QString Text;
    MessageButtons Buttons = MessageButtons::Ok;
    MessageIcon Icon = MessageIcon::None;
    // The button that Enter presses; the first button of the set when empty.
    std::optional<MessageAnswer> DefaultButton;
    // Sound the system beep before the box appears.
    bool Beep = false;
};

// Modal message boxes.
class MessageService {
public:
    virtual ~MessageService() = default;

    // Shows the box and returns the button chosen.
    virtual MessageAnswer Ask(const MessageRequest& request) = 0;

    // A box with only an OK button, titled with the product name unless a title is given.
    void Show(const QString& text, MessageIcon icon = MessageIcon::None, const QString& title = ProductName(),
              bool beep = false);
};

// The answers a button set offers, in the order the buttons stand; the first is the default
// when a request names none (or names one the set does not have).
MessageAnswer DefaultAnswerOf(const MessageRequest& request);

// QMessageBox, modal over the parent window given (or the active window when there is none).
class QtMessageService final : public MessageService {
public:
    explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParentWindow(QWidget* parent) { parent_ = parent; }

    MessageAnswer Ask(const MessageRequest& request) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace cindral
