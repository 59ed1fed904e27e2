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

#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::ScopedDefaultLocale;

TEST(Scale, ConvertsStandardPixelsToThisDisplay) {
    const TwipsPerPixel large{12.0, 12.0};
    EXPECT_DOUBLE_EQ(VerticalScale(100, large), 125);
    EXPECT_DOUBLE_EQ(HorizontalScale(100, large), 125);
    EXPECT_DOUBLE_EQ(VerticalScale(100, TwipsPerPixel{}), 100);
    EXPECT_EQ(DesignPixels(900), 60);
}

TEST(DisplayColors, ByPlanesAndBitsPerPixel) {
    const struct {
        int planes, bits;
        long colors;
    } cases[] = {{1, 4, 16},        {1, 8, 256}, {1, 16, 65536}, {1, 24, 16700000},
                 {1, 32, 16700000}, {1, 1, 0},   {4, 4, 65536},  {2, 8, 1}};
    for (const auto& c : cases) EXPECT_EQ(DisplayColorsFor(c.planes, c.bits), c.colors) << c.planes << "x" << c.bits;
}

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
        const ScopedDefaultLocale settings(desktop);
        for (const auto& c : cases) {
            EXPECT_EQ(FormatDateRange(c.period, c.month, c.year, c.noYearViews), QString::fromLatin1(c.expected))
                << desktop.name().toStdString();
        }
    }
}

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
        printer.SetOrientation(PageOrientation::Landscape);
        state.Opts.PrintOrientation = c.option;
        ApplyPrinterOrientation(state, c.bestFit, printer);
        EXPECT_EQ(printer.Orientation(), c.expected) << c.option << "/" << c.bestFit;
    }
}

TEST(ShellOpenDocument, SaysWhichProgramCouldNotBeStartedAndWhereTheFileIs) {
    const QString saved = QStringLiteral("\n\nThe plan was saved as\n%1\n\nOpen the folder that holds it?");
    const struct {
        const char* document;
        QString message;
        bool asksForFolder;
    } cases[] = {
        {"/home/u/Plan.pdf",
         "Unable to launch PDF viewer.\nNo program to open PDF files was found.\nInstall a PDF viewer to open the "
         "file." +
             saved.arg("/home/u/Plan.pdf"),
         true},
        {"/home/u/PLAN.PDF", "Unable to launch Web Browser." + saved.arg("/home/u/PLAN.PDF"), true},
        {"/home/u/Plan.rtf", "Unable to launch Word Processor." + saved.arg("/home/u/Plan.rtf"), true},
        {"https://www.example.org/", "Unable to launch Web Browser.", false},
    };
    for (const auto& c : cases) {
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            AppState state;
            FakeDocumentOpener opener;
            FakeMessageService messages;
            opener.Script({false});
            messages.Script({answer});
            std::optional<bool> opened;
            ShellOpenDocument(state, opener, messages, QString::fromLatin1(c.document),
                              [&opened](bool result) { opened = result; });
            EXPECT_EQ(opened, false);
            ASSERT_EQ(messages.Count(), 1);
            EXPECT_EQ(messages.Last().Text, c.message);
            EXPECT_EQ(messages.Last().Title, "Cindral");
            EXPECT_EQ(messages.Last().Buttons, c.asksForFolder ? MessageButtons::YesNo : MessageButtons::Ok);
            // Yes opens the folder with the desktop's file manager.
            const QStringList expected = c.asksForFolder && answer == MessageAnswer::Yes
                                             ? QStringList{c.document, "/home/u"}
                                             : QStringList{c.document};
            EXPECT_EQ(opener.Opened(), expected) << c.document;
        }
    }
}

TEST(ShellOpenDocument, OpensWithoutAWord) {
    AppState state;
    FakeDocumentOpener opener;
    FakeMessageService messages;
    std::optional<bool> opened;
    ShellOpenDocument(state, opener, messages, QStringLiteral("/home/u/Plan.pdf"),
                      [&opened](bool result) { opened = result; });
    EXPECT_EQ(opened, true);
    EXPECT_EQ(messages.Count(), 0);
    EXPECT_EQ(opener.Opened(), QStringList{"/home/u/Plan.pdf"});
}

TEST(ShellOpenDocument, AnOpenerThatFailsAfterTheLimitBringsTheMessageThenAndOnce) {
    QTemporaryDir dir;
    for (const char* name : {"Plan.pdf", "Plan.rtf"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The published plan, the exported plan and a web link of the help.
    const struct {
        QString document;
        const char* message;
    } cases[] = {
        {dir.filePath(QStringLiteral("Plan.pdf")), "Unable to launch PDF viewer."},
        {dir.filePath(QStringLiteral("Plan.rtf")), "Unable to launch Word Processor."},
        {QStringLiteral("https://www.example.org/"), "Unable to launch Web Browser."},
    };
    for (const auto& c : cases) {
        const testing::DesktopOpenerStandIn opener(
            testing::DesktopOpenerStandIn::RunsUntilReleasedThen(QStringLiteral("exit 3")));
        QtDocumentOpener documents(50);
        AppState state;
        FakeMessageService messages;
        // The offer to open the folder is declined.
        messages.SetResponder([](const MessageRequest&) { return MessageAnswer::No; });
        QList<bool> answers;
        ShellOpenDocument(state, documents, messages, c.document, [&answers](bool opened) { answers.append(opened); });
        // Taken as opened at the limit: no word while the opener runs.
        ASSERT_TRUE(testing::WaitUntil([&] { return !answers.isEmpty(); })) << c.message;
        EXPECT_EQ(messages.Count(), 0) << c.message;
        opener.Release();
        ASSERT_TRUE(testing::WaitUntil([&] { return messages.Count() > 0; })) << c.message;
        ASSERT_TRUE(testing::WaitUntil([&] { return documents.Running() == 0; })) << c.message;
        testing::RunPendingEvents();
        EXPECT_EQ(answers, (QList<bool>{true, false})) << c.message;
        ASSERT_EQ(messages.Count(), 1) << c.message;
        EXPECT_TRUE(messages.Last().Text.startsWith(QString::fromLatin1(c.message)))
            << messages.Last().Text.toStdString();
        EXPECT_EQ(opener.Given(), QStringList{c.document});
    }
}

}  // namespace
}  // namespace cindral
