/*
 * Tests the scriptable fakes gathered in FakeServices. Each test reaches a service through the
 * interface that `View()` returns, as production code would. It scripts or inspects the same
 * service through the matching public member of `fakes`. So each test sets answers on the fake
 * first, calls the interface, then checks the answers and the fake's record of what was asked.
 */
#include "platform/services/fakes/FakeServices.h"

#include <QFile>

#include <vector>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Scripted answers are used up in order. After that, `Ask` falls back to the request's default
// button, and a responder set later decides the answers.
TEST(FakeMessages, AnswersFromTheScriptThenTheDefaultButton) {
    FakeServices fakes;
    MessageService& messages = fakes.View().Messages;
    // The script holds one answer, so only the first `Ask` gets `Cancel`.
    fakes.Messages.Script({MessageAnswer::Cancel});
    MessageRequest request;
    request.Text = QStringLiteral("Save changes to Budget ?");
    request.Buttons = MessageButtons::YesNoCancel;
    request.DefaultButton = MessageAnswer::No;
    EXPECT_EQ(messages.Ask(request), MessageAnswer::Cancel);
    // The script is now empty, so the fake answers with `request.DefaultButton`, which is `No`.
    EXPECT_EQ(messages.Ask(request), MessageAnswer::No);
    messages.Show(QStringLiteral("Done."), MessageIcon::Information);
    // Both `Ask` calls and the `Show` are recorded, giving 3. `Show` was given no title, so the
    // request's default title is recorded.
    ASSERT_EQ(fakes.Messages.Count(), 3);
    EXPECT_EQ(fakes.Messages.Last().Text, QStringLiteral("Done."));
    EXPECT_EQ(fakes.Messages.Last().Title, QStringLiteral("Cindral"));
    // The responder answers `Yes` even though the request's default is `No`.
    fakes.Messages.SetResponder([](const MessageRequest&) { return MessageAnswer::Yes; });
    EXPECT_EQ(messages.Ask(request), MessageAnswer::Yes);
}

// The fake completes scripted paths as `CompleteChosenPath` does. `"/plans/Budget"` gains
// `".bp1"`. `"/plans/Budget.doc"` keeps its own extension but is flagged as differing. Both an
// explicit cancel and a run with nothing scripted come back not accepted.
TEST(FakeFileDialogs, CompleteScriptedPathsAndCancelWhenUnscripted) {
    FakeServices fakes;
    FileDialogService& dialogs = fakes.View().FileDialogs;
    FileDialogRequest request;
    request.Mode = FileDialogMode::Save;
    request.Title = QStringLiteral("Save As...");
    request.DefaultExtension = QStringLiteral("bp1");
    fakes.FileDialogs.ScriptPath(QStringLiteral("/plans/Budget"));
    fakes.FileDialogs.ScriptPath(QStringLiteral("/plans/Budget.doc"));
    fakes.FileDialogs.ScriptCancel();

    const FileDialogResult first = dialogs.Run(request);
    EXPECT_EQ(first.Path, QStringLiteral("/plans/Budget.bp1"));
    EXPECT_FALSE(first.ExtensionDiffers);
    EXPECT_TRUE(dialogs.Run(request).ExtensionDiffers);
    EXPECT_FALSE(dialogs.Run(request).Accepted);
    EXPECT_FALSE(dialogs.Run(request).Accepted);
    // Every run is counted, including the cancelled one and the unscripted one.
    EXPECT_EQ(fakes.FileDialogs.Count(), 4);
    EXPECT_EQ(fakes.FileDialogs.Last().Title, QStringLiteral("Save As..."));
}

TEST(FakeDocuments, RecordsAndFailsOnRequest) {
    FakeServices fakes;
    // `Script` takes either a bool or an `OpenAnswer`; `false` stands for `NotOpened`.
    fakes.Documents.Script({false});
    fakes.Documents.Script({OpenAnswer::EndedWithError});
    std::vector<OpenAnswer> answers;
    // The first document takes the `false`. The second takes `EndedWithError`, which reaches the
    // callback after an `Opened`. The third is unscripted and simply opens. That gives four
    // answers for three documents.
    for (const char* document : {"/tmp/Plan.pdf", "/tmp/Plan.rtf", "https://example.com"}) {
        fakes.View().Documents.Open(QString::fromLatin1(document),
                                    [&answers](OpenAnswer answer) { answers.push_back(answer); });
    }
    EXPECT_EQ(answers, (std::vector<OpenAnswer>{OpenAnswer::NotOpened, OpenAnswer::Opened, OpenAnswer::EndedWithError,
                                                OpenAnswer::Opened}));
    // Every requested document is recorded, even the one whose open was refused.
    EXPECT_EQ(fakes.Documents.Opened(), (QStringList{QStringLiteral("/tmp/Plan.pdf"), QStringLiteral("/tmp/Plan.rtf"),
                                                     QStringLiteral("https://example.com")}));
}

// The first installed printer is current at the start. `SelectPrinter` needs both the name and the
// port to match, and a failed select keeps the last good choice. The call log holds only the
// changing calls, failed ones included, and no getters.
TEST(FakePrinting, ListsScriptedPrintersAndRecordsSettings) {
    FakeServices fakes;
    PrintService& printing = fakes.View().Printing;
    const PrinterDescription office{QStringLiteral("Office"), QStringLiteral("LPT1:"), QStringLiteral("PCL")};
    const PrinterDescription colour{QStringLiteral("Colour"), QStringLiteral("USB001"), QStringLiteral("PS")};
    fakes.Printing.SetInstalledPrinters({office, colour});
    EXPECT_EQ(printing.CurrentPrinter(), office);
    EXPECT_TRUE(printing.SelectPrinter(QStringLiteral("Colour"), QStringLiteral("USB001")));
    EXPECT_FALSE(printing.SelectPrinter(QStringLiteral("Colour"), QStringLiteral("LPT2:")));
    EXPECT_EQ(printing.CurrentPrinter(), colour);

    // With orientation refused, `SetOrientation` fails and the page stays `Portrait`.
    fakes.Printing.SetRefuseOrientation(true);
    EXPECT_FALSE(printing.SetOrientation(PageOrientation::Landscape));
    EXPECT_EQ(printing.Orientation(), PageOrientation::Portrait);
    // Only the first `ChoosePrinter` is scripted to fail; the unscripted second one succeeds.
    fakes.Printing.ScriptChoosePrinter({false});
    EXPECT_FALSE(printing.ChoosePrinter(nullptr));
    EXPECT_TRUE(printing.ChoosePrinter(nullptr));
    printing.SetCopies(3);
    EXPECT_EQ(
        fakes.Printing.Calls(),
        (QStringList{QStringLiteral("SelectPrinter(Colour, USB001)"), QStringLiteral("SelectPrinter(Colour, LPT2:)"),
                     QStringLiteral("SetOrientation(Landscape)"), QStringLiteral("ChoosePrinter"),
                     QStringLiteral("ChoosePrinter"), QStringLiteral("SetCopies(3)")}));
}

// `FilePath` names a file inside the fake's own temporary folder. `DeleteTempFiles` removes what
// was written there and counts each call. The fake date is fixed, so `Today` gives a known year.
TEST(FakeTemp, DeletesItsFilesAndCounts) {
    FakeServices fakes;
    TempFolderService& temp = fakes.View().Temp;
    QFile file(temp.FilePath(QStringLiteral("RPTable.RTF")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    temp.DeleteTempFiles();
    EXPECT_FALSE(QFile::exists(temp.FilePath(QStringLiteral("RPTable.RTF"))));
    EXPECT_EQ(fakes.Temp.DeleteCount(), 1);
    EXPECT_EQ(fakes.View().Today.Today().Year, 2025);
}

}  // namespace
}  // namespace cindral
