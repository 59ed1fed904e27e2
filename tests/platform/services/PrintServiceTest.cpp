/*
 * Tests the print services. `PdfPrintService` writes each job into the PDF file set before it.
 * `QtPrintService` must recover from a job that failed part-way, keeping its settings for the next
 * job. The output PDFs are read back with the `PdfText` helpers. `FileSizeLimit` caps the bytes a
 * file may take, so a disk filling up can be simulated without filling one.
 */
#include "platform/services/PrintService.h"

#include "support/FileSizeLimit.h"
#include "support/PdfText.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// `PdfPrintService` offers only its own PDF printer and refuses any other name. `SetCopies(0)` is
// raised to 1. `SetPageRange(2, 1)` raises the end to 2, so the range never ends before it starts.
TEST(PdfPrintService, WritesEachJobIntoItsFile) {
    QTemporaryDir dir;
    PdfPrintService service(dir.filePath(QStringLiteral("first.pdf")));
    EXPECT_EQ(service.InstalledPrinters(), QList<PrinterDescription>{PdfPrintService::PdfPrinter()});
    EXPECT_TRUE(service.SelectPrinter(QStringLiteral("PDF")));
    EXPECT_FALSE(service.SelectPrinter(QStringLiteral("Office Laser")));

    EXPECT_TRUE(service.SetOrientation(PageOrientation::Landscape));
    EXPECT_EQ(service.Orientation(), PageOrientation::Landscape);
    service.SetCopies(0);
    EXPECT_EQ(service.Copies(), 1);
    service.SetPageRange(2, 1);
    EXPECT_EQ(service.FromPage(), 2);
    EXPECT_EQ(service.ToPage(), 2);
    service.SetPageRange(0, 0);
    EXPECT_EQ(service.FromPage(), 0);

    // Changing the output file between jobs sends the next job there; each file holds only its own
    // job's text.
    for (const char* name : {"first.pdf", "second.pdf"}) {
        service.SetOutputFile(dir.filePath(QString::fromLatin1(name)));
        QPainter painter;
        ASSERT_TRUE(painter.begin(&service.Printer()));
        painter.drawText(QPointF(200, 400), QStringLiteral("Printed on %1").arg(QString::fromLatin1(name)));
        painter.end();
    }
    EXPECT_TRUE(
        testing::PdfToText(dir.filePath(QStringLiteral("first.pdf"))).contains(QStringLiteral("Printed on first.pdf")));
    EXPECT_TRUE(testing::PdfToText(dir.filePath(QStringLiteral("second.pdf")))
                    .contains(QStringLiteral("Printed on second.pdf")));
}

// Pages of writing enough to fill more than the file may take under a small size limit.
void PaintPage(QPainter& painter, int page) {
    // 120 lines drawn 60 units apart from y = 400 reach y = 7540. That gives each page enough text
    // for six pages to run past a 16 KiB limit.
    for (int line = 0; line < 120; ++line) {
        painter.drawText(QPointF(200, 400 + line * 60),
                         QStringLiteral("Page %1, line %2 of a long printout").arg(page).arg(line));
    }
}

// A job into a file that fails where it starts, at a page or at its end, or that is dropped,
// leaves the service as a new one: the settings stay, and the next job with room is whole.
TEST(QtPrintService, AJobThatFailedLeavesItReadyForAWholeNextJob) {
    // `Start`: the output folder does not exist, so `BeginDocument` fails. `End`: the size limit
    // cuts the file, so either a `NewPage` or `EndDocument` fails. `Dropped`: the job is aborted
    // by the caller.
    enum class Failing { Start, End, Dropped };
    const struct {
        const char* name;
        Failing at;
        // `RLIM_INFINITY` sets no cap; 0 lets no byte be written.
        rlim_t limit;  // the bytes a file may take while the failing job runs
    } cases[] = {
        {"the folder gone at the start", Failing::Start, RLIM_INFINITY},
        {"the disk full from the start", Failing::End, 0},
        {"the disk full part-way", Failing::End, 16 * 1024},
        {"dropped after a failed write", Failing::Dropped, 16 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QtPrintService service;
        ASSERT_TRUE(service.SelectPrinter(QStringLiteral("Print to File (PDF)")));
        ASSERT_TRUE(service.SetOrientation(PageOrientation::Landscape));
        service.SetColor(false);
        service.SetCopies(2);
        service.Printer().setDocName(QStringLiteral("Cash Plan"));
        const QString gone = dir.filePath(QStringLiteral("gone/printout.pdf"));
        const QString chosen = dir.filePath(QStringLiteral("printout.pdf"));
        // The `gone` folder is never created, so only the `Start` case writes there.
        service.SetOutputFile(c.at == Failing::Start ? gone : chosen);
        {
            // The limit holds only within this block, so the follow-up job below runs with no cap.
            const testing::FileSizeLimit limit(c.limit);
            QPainter painter;
            bool open = service.BeginDocument(painter);
            EXPECT_EQ(open, c.at != Failing::Start);
            for (int page = 1; open && page <= 6; ++page) {
                // A failed `NewPage` means the file can take no more, so the job is aborted and
                // painting stops.
                if (page > 1 && !service.NewPage()) {
                    service.AbortDocument(painter);
                    open = false;
                    break;
                }
                PaintPage(painter, page);
            }
            // A dropped job is aborted even while all is well; no failure text is checked for it.
            if (c.at == Failing::Dropped && open) {
                service.AbortDocument(painter);
            } else if (open) {
                // With the limit in force the finished file cannot be whole, so `EndDocument` must
                // report failure.
                EXPECT_FALSE(service.EndDocument(painter));
            }
        }
        if (c.at != Failing::Dropped) {
            // The failure text names the file in the platform's native separators.
            EXPECT_TRUE(service.Failure().startsWith(
                QStringLiteral("The file \"%1\" could not be written")
                    .arg(QDir::toNativeSeparators(c.at == Failing::Start ? gone : chosen))))
                << service.Failure().toStdString();
        }
        // After any failure the printer is no longer active. Orientation, colour, copies and
        // document name are as set before the job.
        EXPECT_NE(service.Printer().printerState(), QPrinter::Active);
        EXPECT_EQ(service.Orientation(), PageOrientation::Landscape);
        EXPECT_FALSE(service.Color());
        EXPECT_EQ(service.Copies(), 2);
        EXPECT_EQ(service.Printer().docName(), QStringLiteral("Cash Plan"));

        service.SetOutputFile(chosen);
        QPainter painter;
        // The same service, now with room, must produce a whole two-page document.
        ASSERT_TRUE(service.BeginDocument(painter)) << service.Failure().toStdString();
        PaintPage(painter, 1);
        ASSERT_TRUE(service.NewPage());
        PaintPage(painter, 2);
        // The job ends well only when the file passed the check of a whole document.
        EXPECT_TRUE(service.EndDocument(painter)) << service.Failure().toStdString();
        // Exactly two pages, each with its own text, shows that nothing from the failed job leaked
        // in.
        const QStringList pages = testing::PdfPages(chosen);
        ASSERT_EQ(pages.size(), 2);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1"))) << pages[0].toStdString();
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2"))) << pages[1].toStdString();
    }
}

// `ListText` joins device and port with a comma and a space; the driver is left out.
TEST(PrinterDescription, ListsAsDeviceCommaPort) {
    EXPECT_EQ((PrinterDescription{QStringLiteral("Office"), QStringLiteral("LPT1:"), {}}).ListText(),
              QStringLiteral("Office, LPT1:"));
}

}  // namespace
}  // namespace cindral
