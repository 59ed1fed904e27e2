#include "platform/forms/ShellOpen.h"

#include "platform/forms/AppState.h"
#include "platform/services/DocumentOpener.h"
#include "platform/services/MessageService.h"

#include <QDir>
#include <QFileInfo>

namespace cindral {
namespace {

// Which program could not be started; for a file the program wrote, where it is, and the way to
// its folder.
void SayNotOpened(DocumentOpener& opener, MessageService& messages, const QString& productName,
                  const QString& document) {
    QString text;
    if (document.contains(QLatin1String(".pdf"))) {
        text = QStringLiteral(
            "Unable to launch PDF viewer.\nNo program to open PDF files was found.\nInstall a PDF viewer to open the "
            "file.");
    } else if (document.contains(QLatin1String(".rtf"))) {
        text = QStringLiteral("Unable to launch Word Processor.");
    } else {
        text = QStringLiteral("Unable to launch Web Browser.");
    }
    const QFileInfo file(document);
    if (document.contains(QLatin1String("://")) || !file.isAbsolute()) {
        messages.Show(text, MessageIcon::None, productName);
        return;
    }
    MessageRequest request;
    request.Title = productName;
    request.Text = text + QStringLiteral("\n\nThe plan was saved as\n") +
                   QDir::toNativeSeparators(file.absoluteFilePath()) +
                   QStringLiteral("\n\nOpen the folder that holds it?");
    request.Buttons = MessageButtons::YesNo;
    request.DefaultButton = MessageAnswer::Yes;
    if (messages.Ask(request) != MessageAnswer::Yes) return;
    opener.Open(file.absolutePath(), [&messages, productName](bool opened) {
        if (!opened) messages.Show(QStringLiteral("Unable to launch File Manager."), MessageIcon::None, productName);
    });
}

}  // namespace

void ShellOpenDocument(AppState& state, DocumentOpener& opener, MessageService& messages, const QString& document,
                       std::function<void(bool opened)> done) {
    // The opener and the message service are the program's own and outlive the opener's answer.
    opener.Open(document, [&opener, &messages, productName = state.Env.ProductName, document,
                           done = std::move(done)](bool opened) {
        if (!opened) SayNotOpened(opener, messages, productName, document);
        if (done) done(opened);
    });
}

}  // namespace cindral
