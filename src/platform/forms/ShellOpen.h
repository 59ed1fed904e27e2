#pragma once

#include <QString>

#include <functional>

namespace cindral {

struct AppState;
class DocumentOpener;
class MessageService;

// Opens a document with its program, or a web address in the user's browser. When that fails
// one message says so: "Unable to launch PDF viewer." for a document whose name holds ".pdf"
// (exactly so, in small letters), with a line saying that no program to open PDF files was
// found and that installing a PDF viewer lets the file open; "Unable to launch Word
// Processor." for ".rtf", else "Unable to launch Web Browser.". For a file (an absolute path)
// the message goes on with where the file was saved and offers to open its folder. It returns at
// once; the message comes when the opener has answered, and `done` then learns whether the
// document opened. An opener taken as opened while still running that fails later brings the
// message then, once, and `done` learns of it too (DocumentOpener::Open).
void ShellOpenDocument(AppState& state, DocumentOpener& opener, MessageService& messages, const QString& document,
                       std::function<void(bool opened)> done = {});

}  // namespace cindral
