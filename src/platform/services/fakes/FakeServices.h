#pragma once

#include "model/Clock.h"
#include "platform/services/Services.h"
#include "platform/services/fakes/FakeDocumentOpener.h"
#include "platform/services/fakes/FakeFileDialogService.h"
#include "platform/services/fakes/FakeMessageService.h"
#include "platform/services/fakes/FakePrintService.h"
#include "platform/services/fakes/FakeTempFolder.h"

namespace cindral {

// Every service as a recording fake, for a window under test:
//   FakeServices fakes;
//   SomeWindow window(fakes.View());
//   fakes.Messages.Script({MessageAnswer::Yes});
// Print jobs go to the PDF file Printing.OutputFile() inside the fake temp folder.
struct FakeServices {
    FakeMessageService Messages;
    FakeFileDialogService FileDialogs;
    FakeDocumentOpener Documents;
    FakeTempFolder Temp;
    FakePrintService Printing{Temp.FilePath(QStringLiteral("printed.pdf"))};
    FixedClock Today{CalendarDate{2025, 1, 15}};

    Services View() { return {Messages, FileDialogs, Documents, Printing, Temp, Today}; }
};

}  // namespace cindral
