#include "BinderAppFixture.h"

#include "platform/help/HelpIds.h"
#include "platform/help/HelpWindow.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/WindowTesting.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <utility>

namespace cindral::testing {
namespace {

class BinderWindowTest : public BinderAppFixture {
protected:
    static void Key(QWidget* target, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
};

TEST_F(BinderWindowTest, PreviewPagesThroughTheWholePageAndTheFullSizeView) {
    auto binder = Preview();
    const int count = binder->PageCount();
    ASSERT_GT(count, 3);
    EXPECT_EQ(binder->PageCounter()->text(), QStringLiteral("Page 1 of %1").arg(count));
    EXPECT_FALSE(binder->PrevButton()->isEnabled());
    EXPECT_TRUE(binder->NextButton()->isEnabled());
    EXPECT_TRUE(binder->BuildingPanel()->isHidden());
    EXPECT_FALSE(binder->ViewReportButton()->isEnabled());

    Key(binder->Viewer(), Qt::Key_PageDown);
    EXPECT_EQ(binder->CurrentPage(), 2);
    Key(binder->Viewer(), Qt::Key_PageUp);
    EXPECT_EQ(binder->CurrentPage(), 1);
    Key(binder->Viewer(), Qt::Key_PageUp);  // nothing before page 1
    EXPECT_EQ(binder->CurrentPage(), 1);
    // End and Home: the last page and the first.
    Key(binder->Viewer(), Qt::Key_End);
    EXPECT_EQ(binder->CurrentPage(), count);
    EXPECT_FALSE(binder->NextButton()->isEnabled());
    Key(binder->Viewer(), Qt::Key_Home);
    EXPECT_EQ(binder->CurrentPage(), 1);

    // 100 %: Page Down first goes to the bottom of the page, then on to the next page's top.
    binder->ZoomButton()->click();
    EXPECT_FALSE(binder->WholePageView());
    QScrollBar* bar = binder->ViewerArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Up and Down move 200 twips of the page (13 pixels at 96 dots an inch).
    Key(binder->Viewer(), Qt::Key_Down);
    EXPECT_EQ(bar->value(), static_cast<int>(std::lround(200 * binder->logicalDpiY() / 1440.0)));
    Key(binder->Viewer(), Qt::Key_Down);
    EXPECT_EQ(bar->value(), 2 * static_cast<int>(std::lround(200 * binder->logicalDpiY() / 1440.0)));
    Key(binder->Viewer(), Qt::Key_Up);
    Key(binder->Viewer(), Qt::Key_Up);
    EXPECT_EQ(bar->value(), 0);
    Key(binder->Viewer(), Qt::Key_PageDown);
    EXPECT_EQ(binder->CurrentPage(), 1);
    EXPECT_EQ(bar->value(), bar->maximum());
    Key(binder->Viewer(), Qt::Key_PageDown);
    EXPECT_EQ(binder->CurrentPage(), 2);
    EXPECT_EQ(bar->value(), 0);
    Key(binder->Viewer(), Qt::Key_PageUp);
    EXPECT_EQ(binder->CurrentPage(), 1);

    // The Appendix report pages offer their report.
    const int firstReport = binder->Binder()->Facts().FirstReportPage;
    ASSERT_LE(firstReport, count);
    while (binder->CurrentPage() < firstReport) binder->NextButton()->click();
    EXPECT_TRUE(binder->ViewReportButton()->isEnabled());
    // View Report previews the real report of that page, numbered as printed.
    QString preview;
    binder->RunDialog = [&](QDialog& dialog) {
        preview = dialog.objectName() + u'|' + dialog.windowTitle();
        return QDialog::Rejected;
    };
    binder->ViewReportButton()->click();
    const binder::AppendixPage* entry = binder->Binder()->Facts().ReportOnPage(firstReport);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(preview.startsWith(QStringLiteral("RPTPreview|"))) << preview.toStdString();
    EXPECT_TRUE(preview.contains(QString::fromUtf8(binder::ReportTitle(entry->Kind).data()))) << preview.toStdString();
    binder->ZoomButton()->click();
    EXPECT_TRUE(binder->WholePageView());
}

// Once its first page is up, the preview readies what the other pages need the first time they
// are drawn (the charts' pictures, the blocks where they stand) while it is idle; the pages it
// then shows are those a preview turned at once, drawing each as it comes, shows.
TEST_F(BinderWindowTest, ThePreviewReadiesItsPagesWhileIdleAndShowsTheSamePages) {
    auto readied = Preview();
    QElapsedTimer clock;
    clock.start();
    while (!readied->PagesReadied() && clock.elapsed() < 60000) QApplication::processEvents();
    ASSERT_TRUE(readied->PagesReadied());
    auto atOnce = Preview();
    ASSERT_EQ(atOnce->PageCount(), readied->PageCount());
    for (int page = 1; page <= readied->PageCount(); ++page) {
        if (page > 1) {
            readied->NextButton()->click();
            atOnce->NextButton()->click();
        }
        ASSERT_EQ(readied->CurrentPage(), page);
        EXPECT_EQ(readied->Viewer()->pixmap().toImage(), atOnce->Viewer()->pixmap().toImage()) << page;
    }
}

// In the whole-page view the arrows move through the pages, as Page Up and Page Down do.
TEST_F(BinderWindowTest, TheArrowsTurnTheWholePages) {
    auto binder = Preview();
    ASSERT_TRUE(binder->WholePageView());
    ASSERT_GT(binder->PageCount(), 3);
    const std::pair<int, int> steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Right, 3}, {Qt::Key_Left, 2},
                                         {Qt::Key_Up, 1},   {Qt::Key_Up, 1},    {Qt::Key_Left, 1}};
    for (const auto& [key, page] : steps) {
        Key(binder->Viewer(), key);
        EXPECT_EQ(binder->CurrentPage(), page) << "key " << key;
    }
}

// F1 in the preview, in its print range dialog and in a report viewed from it opens the
// binder's help topic.
TEST_F(BinderWindowTest, F1InThePreviewAndItsDialogsOpensTheBindersTopic) {
    const QString topic =
        HelpWindow(shell->State().Env.HelpFolder, QStringLiteral("probe")).PageForContext(help::kPlanBinder);
    const auto shown = [this] {
        const HelpWindow* window = shell->Help().Window();
        return window != nullptr && window->isVisible() ? window->CurrentPage() : QString();
    };
    const auto closeHelp = [this] {
        if (HelpWindow* window = shell->Help().Window()) window->close();
        RunPendingEvents();
    };
    auto binder = Preview();
    Key(binder->Viewer(), Qt::Key_F1);
    RunPendingEvents();
    EXPECT_EQ(shown(), topic) << "the preview";
    closeHelp();

    QString pressedIn;
    binder->RunDialog = [&](QDialog& dialog) {
        pressedIn = dialog.objectName();
        QTest::keyClick(&dialog, Qt::Key_F1);
        return static_cast<int>(QDialog::Rejected);
    };
    binder->PrintButton()->click();
    EXPECT_EQ(shown(), topic) << "the print range dialog " << pressedIn.toStdString();
    closeHelp();

    while (binder->CurrentPage() < binder->Binder()->Facts().FirstReportPage) binder->NextButton()->click();
    ASSERT_TRUE(binder->ViewReportButton()->isEnabled());
    binder->ViewReportButton()->click();
    EXPECT_TRUE(pressedIn.startsWith(QStringLiteral("RPTPreview"))) << pressedIn.toStdString();
    EXPECT_EQ(shown(), topic) << "the report viewed";
    closeHelp();
}

TEST_F(BinderWindowTest, CloseIsRefusedDuringTheBuildAndEscCancelsIt) {
    BinderWindow binder(Context(), Editor(), session->Pdf(), false, &Main());
    bool refused = false;
    bool escapeClosed = false;
    QTimer::singleShot(0, &binder, [&] {
        QCloseEvent close;
        QApplication::sendEvent(&binder, &close);
        refused = !close.isAccepted() && binder.isVisible();
        Key(&binder, Qt::Key_Escape);
    });
    binder.exec();
    escapeClosed = !binder.isVisible();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(escapeClosed);
    EXPECT_TRUE(binder.BuildCancelled());
}

// The window's own background: grey around the pages, white behind the publishing progress.
TEST_F(BinderWindowTest, TheBackgroundIsGreyForPreviewAndWhiteForPublishing) {
    BinderWindow preview(Context(), Editor(), session->Pdf(), false, &Main());
    preview.ViewerArea()->hide();
    const QImage previewShot = preview.grab().toImage();
    EXPECT_EQ(previewShot.pixelColor(previewShot.width() / 2, previewShot.height() - 2).name(), "#808080");
    BinderWindow publishing(Context(), Editor(), session->Pdf(), true, &Main());
    EXPECT_EQ(publishing.grab().toImage().pixelColor(2, 2).name(), "#ffffff");
}

// The plan is bound on portrait paper, and the build turns the user's printer so, also when it
// publishes (when no page is shown to turn it).
TEST_F(BinderWindowTest, TheBuildTurnsTheUsersPrinterPortrait) {
    fakes.Printing.SetOrientation(PageOrientation::Landscape);
    ASSERT_TRUE(session->PublishTo(Beside(QStringLiteral(".pdf"))));
    EXPECT_EQ(fakes.Printing.Orientation(), PageOrientation::Portrait);
}

TEST_F(BinderWindowTest, ExportWritesTheBoundPlanBesideThePlanWithItsPictures) {
    auto binder = Preview();
    binder->ExportButton()->click();
    const QString rtf = Beside(QStringLiteral(".rtf"));
    ASSERT_TRUE(QFileInfo(rtf).isFile());
    EXPECT_EQ(fakes.Documents.Opened(), QStringList{rtf});
    binder.reset();
    // Our reader, with every temporary file gone: the pictures are in the file.
    QDir temp(fakes.Temp.Folder());
    for (const QString& name : temp.entryList(QDir::Files)) temp.remove(name);
    RichTextDocument document;
    document.Load(rtf);
    EXPECT_FALSE(document.Pictures().isEmpty());
    EXPECT_TRUE(document.Text().contains(QStringLiteral("Table of Contents")));
    // Debian's reader.
    const QString text = ToolOutput(QStringLiteral("unrtf"), {QStringLiteral("--text"), rtf});
    ASSERT_FALSE(text.isEmpty());
    for (const char* expected : {"Non-Disclosure Agreement", "Table of Contents", "1. Executive Summary",
                                 "2. Company Background", "Appendix"}) {
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    }
}

}  // namespace
}  // namespace cindral::testing
