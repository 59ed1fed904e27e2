#include "platform/forms/ShellOpen.h"

#include "platform/forms/AppState.h"
#include "platform/services/DocumentOpener.h"
#include "platform/services/MessageService.h"

#include <QDir>
#include <QFileInfo>

namespace cindral {
namespace {

// What the user is told of the program a document goes to: that it could not be started, or
// that it started and then ended with an error.
struct ProgramTexts {
    QString NotLaunched;
    QString EndedWithError;
};

ProgramTexts TextsFor(const QString& document) {
    if (document.contains(QLatin1String(".pdf"))) {
        return {QStringLiteral("Unable to launch PDF viewer.\nNo program to open PDF files was found.\nInstall a PDF "
                               "viewer to open the file."),
                QStringLiteral("The PDF viewer started and then ended with an error.")};
    }
    if (document.contains(QLatin1String(".rtf"))) {
        return {QStringLiteral("Unable to launch Word Processor."),
                QStringLiteral("The word processor started and then ended with an error.")};
    }
    return {QStringLiteral("Unable to launch Web Browser."),
            QStringLiteral("The web browser started and then ended with an error.")};
}

// What is said of a file or folder that is not there.
QString MissingText(const QString& kind, const QString& path) {
    return QStringLiteral("The %1 \"%2\" could not be opened: it does not exist.")
        .arg(kind, QDir::toNativeSeparators(path));
}

// Says what became of the document; for a file the program wrote, where it is, and the way to
// its folder.
void Say(DocumentOpener& opener, MessageService& messages, const QString& productName, const QString& document,
         const QString& text) {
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
    opener.Open(file.absolutePath(), [&messages, productName, folder = file.absolutePath()](OpenAnswer answer) {
        if (answer == OpenAnswer::Missing) {
            messages.Show(MissingText(QStringLiteral("folder"), folder), MessageIcon::None, productName);
        } else if (answer == OpenAnswer::NotOpened) {
            messages.Show(QStringLiteral("Unable to launch File Manager."), MessageIcon::None, productName);
        } else if (answer == OpenAnswer::EndedWithError) {
            messages.Show(QStringLiteral("The file manager started and then ended with an error."), MessageIcon::None,
                          productName);
        }
    });
}

}  // namespace

void ShellOpenDocument(AppState& state, DocumentOpener& opener, MessageService& messages, const QString& document,
                       DocumentOpener::Done done) {
    // The opener and the message service are the program's own and outlive the opener's answer.
    opener.Open(document, [&opener, &messages, productName = state.Env.ProductName, document,
                           done = std::move(done)](OpenAnswer answer) {
        const QFileInfo file(document);
        if (answer == OpenAnswer::Missing && !document.contains(QLatin1String("://")) && file.isAbsolute()) {
            messages.Show(MissingText(QStringLiteral("file"), file.absoluteFilePath()), MessageIcon::None, productName);
        } else if (answer != OpenAnswer::Opened) {
            const ProgramTexts texts = TextsFor(document);
            Say(opener, messages, productName, document,
                answer == OpenAnswer::EndedWithError ? texts.EndedWithError : texts.NotLaunched);
        }
        if (done) done(answer);
    });
}

}  // namespace cindral
