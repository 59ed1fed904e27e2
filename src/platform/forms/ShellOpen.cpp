#include "platform/forms/ShellOpen.h"

#include "platform/forms/AppState.h"
#include "platform/services/DocumentOpener.h"
#include "platform/services/MessageService.h"

namespace cindral {

bool ShellOpenDocument(AppState& state, DocumentOpener& opener, MessageService& messages, const QString& document) {
    if (opener.Open(document)) return true;
    if (document.contains(QLatin1String(".pdf"))) {
        messages.Show(QStringLiteral("Unable to launch PDF viewer."), MessageIcon::None, state.Env.ProductName);
        state.Session.PdfViewerMissing = true;
    } else if (document.contains(QLatin1String(".rtf"))) {
        messages.Show(QStringLiteral("Unable to launch Word Processor."), MessageIcon::None, state.Env.ProductName);
    } else {
        messages.Show(QStringLiteral("Unable to launch Web Browser."), MessageIcon::None, state.Env.ProductName);
    }
    return false;
}

}  // namespace cindral
