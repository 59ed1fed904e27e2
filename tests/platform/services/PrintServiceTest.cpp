#include "platform/services/PrintService.h"

#include "support/PdfText.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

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

TEST(PrinterDescription, ListsAsDeviceCommaPort) {
    EXPECT_EQ((PrinterDescription{QStringLiteral("Office"), QStringLiteral("LPT1:"), {}}).ListText(),
              QStringLiteral("Office, LPT1:"));
}

}  // namespace
}  // namespace cindral
