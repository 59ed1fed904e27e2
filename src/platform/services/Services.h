#pragma once

#include "model/Clock.h"
#include "platform/services/DocumentOpener.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrintService.h"
#include "platform/services/TempFolderService.h"

namespace cindral {

// The services a window may use, handed to it by whoever creates it. The shell owns the Qt
// implementations; tests own the recording fakes (platform/services/fakes/FakeServices.h).
struct Services {
    MessageService& Messages;
    FileDialogService& FileDialogs;
    DocumentOpener& Documents;
    PrintService& Printing;
    TempFolderService& Temp;
    const Clock& Today;
};

}  // namespace cindral
