#include "platform/forms/ShellOpen.h"

#include "platform/forms/AppState.h"
#include "platform/services/DocumentOpener.h"
#include "platform/services/MessageService.h"

#include <QDir>
#include <QFileInfo>

namespace cindral {

bool ShellOpenDocument(AppState& state, DocumentOpener& opener, MessageService& messages, const QString& document) {
    if (opener.Open(document)) return true;
    QString text;
    if (document.contains(QLatin1String(".pdf"))) {
        text = QStringLiteral("Unable to launch PDF viewer.\nA PDF viewer from the system's packages opens the file.");
    } else if (document.contains(QLatin1String(".rtf"))) {
        text = QStringLiteral("Unable to launch Word Processor.");
    } else {
        text = QStringLiteral("Unable to launch Web Browser.");
    }
    const QFileInfo file(document);
    if (document.contains(QLatin1String("://")) || !file.isAbsolute()) {
        messages.Show(text, MessageIcon::None, state.Env.ProductName);
        return false;
    }
    // A file the program wrote: where it is, and the way to its folder.
    MessageRequest request;
    request.Title = state.Env.ProductName;
    request.Text = text + QStringLiteral("\n\nThe plan was saved as\n") +
                   QDir::toNativeSeparators(file.absoluteFilePath()) +
                   QStringLiteral("\n\nOpen the folder that holds it?");
    request.Buttons = MessageButtons::YesNo;
    request.DefaultButton = MessageAnswer::Yes;
    if (messages.Ask(request) == MessageAnswer::Yes && !opener.Open(file.absolutePath())) {
        messages.Show(QStringLiteral("Unable to launch File Manager."), MessageIcon::None, state.Env.ProductName);
    }
    return false;
}

}  // namespace cindral
