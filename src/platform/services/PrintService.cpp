#include "platform/services/PrintService.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace cindral {

namespace {

constexpr double kTwipsPerPoint = 20.0;

PrinterDescription Describe(const QPrinterInfo& info) {
    return {info.printerName(), info.location(), info.makeAndModel()};
}

}  // namespace

QString PrinterDescription::ListText() const { return DeviceName + QStringLiteral(", ") + Port; }

// ---- QPrinterPrintService ----

QPrinterPrintService::QPrinterPrintService() = default;
QPrinterPrintService::~QPrinterPrintService() = default;

QPrinter& QPrinterPrintService::printer() const {
    // Made when printing is first needed: setting up a printer loads the system's print
    // support, which a start of the program does not need.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool QPrinterPrintService::SetOrientation(PageOrientation orientation) {
    return printer().setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait);
}

PageOrientation QPrinterPrintService::Orientation() const {
    return printer().pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                           : PageOrientation::Portrait;
}

void QPrinterPrintService::SetColor(bool color) {
    printer().setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
}
bool QPrinterPrintService::Color() const { return printer().colorMode() == QPrinter::Color; }
void QPrinterPrintService::SetCopies(int copies) { printer().setCopyCount(qMax(1, copies)); }
int QPrinterPrintService::Copies() const { return printer().copyCount(); }

void QPrinterPrintService::SetPageRange(int fromPage, int toPage) {
    if (fromPage <= 0 && toPage <= 0) {
        printer().setPrintRange(QPrinter::AllPages);
        printer().setFromTo(0, 0);
        return;
    }
    const int from = qMax(1, fromPage);
    printer().setPrintRange(QPrinter::PageRange);
    printer().setFromTo(from, qMax(from, toPage));
}

int QPrinterPrintService::FromPage() const { return printer().fromPage(); }
int QPrinterPrintService::ToPage() const { return printer().toPage(); }

QMarginsF QPrinterPrintService::PhysicalOffsetsTwips() const {
    QPageLayout layout = printer().pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF minimum = layout.minimumMargins();
    return minimum * kTwipsPerPoint;
}

QPrinter& QPrinterPrintService::Printer() { return printer(); }

bool QPrinterPrintService::SetPrintQuality(int dotsPerInch) {
    if (dotsPerInch <= 0 || printer().printerState() == QPrinter::Active) return false;
    printer().setResolution(dotsPerInch);
    return printer().resolution() == dotsPerInch;
}

int QPrinterPrintService::PrintQuality() const { return printer().resolution(); }

bool QPrinterPrintService::BeginDocument(QPainter& painter) { return painter.begin(&printer()); }

bool QPrinterPrintService::NewPage() { return printer().newPage(); }

bool QPrinterPrintService::EndDocument(QPainter& painter) {
    if (!painter.isActive()) return false;
    return painter.end() && printer().printerState() != QPrinter::Error;
}

void QPrinterPrintService::AbortDocument(QPainter& painter) {
    printer().abort();
    if (painter.isActive()) painter.end();
}

// ---- QtPrintService ----

QtPrintService::QtPrintService(QWidget* dialogParent) : dialogParent_(dialogParent) {}

QList<PrinterDescription> QtPrintService::InstalledPrinters() const {
    QList<PrinterDescription> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) printers.append(Describe(info));
    return printers;
}

PrinterDescription QtPrintService::CurrentPrinter() const {
    if (printer().outputFormat() == QPrinter::PdfFormat) return PdfPrintService::PdfPrinter();
    return Describe(QPrinterInfo(printer()));
}

bool QtPrintService::SelectPrinter(const QString& deviceName, const QString& port) {
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        if (info.printerName() != deviceName) continue;
        if (!port.isEmpty() && info.location() != port) continue;
        printer().setPrinterName(info.printerName());
        return printer().printerName() == info.printerName();
    }
    return false;
}

bool QtPrintService::ChoosePrinter(QWidget* parent) {
    QWidget* owner = parent ? parent : (dialogParent_ ? dialogParent_.data() : QApplication::activeWindow());
    QPrintDialog dialog(&printer(), owner);
    return dialog.exec() == QDialog::Accepted;
}

// ---- PdfPrintService ----

PdfPrintService::PdfPrintService(const QString& outputFile) {
    printer().setOutputFormat(QPrinter::PdfFormat);
    printer().setOutputFileName(outputFile);
}

void PdfPrintService::SetOutputFile(const QString& outputFile) { printer().setOutputFileName(outputFile); }
QString PdfPrintService::OutputFile() const { return printer().outputFileName(); }

PrinterDescription PdfPrintService::PdfPrinter() {
    return {QStringLiteral("PDF"), QStringLiteral("FILE:"), QStringLiteral("PDF")};
}

QList<PrinterDescription> PdfPrintService::InstalledPrinters() const { return {PdfPrinter()}; }
PrinterDescription PdfPrintService::CurrentPrinter() const { return PdfPrinter(); }

bool PdfPrintService::SelectPrinter(const QString& deviceName, const QString& port) {
    const PrinterDescription pdf = PdfPrinter();
    return deviceName == pdf.DeviceName && (port.isEmpty() || port == pdf.Port);
}

bool PdfPrintService::ChoosePrinter(QWidget* /*parent*/) { return true; }

}  // namespace cindral
