#include "platform/forms/AppState.h"
#include "platform/forms/ShellOpen.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/services/DocumentOpener.h"
#include "platform/services/fakes/FakeDocumentOpener.h"
#include "platform/services/fakes/FakeMessageService.h"
#include "platform/services/fakes/FakePrintService.h"
#include "platform/services/fakes/FakeTempFolder.h"
#include "support/DesktopOpenerStandIn.h"
#include "support/WindowTesting.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::ScopedDefaultLocale;

// The expectations fit 15 twips to a standard pixel: at 12 twips per pixel, 100 × 15 / 12 = 125
// display pixels, and 900 twips / 15 = 60 design pixels; a default TwipsPerPixel leaves 100
// unchanged.
TEST(Scale, ConvertsStandardPixelsToThisDisplay) {
    const TwipsPerPixel large{12.0, 12.0};
    EXPECT_DOUBLE_EQ(VerticalScale(100, large), 125);
    EXPECT_DOUBLE_EQ(HorizontalScale(100, large), 125);
    EXPECT_DOUBLE_EQ(VerticalScale(100, TwipsPerPixel{}), 100);
    EXPECT_EQ(DesignPixels(900), 60);
}

// Each case is one planes/bits pair and the count expected for it; 24 and 32 bits both give
// 16700000, and a single bit gives 0.
TEST(DisplayColors, ByPlanesAndBitsPerPixel) {
    const struct {
        int planes, bits;
        long colors;
    } cases[] = {{1, 4, 16},        {1, 8, 256}, {1, 16, 65536}, {1, 24, 16700000},
                 {1, 32, 16700000}, {1, 1, 0},   {4, 4, 65536},  {2, 8, 1}};
    for (const auto& c : cases) EXPECT_EQ(DisplayColorsFor(c.planes, c.bits), c.colors) << c.planes << "x" << c.bits;
}

// The last month is the one before the starting month, in the next year unless the start is
// January: March 2025 with period 1 ends February 2026, and with period 3 ends February 2028.
// Period 4 lists three year ends instead, 2026 to 2028 for March 2025 but 2024 to 2026 for January
// 2024. With noYearViews set the caption names the starting month and year for any period.
TEST(FormatDateRange, NamesTheLastMonthOfEachForecastYear) {
    const struct {
        int period, month, year;
        bool noYearViews;
        const char* expected;
    } cases[] = {
        {1, 3, 2025, false, "For year ending February 2026"},
        {3, 3, 2025, false, "For year ending February 2028"},
        {4, 3, 2025, false, "For years ending February - 2026, 2027, 2028"},
        {4, 1, 2024, false, "For years ending December - 2024, 2025, 2026"},
        {4, 12, 2023, false, "For years ending November - 2024, 2025, 2026"},
        {2, 3, 2025, true, "For year beginning March 2025"},
        {4, 3, 2025, true, "For year beginning March 2025"},
    };
    // The month names are the plan's English ones on every desktop.
    for (const QLocale& desktop :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::French, QLocale::France)}) {
        // Each desktop locale is held as the default for one pass over the cases, so the English
        // month names are checked under German and French settings too.
        const ScopedDefaultLocale settings(desktop);
        for (const auto& c : cases) {
            EXPECT_EQ(FormatDateRange(c.period, c.month, c.year, c.noYearViews), QString::fromLatin1(c.expected))
                << desktop.name().toStdString();
        }
    }
}

// Option 0 follows the best fit (1 portrait, 2 landscape), 2 forces portrait, 3 forces landscape
// and 1 leaves the printer as it was.
TEST(Printer, OrientationFollowsTheOption) {
    const struct {
        int option, bestFit;
        PageOrientation expected;
    } cases[] = {{0, 1, PageOrientation::Portrait},
                 {0, 2, PageOrientation::Landscape},
                 {2, 2, PageOrientation::Portrait},
                 {3, 1, PageOrientation::Landscape},
                 {1, 2, PageOrientation::Landscape}};  // the printer's own: left as it was
    for (const auto& c : cases) {
        AppState state;
        FakeTempFolder temp;
        FakePrintService printer(temp.FilePath("out.pdf"));
        // The printer starts in landscape, so the option-1 case, which must not touch it, expects
        // landscape; a fresh state and printer per case keep one case's orientation from carrying
        // into the next.
        printer.SetOrientation(PageOrientation::Landscape);
        state.Opts.PrintOrientation = c.option;
        ApplyPrinterOrientation(state, c.bestFit, printer);
        EXPECT_EQ(printer.Orientation(), c.expected) << c.option << "/" << c.bestFit;
    }
}

// What the folder part of a message reads for a file the program wrote.
QString SavedAs(const QString& path) {
    // The two leading line breaks leave a blank line after the failure sentence, and the path sits
    // on a line of its own.
    return QStringLiteral("\n\nThe plan was saved as\n%1\n\nOpen the folder that holds it?").arg(path);
}

// Every document is tried with both failures and both replies. A .pdf is blamed on the PDF viewer
// with advice to install one, the upper-case PLAN.PDF and the web address on the web browser, and
// a .rtf on the word processor. Only local files get the Yes/No folder offer; the address gets a
// bare Ok.
TEST(ShellOpenDocument, SaysWhichProgramFailedAndWhereTheFileIs) {
    const QString noPdfViewer = QStringLiteral(
        "Unable to launch PDF viewer.\nNo program to open PDF files was found.\nInstall a PDF viewer to open the "
        "file.");
    const struct {
        const char* document;
        // When the program could not be started, and when it started and then ended with an error.
        QString notLaunched, endedWithError;
        bool asksForFolder;
    } cases[] = {
        {"/home/u/Plan.pdf", noPdfViewer + SavedAs("/home/u/Plan.pdf"),
         "The PDF viewer started and then ended with an error." + SavedAs("/home/u/Plan.pdf"), true},
        {"/home/u/PLAN.PDF", "Unable to launch Web Browser." + SavedAs("/home/u/PLAN.PDF"),
         "The web browser started and then ended with an error." + SavedAs("/home/u/PLAN.PDF"), true},
        {"/home/u/Plan.rtf", "Unable to launch Word Processor." + SavedAs("/home/u/Plan.rtf"),
         "The word processor started and then ended with an error." + SavedAs("/home/u/Plan.rtf"), true},
        {"https://www.example.org/", "Unable to launch Web Browser.",
         "The web browser started and then ended with an error.", false},
    };
    for (const auto& c : cases) {
        for (const OpenAnswer failure : {OpenAnswer::NotOpened, OpenAnswer::EndedWithError}) {
            for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
                AppState state;
                FakeDocumentOpener opener;
                FakeMessageService messages;
                // The one scripted answer is for the document; the folder opening after a Yes is
                // not scripted, and only one message is expected either way.
                opener.Script({failure});
                messages.Script({answer});
                QList<OpenAnswer> answers;
                ShellOpenDocument(state, opener, messages, QString::fromLatin1(c.document),
                                  [&answers](OpenAnswer given) { answers.append(given); });
                // A failure after the program started reaches the callback twice, first as Opened
                // and then as the failure; a failure to start reaches it once.
                const bool late = failure == OpenAnswer::EndedWithError;
                const QList<OpenAnswer> expectedAnswers =
                    late ? QList<OpenAnswer>{OpenAnswer::Opened, failure} : QList<OpenAnswer>{failure};
                EXPECT_EQ(answers, expectedAnswers);
                // ASSERT ends this case before Last() is read when no message, or more than one,
                // was shown.
                ASSERT_EQ(messages.Count(), 1);
                EXPECT_EQ(messages.Last().Text, late ? c.endedWithError : c.notLaunched);
                EXPECT_EQ(messages.Last().Title, "Cindral");
                EXPECT_EQ(messages.Last().Buttons, c.asksForFolder ? MessageButtons::YesNo : MessageButtons::Ok);
                // Yes opens the folder with the desktop's file manager.
                const QStringList expected = c.asksForFolder && answer == MessageAnswer::Yes
                                                 ? QStringList{c.document, "/home/u"}
                                                 : QStringList{c.document};
                // Only a Yes to a folder offer adds /home/u, the document's path without its file
                // name.
                EXPECT_EQ(opener.Opened(), expected) << c.document;
            }
        }
    }
}

// A Missing answer gives a message naming the path in quotes with only an Ok button, so no reply
// needs scripting and no folder is opened.
TEST(ShellOpenDocument, AFileThatIsNotThereIsSaidNotToExistByItsPath) {
    const struct {
        const char* document;
        const char* message;
    } cases[] = {
        {"/home/u/Plan.pdf", "The file \"/home/u/Plan.pdf\" could not be opened: it does not exist."},
        {"/home/u/Plan.rtf", "The file \"/home/u/Plan.rtf\" could not be opened: it does not exist."},
        // An address is no file: its browser could not be started.
        {"https://www.example.org/", "Unable to launch Web Browser."},
    };
    for (const auto& c : cases) {
        AppState state;
        FakeDocumentOpener opener;
        FakeMessageService messages;
        opener.Script({OpenAnswer::Missing});
        ShellOpenDocument(state, opener, messages, QString::fromLatin1(c.document));
        ASSERT_EQ(messages.Count(), 1) << c.document;
        EXPECT_EQ(messages.Last().Text, QString::fromLatin1(c.message));
        EXPECT_EQ(messages.Last().Buttons, MessageButtons::Ok) << c.document;
        EXPECT_EQ(opener.Opened(), QStringList{c.document});
    }
}

// The document fails to start and the folder offer is taken, so the opening of /home/u gets the
// answer under test. A second message, Ok only, tells how the file manager failed; a missing
// folder is named by its path like a missing file.
TEST(ShellOpenDocument, SaysWhetherTheFileManagerCouldNotBeStartedOrEndedWithAnError) {
    const struct {
        OpenAnswer answer;
        const char* message;
    } cases[] = {
        {OpenAnswer::NotOpened, "Unable to launch File Manager."},
        {OpenAnswer::EndedWithError, "The file manager started and then ended with an error."},
        {OpenAnswer::Missing, "The folder \"/home/u\" could not be opened: it does not exist."},
    };
    for (const auto& c : cases) {
        AppState state;
        FakeDocumentOpener opener;
        FakeMessageService messages;
        // Answers are used in order: the first for the document, the second for the folder.
        opener.Script({OpenAnswer::NotOpened, c.answer});
        messages.Script({MessageAnswer::Yes});
        ShellOpenDocument(state, opener, messages, QStringLiteral("/home/u/Plan.rtf"));
        EXPECT_EQ(opener.Opened(), (QStringList{"/home/u/Plan.rtf", "/home/u"}));
        ASSERT_EQ(messages.Count(), 2);
        EXPECT_EQ(messages.Last().Text, QString::fromLatin1(c.message));
        EXPECT_EQ(messages.Last().Buttons, MessageButtons::Ok);
    }
}

// With nothing scripted the fake opener is expected to answer Opened, and a successful opening
// shows no message.
TEST(ShellOpenDocument, OpensWithoutAWord) {
    AppState state;
    FakeDocumentOpener opener;
    FakeMessageService messages;
    QList<OpenAnswer> answers;
    ShellOpenDocument(state, opener, messages, QStringLiteral("/home/u/Plan.pdf"),
                      [&answers](OpenAnswer given) { answers.append(given); });
    EXPECT_EQ(answers, QList<OpenAnswer>{OpenAnswer::Opened});
    EXPECT_EQ(messages.Count(), 0);
    EXPECT_EQ(opener.Opened(), QStringList{"/home/u/Plan.pdf"});
}

// The opener's own status says what is told, before the time limit and after it: 3 (no program
// for the type) that no program was found, 2 that the file is not there, any other failure after
// the limit that the program started and then ended with an error. Once the report bound has
// passed nothing more is told.
TEST(ShellOpenDocument, WhatIsSaidOfAFailedOpeningComesFromTheOpenersStatusWheneverItEnds) {
    QTemporaryDir dir;
    for (const char* name : {"Plan.pdf", "Plan.rtf"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString pdf = dir.filePath(QStringLiteral("Plan.pdf"));
    const QString rtf = dir.filePath(QStringLiteral("Plan.rtf"));
    const QString web = QStringLiteral("https://www.example.org/");
    const QString noPdfViewer = QStringLiteral(
        "Unable to launch PDF viewer.\nNo program to open PDF files was found.\nInstall a PDF viewer to open the "
        "file.");
    const QString pdfMissing = QStringLiteral("The file \"%1\" could not be opened: it does not exist.").arg(pdf);
    // The report bound for the after-the-bound cases; every other case uses 60000 ms, far beyond
    // any wait here.
    constexpr int kShortBound = 100;
    enum class When { BeforeTheLimit, AfterTheLimit, AfterTheBound };
    const struct {
        QString document;
        const char* status;
        When when;
        QString message;  // none when nothing is said
        MessageButtons buttons;
    } cases[] = {
        // No program for the type: the same words however long the desktop took to find that out.
        {pdf, "exit 3", When::BeforeTheLimit, noPdfViewer + SavedAs(pdf), MessageButtons::YesNo},
        {pdf, "exit 3", When::AfterTheLimit, noPdfViewer + SavedAs(pdf), MessageButtons::YesNo},
        {rtf, "exit 3", When::AfterTheLimit, "Unable to launch Word Processor." + SavedAs(rtf), MessageButtons::YesNo},
        {web, "exit 3", When::AfterTheLimit, "Unable to launch Web Browser.", MessageButtons::Ok},
        // The file is not there.
        {pdf, "exit 2", When::BeforeTheLimit, pdfMissing, MessageButtons::Ok},
        {pdf, "exit 2", When::AfterTheLimit, pdfMissing, MessageButtons::Ok},
        // The program started and then failed.
        {pdf, "exit 4", When::AfterTheLimit, "The PDF viewer started and then ended with an error." + SavedAs(pdf),
         MessageButtons::YesNo},
        {rtf, "exit 4", When::AfterTheLimit, "The word processor started and then ended with an error." + SavedAs(rtf),
         MessageButtons::YesNo},
        {web, "exit 4", When::AfterTheLimit, "The web browser started and then ended with an error.",
         MessageButtons::Ok},
        // A viewer closed normally after use, or with an error long after the document was shown.
        {pdf, "exit 0", When::AfterTheLimit, {}, MessageButtons::Ok},
        {pdf, "exit 3", When::AfterTheBound, {}, MessageButtons::Ok},
        {rtf, "exit 4", When::AfterTheBound, {}, MessageButtons::Ok},
        {web, "exit 4", When::AfterTheBound, {}, MessageButtons::Ok},
    };
    for (const auto& c : cases) {
        const std::string label = c.document.toStdString() + " " + c.status +
                                  (c.when == When::BeforeTheLimit  ? " before the limit"
                                   : c.when == When::AfterTheLimit ? " after the limit"
                                                                   : " after the bound");
        const bool early = c.when == When::BeforeTheLimit;
        const QString then = QString::fromLatin1(c.status);
        const testing::DesktopOpenerStandIn opener(early ? then
                                                         : testing::DesktopOpenerStandIn::RunsUntilReleasedThen(then));
        QtDocumentOpener documents(early ? 60000 : 50, c.when == When::AfterTheBound ? kShortBound : 60000);
        AppState state;
        FakeMessageService messages;
        // The offer to open the folder is declined.
        messages.SetResponder([](const MessageRequest&) { return MessageAnswer::No; });
        QList<OpenAnswer> answers;
        ShellOpenDocument(state, documents, messages, c.document,
                          [&answers](OpenAnswer answer) { answers.append(answer); });
        // Started once the opener has started, so never ahead of its own count.
        QElapsedTimer sinceOpen;
        sinceOpen.start();
        if (!early) {
            // Taken as opened at the limit: no word while the opener runs.
            ASSERT_TRUE(testing::WaitUntil([&] { return !answers.isEmpty(); })) << label;
            EXPECT_EQ(answers, QList<OpenAnswer>{OpenAnswer::Opened}) << label;
            EXPECT_EQ(messages.Count(), 0) << label;
            if (c.when == When::AfterTheBound) {
                ASSERT_TRUE(testing::WaitUntil([&] { return sinceOpen.hasExpired(kShortBound); })) << label;
            }
            opener.Release();
        }
        // Waits until the opener has no opening left running, then runs pending events so any
        // message for the ending is shown before the checks.
        ASSERT_TRUE(testing::WaitUntil([&] { return documents.Running() == 0; })) << label;
        testing::RunPendingEvents();
        EXPECT_EQ(opener.Given(), QStringList{c.document}) << label;
        // A clean exit 0, or any failure ending after the bound, leaves only the Opened the
        // callback already had.
        if (c.message.isEmpty()) {
            EXPECT_EQ(answers, QList<OpenAnswer>{OpenAnswer::Opened}) << label;
            EXPECT_EQ(messages.Count(), 0) << label;
            continue;
        }
        // An early failure reaches the callback once; a late one follows the Opened given at the
        // limit.
        EXPECT_EQ(answers.size(), early ? 1 : 2) << label;
        ASSERT_EQ(messages.Count(), 1) << label;
        EXPECT_EQ(messages.Last().Text, c.message) << label;
        EXPECT_EQ(messages.Last().Title, "Cindral");
        EXPECT_EQ(messages.Last().Buttons, c.buttons) << label;
    }
}

}  // namespace
}  // namespace cindral
