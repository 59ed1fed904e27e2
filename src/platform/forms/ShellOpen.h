#pragma once

#include "platform/services/DocumentOpener.h"

#include <QString>

namespace cindral {

struct AppState;
class MessageService;

// Opens a document with its program, or a web address in the user's browser. When that fails
// one message says so: "Unable to launch PDF viewer." for a document whose name holds ".pdf"
// (exactly so, in small letters), with a line saying that no program to open PDF files was
// found and that installing a PDF viewer lets the file open; "Unable to launch Word
// Processor." for ".rtf", else "Unable to launch Web Browser.". A program that started and
// then ended with an error (DocumentOpener's EndedWithError, told after the document was taken
// as opened) is said to have done so instead: "The PDF viewer (word processor, web browser)
// started and then ended with an error.", with no advice to install anything. For a file (an
// absolute path) either message goes on with where the file was saved and offers to open its
// folder. A file that is not there (DocumentOpener's Missing) is said not to exist, by its path. It returns at once; a
// message comes when the opener has answered, and `done` learns each answer.
void ShellOpenDocument(AppState& state, DocumentOpener& opener, MessageService& messages, const QString& document,
                       DocumentOpener::Done done = {});

}  // namespace cindral
