/*
 * Maps a platform-neutral message request onto a QMessageBox. AnswersOf lists what a button set
 * offers, in button order, and the ToQt overloads translate answers and icons into Qt's enums.
 * DefaultAnswerOf picks the Enter button from that list. QtMessageService::Ask builds the box with
 * one button per answer, sets the default and Esc buttons, and runs the box modally. It then maps
 * the clicked button back to an answer. Show wraps text, icon, title and beep into a request that
 * keeps the OK-only button set.
 */
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QMessageBox>

#include <vector>

namespace cindral {

namespace {

std::vector<MessageAnswer> AnswersOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return {MessageAnswer::Ok};
        case MessageButtons::OkCancel:
            return {MessageAnswer::Ok, MessageAnswer::Cancel};
        case MessageButtons::YesNo:
            return {MessageAnswer::Yes, MessageAnswer::No};
        case MessageButtons::YesNoCancel:
            return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
        case MessageButtons::RetryCancel:
            return {MessageAnswer::Retry, MessageAnswer::Cancel};
        case MessageButtons::AbortRetryIgnore:
            return {MessageAnswer::Abort, MessageAnswer::Retry, MessageAnswer::Ignore};
    }
    // Reached only for a value outside the enum; it falls back to a lone OK.
    return {MessageAnswer::Ok};
}

QMessageBox::StandardButton ToQt(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Ok:
            return QMessageBox::Ok;
        case MessageAnswer::Cancel:
            return QMessageBox::Cancel;
        case MessageAnswer::Yes:
            return QMessageBox::Yes;
        case MessageAnswer::No:
            return QMessageBox::No;
        case MessageAnswer::Retry:
            return QMessageBox::Retry;
        case MessageAnswer::Abort:
            return QMessageBox::Abort;
        case MessageAnswer::Ignore:
            return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None:
            return QMessageBox::NoIcon;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void MessageService::Show(const QString& text, MessageIcon icon, const QString& title, bool beep) {
    MessageRequest request;
    request.Title = title;
    request.Text = text;
    request.Icon = icon;
    request.Beep = beep;
    Ask(request);
}

// The offered answers are searched, so a DefaultButton the set lacks falls back to the first
// answer. For example, Yes asked of OkCancel gives Ok.
MessageAnswer DefaultAnswerOf(const MessageRequest& request) {
    const auto answers = AnswersOf(request.Buttons);
    if (request.DefaultButton) {
        for (MessageAnswer answer : answers) {
            if (answer == *request.DefaultButton) return answer;
        }
    }
    return answers.front();
}

MessageAnswer QtMessageService::Ask(const MessageRequest& request) {
    if (request.Beep) QApplication::beep();
    // QPointer becomes null once the given parent is destroyed, so a deleted parent falls back to
    // the active window instead of dangling.
    QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
    QMessageBox box(parent);
    box.setWindowTitle(request.Title);
    box.setTextFormat(Qt::PlainText);
    box.setText(request.Text);
    box.setIcon(ToQt(request.Icon));
    const auto answers = AnswersOf(request.Buttons);
    for (MessageAnswer answer : answers) box.addButton(ToQt(answer));
    box.setDefaultButton(ToQt(DefaultAnswerOf(request)));
    // Esc answers Cancel where there is one; a box with only OK closes with OK.
    for (MessageAnswer answer : answers) {
        if (answer == MessageAnswer::Cancel || answers.size() == 1) box.setEscapeButton(ToQt(answer));
    }
    box.exec();
    // When the box is closed without pressing a button, the loop below finds no match.
    const auto* clicked = box.clickedButton();
    for (MessageAnswer answer : answers) {
        if (clicked == box.button(ToQt(answer))) return answer;
    }
    // With no listed button pressed, a one-button box reports its only answer and any other box
    // reports Cancel. That includes sets without a Cancel button, such as YesNo.
    return answers.size() == 1 ? answers.front() : MessageAnswer::Cancel;
}

}  // namespace cindral
