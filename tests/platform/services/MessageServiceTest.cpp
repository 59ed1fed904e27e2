/*
 * Tests how a `MessageRequest` settles its default button, and what `QtMessageService` puts on
 * screen. `PressOnNextBox` queues a zero-delay timer before `Ask` or `Show` is called. The timer
 * fires inside the box's modal event loop, records what the box shows, then presses a button. The
 * blocking call then returns with that button's answer.
 */
#include "platform/services/MessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// A default button not in the set is not used: with only `Ok` offered, a default of `No` yields
// `Ok`. With no default set, `YesNoCancel` yields `Yes`.
TEST(MessageDefaults, DefaultButtonMustBelongToTheSet) {
    MessageRequest request;
    request.Buttons = MessageButtons::YesNoCancel;
    EXPECT_EQ(DefaultAnswerOf(request), MessageAnswer::Yes);
    request.DefaultButton = MessageAnswer::No;
    EXPECT_EQ(DefaultAnswerOf(request), MessageAnswer::No);
    request.Buttons = MessageButtons::Ok;
    EXPECT_EQ(DefaultAnswerOf(request), MessageAnswer::Ok);
    EXPECT_EQ(MessageRequest{}.Title, QStringLiteral("Cindral"));
}

// What the box on screen looked like, read while it is open.
struct SeenBox {
    QString title;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    int buttons = 0;
    QString defaultButton;
};

// Presses the button with this text on the next message box that opens.
void PressOnNextBox(const QString& buttonText, SeenBox& seen) {
    // A zero-delay shot runs only once an event loop spins. Here that is the message box's own
    // loop, so the box is by then the active modal widget. `seen` is taken by reference; it stays
    // valid because the caller blocks in `Ask` or `Show` until the box closes.
    QTimer::singleShot(0, [buttonText, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.format = box->textFormat();
        seen.text = box->text();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* button : box->buttons()) {
            // Qt button texts can carry `&` mnemonic markers, so they are stripped before
            // comparing.
            if (button->text().remove(QLatin1Char('&')) == buttonText) {
                button->click();
                return;
            }
        }
        // When no button has the text, the box is rejected as Esc would reject it; the `"(none:
        // Esc)"` case relies on this.
        box->reject();
    });
}

TEST(QtMessageService, ShowsPlainTextAndReturnsTheButtonPressed) {
    QtMessageService service;

    MessageRequest request;
    request.Text = QStringLiteral("<b>Save changes to Budget ?</b>");
    request.Buttons = MessageButtons::YesNoCancel;
    request.Icon = MessageIcon::Question;
    request.DefaultButton = MessageAnswer::No;
    SeenBox seen;
    PressOnNextBox(QStringLiteral("No"), seen);
    EXPECT_EQ(service.Ask(request), MessageAnswer::No);
    EXPECT_EQ(seen.title, QStringLiteral("Cindral"));
    // Plain text format makes the markup in the request show literally instead of as bold.
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.text, request.Text);
    EXPECT_EQ(seen.buttons, 3);
    EXPECT_EQ(seen.defaultButton.remove(QLatin1Char('&')), QStringLiteral("No"));

    SeenBox cancelled;
    PressOnNextBox(QStringLiteral("(none: Esc)"), cancelled);
    // Closing the box without a button press answers `Cancel`.
    EXPECT_EQ(service.Ask(request), MessageAnswer::Cancel);

    SeenBox ok;
    PressOnNextBox(QStringLiteral("OK"), ok);
    // The title given to `Show` replaces the default one, and a plain notice gets a single OK
    // button.
    service.Show(QStringLiteral("Cannot open the plan file."), MessageIcon::Warning, QStringLiteral("Open"));
    EXPECT_EQ(ok.title, QStringLiteral("Open"));
    EXPECT_EQ(ok.buttons, 1);
}

}  // namespace
}  // namespace cindral
