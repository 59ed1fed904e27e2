/*
 * Printing over QPrinter, in layers. QPrinterPrintService owns a high-resolution QPrinter that is
 * made on first use and forwards settings to it. It turns failed begin, page and end steps into a
 * stored failure text and renews the printer's engine after a failure. QtPrintService adds
 * choosing among system printers plus a "Print to File (PDF)" entry. A file job writes into a
 * FileReplacement's write path, checks the finished PDF, and commits it over the target only when
 * the file is whole. PdfPrintService is fixed to PDF output into one file. PrintoutJobs drives one
 * painter across the parts of a printout and aborts on any failure.
 */
#include "platform/services/PrintService.h"

#include "model/FileReplacement.h"
#include "platform/services/PdfFileCheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <exception>
#include <filesystem>

namespace cindral {

namespace {

// A point is 1/72 inch and a twip 1/1440 inch, hence 20. For example, an 18 pt margin gives 360
// twips.
constexpr double kTwipsPerPoint = 20.0;

// The printer's location fills the Port field; SelectPrinter matches a given port against that
// location.
PrinterDescription Describe(const QPrinterInfo& info) {
    return {info.printerName(), info.location(), info.makeAndModel()};
}

}  // namespace

QString PrinterDescription::ListText() const {
    // The PDF entry shows its name alone, while a system printer reads as "name, location".
    return IsPdfFile() ? DeviceName : DeviceName + QStringLiteral(", ") + Port;
}

PrinterDescription PrinterDescription::PdfFile() {
    // SelectPrinter accepts this entry with the port "FILE:" or with an empty port.
    return {QStringLiteral("Print to File (PDF)"), QStringLiteral("FILE:"), QStringLiteral("PDF")};
}

// The reason is appended after a space only when one was recorded, so an empty failure leaves the
// text unchanged.
QString WithPrintFailure(const QString& text, const PrintService& printer) {
    const QString reason = printer.Failure();
    return reason.isEmpty() ? text : text + QLatin1Char(' ') + reason;
}

QString PrinterJobFailureText(const QString& reason) {
    const QString text = QString::fromLatin1(kPrintJobFailed);
    return reason.isEmpty() ? text : text + QLatin1Char(' ') + reason;
}

// A printer job gets the generic job-failed text. A file job names the printout and gives the
// stored failure. When none was recorded, it names the output file instead, for example "The
// report could not be printed. The file "x.pdf" could not be written."
QString PrintJobFailureText(const PrintService& printer, const QString& printout) {
    if (!printer.PrintsToFile()) return PrinterJobFailureText(printer.Failure());
    const QString reason = printer.Failure().isEmpty() ? QStringLiteral("The file \"%1\" could not be written.")
                                                             .arg(QDir::toNativeSeparators(printer.OutputFile()))
                                                       : printer.Failure();
    return QStringLiteral("The %1 could not be printed. %2").arg(printout, reason);
}

// ---- PrintoutJobs ----

PrintoutJobs::PrintoutJobs(PrintService& printer)
    : printer_(printer), oneJob_(printer.PrintsToFile()), painter_(std::make_unique<QPainter>()) {}

// Aborts any job still open, so a PrintoutJobs dropped without Finish leaves no open job behind.
PrintoutJobs::~PrintoutJobs() {
    Abort();
}

// The first part begins a document. With one job the painter stays active, so later parts only
// start a new page. With a job per part, EndPart has ended the document, so each part begins
// afresh. A failed new page aborts the job, and nullptr tells the caller to stop.
QPainter* PrintoutJobs::BeginPart() {
    if (!painter_->isActive()) return printer_.BeginDocument(*painter_) ? painter_.get() : nullptr;
    if (printer_.NewPage()) return painter_.get();
    Abort();
    return nullptr;
}

// For a file, all parts share one job, so ending a part only reports whether that job is still
// open. Otherwise each part is its own job and ends here.
bool PrintoutJobs::EndPart() {
    if (oneJob_) return painter_->isActive();
    if (printer_.EndDocument(*painter_)) return true;
    Abort();
    return false;
}

// Ends the shared file job. In per-part mode, or when no part ever began, nothing is open and this
// succeeds.
bool PrintoutJobs::Finish() {
    if (!oneJob_ || !painter_->isActive()) return true;
    if (printer_.EndDocument(*painter_)) return true;
    Abort();
    return false;
}

// Only an active painter is aborted, so calling this again, as from a failure and then the
// destructor, does nothing.
void PrintoutJobs::Abort() {
    if (painter_->isActive()) printer_.AbortDocument(*painter_);
}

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
    // Set between jobs: a job keeps the colour it began with.
    if (printer().printerState() == QPrinter::Active) return;
    printer().setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
}
bool QPrinterPrintService::Color() const {
    return printer().colorMode() == QPrinter::Color;
}
// A copy count below one is raised to one.
void QPrinterPrintService::SetCopies(int copies) {
    printer().setCopyCount(qMax(1, copies));
}
int QPrinterPrintService::Copies() const {
    return printer().copyCount();
}

// When both bounds are zero or below, all pages print. Otherwise the start is at least 1 and the
// end no earlier than the start: (0, 5) prints pages 1–5 and (4, 2) prints page 4 only.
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

int QPrinterPrintService::FromPage() const {
    return printer().fromPage();
}
int QPrinterPrintService::ToPage() const {
    return printer().toPage();
}

// The minimum margins are the paper's unprintable offsets. Switching the layout to points first
// lets one factor give twips, so 12.6 pt becomes 252 twips.
QMarginsF QPrinterPrintService::PhysicalOffsetsTwips() const {
    QPageLayout layout = printer().pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF minimum = layout.minimumMargins();
    return minimum * kTwipsPerPoint;
}

QPageLayout QPrinterPrintService::Paper() const {
    return printer().pageLayout();
}

QPrinter& QPrinterPrintService::Printer() {
    return printer();
}

void QPrinterPrintService::SetOutputFile(const QString& path) {
    printer().setOutputFileName(path);
}
QString QPrinterPrintService::OutputFile() const {
    return printer().outputFileName();
}

// Refused for non-positive values and during a job. The read-back tells whether the device took
// exactly that resolution.
bool QPrinterPrintService::SetPrintQuality(int dotsPerInch) {
    if (dotsPerInch <= 0 || printer().printerState() == QPrinter::Active) return false;
    printer().setResolution(dotsPerInch);
    return printer().resolution() == dotsPerInch;
}

int QPrinterPrintService::PrintQuality() const {
    return printer().resolution();
}

// Records the reason and returns false, so callers can return Fail(...) directly.
bool QPrinterPrintService::Fail(const QString& reason) {
    failure_ = reason;
    return false;
}

// Does nothing before the printer is made or while a job runs. For PDF output, moving the PDF
// version away and back forces a fresh engine. For a system printer still installed, going through
// PDF format and setting the name again gives it a fresh native engine.
void QPrinterPrintService::RenewPrinter() {
    if (!printer_ || printer_->printerState() == QPrinter::Active) return;
    QPrinter& device = *printer_;
    // A change of engine carries every setting made on the printer over to the new engine.
    if (device.outputFormat() == QPrinter::PdfFormat) {
        const QPrinter::PdfVersion version = device.pdfVersion();
        device.setPdfVersion(version == QPrinter::PdfVersion_1_4 ? QPrinter::PdfVersion_1_6 : QPrinter::PdfVersion_1_4);
        device.setPdfVersion(version);
        return;
    }
    const QString name = device.printerName();
    if (QPrinterInfo::printerInfo(name).isNull()) return;
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setPrinterName(name);
}

// The previous failure is cleared so Failure() describes only this job. After a failed begin the
// engine is renewed, and the message names the file or the printer, depending on the output
// format.
bool QPrinterPrintService::BeginDocument(QPainter& painter) {
    failure_.clear();
    if (painter.begin(&printer())) return true;
    RenewPrinter();
    if (printer().outputFormat() == QPrinter::PdfFormat) {
        return Fail(QStringLiteral("The file \"%1\" could not be opened for writing.")
                        .arg(QDir::toNativeSeparators(printer().outputFileName())));
    }
    return Fail(QStringLiteral("The printer \"%1\" did not take the job.").arg(printer().printerName()));
}

// Fail returns false, so a failed page yields false with the reason recorded.
bool QPrinterPrintService::NewPage() {
    return printer().newPage() || Fail(QStringLiteral("The printer could not start a new page."));
}

// A job ends well only when painter.end() succeeds and the printer is not left in its Error state.
bool QPrinterPrintService::EndDocument(QPainter& painter) {
    if (!painter.isActive()) return Fail(QStringLiteral("No print job was open."));
    if (painter.end() && printer().printerState() != QPrinter::Error) return true;
    RenewPrinter();
    return Fail(
        printer().outputFormat() == QPrinter::PdfFormat
            ? QStringLiteral("The file could not be finished.")
            : QStringLiteral("The printer \"%1\" reported an error as the job ended.").arg(printer().printerName()));
}

// The printer aborts first so its engine discards the job. The painter is then ended so it is no
// longer active, and the engine is renewed for the next job.
void QPrinterPrintService::AbortDocument(QPainter& painter) {
    printer().abort();
    if (painter.isActive()) painter.end();
    RenewPrinter();
}

// ---- QtPrintService ----

QtPrintService::QtPrintService(QWidget* dialogParent) : dialogParent_(dialogParent) {}

QtPrintService::~QtPrintService() = default;

// System printers come first and the PDF entry last.
QList<PrinterDescription> QtPrintService::InstalledPrinters() const {
    QList<PrinterDescription> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) printers.append(Describe(info));
    printers.append(PrinterDescription::PdfFile());
    return printers;
}

// PDF output reports the file entry, whatever printer name is left on the QPrinter.
PrinterDescription QtPrintService::CurrentPrinter() const {
    if (printer().outputFormat() == QPrinter::PdfFormat) return PrinterDescription::PdfFile();
    return Describe(QPrinterInfo(printer()));
}

// The file entry switches output to PDF and writes to the remembered target. A system printer must
// match by name and, when a port is given, by location; success is read back from the printer
// name. With no match the result is false and the printer is unchanged.
bool QtPrintService::SelectPrinter(const QString& deviceName, const QString& port) {
    const PrinterDescription file = PrinterDescription::PdfFile();
    if (deviceName == file.DeviceName && (port.isEmpty() || port == file.Port)) {
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(target_);
        return true;
    }
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        if (info.printerName() != deviceName) continue;
        if (!port.isEmpty() && info.location() != port) continue;
        printer().setOutputFormat(QPrinter::NativeFormat);
        printer().setPrinterName(info.printerName());
        return printer().printerName() == info.printerName();
    }
    return false;
}

void QtPrintService::SetCopies(int copies) {
    // A file job keeps one copy count; the pages of later views go into the same job.
    if (printer().printerState() != QPrinter::Active) QPrinterPrintService::SetCopies(copies);
}

// The target is remembered even while a system printer is selected, so a later switch to the file
// entry writes there.
void QtPrintService::SetOutputFile(const QString& path) {
    target_ = path;
    if (printer().outputFormat() == QPrinter::PdfFormat) printer().setOutputFileName(path);
}

// Returns the target, not the printer's file name, which during a file job points at the
// replacement's write path.
QString QtPrintService::OutputFile() const {
    return target_;
}

// A file job never writes the target directly. It writes into the replacement's new content, which
// EndDocument checks and commits.
bool QtPrintService::BeginDocument(QPainter& painter) {
    if (!PrintsToFile()) return QPrinterPrintService::BeginDocument(painter);
    if (target_.isEmpty()) return Fail(QStringLiteral("No file was named to print into."));
    try {
        partial_ = std::make_unique<FileReplacement>(std::filesystem::path(QFile::encodeName(target_).toStdString()),
                                                     std::nullopt);
    } catch (const RefusedTarget& refusal) {
        // A read-only target (the choice of the file refuses it too): the job does not begin.
        return Fail(QString::fromUtf8(refusal.what()));
    } catch (const std::exception& error) {
        // A folder that takes no new file.
        return Fail(FileFailure(QString::fromLocal8Bit(error.what())));
    }
    printer().setOutputFileName(QFile::decodeName(partial_->WritePath().c_str()));
    if (QPrinterPrintService::BeginDocument(painter)) return true;
    // Asks the file system why the write path cannot grow, replacing the generic open failure when
    // a reason is found.
    FailWriting();
    DropPartialFile();
    return false;
}

bool QtPrintService::NewPage() {
    if (QPrinterPrintService::NewPage()) return true;
    // Into a file the printer is the PDF writer, which stops where the file stopped taking more.
    if (partial_ != nullptr) FailWriting();
    return false;
}

// The order matters: end the PDF writer, check that the written file is whole, and only then
// commit. Any failure leaves the target as it was and renews the engine before the replacement is
// dropped.
bool QtPrintService::EndDocument(QPainter& painter) {
    const bool ended = QPrinterPrintService::EndDocument(painter);
    if (partial_ == nullptr) return ended;
    bool placed = false;
    if (!ended) {
        FailWriting();
    } else if (const QString problem = IncompletePdf(*partial_); !problem.isEmpty()) {
        // The writer gives up on a full disk without saying so, and ends a file cut short.
        Fail(FileFailure(problem));
    } else {
        try {
            partial_->Commit();
            placed = true;
        } catch (const std::exception& error) {
            Fail(FileFailure(QString::fromLocal8Bit(error.what())));
        }
    }
    if (!placed) RenewPrinter();
    DropPartialFile();
    return placed;
}

// Probes the write path for the system's reason. When none is found, the message only names the
// target.
void QtPrintService::FailWriting() {
    const QString problem = PdfWriteProblem(*partial_);
    Fail(problem.isEmpty()
             ? QStringLiteral("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(target_))
             : FileFailure(problem));
}

// For example: The file "out.pdf" could not be written: No space left on device.
QString QtPrintService::FileFailure(const QString& reason) const {
    return QStringLiteral("The file \"%1\" could not be written: %2.").arg(QDir::toNativeSeparators(target_), reason);
}

void QtPrintService::AbortDocument(QPainter& painter) {
    QPrinterPrintService::AbortDocument(painter);
    DropPartialFile();
}

void QtPrintService::DropPartialFile() {
    // A replacement dropped before its commit removes its new content.
    partial_.reset();
    // Points the printer back at the target, so nothing later writes to the dropped write path.
    if (printer().outputFormat() == QPrinter::PdfFormat) printer().setOutputFileName(target_);
}

// The dialog's owner is the given parent, else the service's parent while it lives, else the
// active window. The dialog edits the shared QPrinter directly.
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

// This service lists a single device named "PDF", distinct from the "Print to File (PDF)" entry.
PrinterDescription PdfPrintService::PdfPrinter() {
    return {QStringLiteral("PDF"), QStringLiteral("FILE:"), QStringLiteral("PDF")};
}

QList<PrinterDescription> PdfPrintService::InstalledPrinters() const {
    return {PdfPrinter()};
}
PrinterDescription PdfPrintService::CurrentPrinter() const {
    return PdfPrinter();
}

// Only that device can be chosen. Selecting it changes nothing, since the output is fixed in the
// constructor.
bool PdfPrintService::SelectPrinter(const QString& deviceName, const QString& port) {
    const PrinterDescription pdf = PdfPrinter();
    return deviceName == pdf.DeviceName && (port.isEmpty() || port == pdf.Port);
}

// No dialog is shown, because the only device is already selected.
bool PdfPrintService::ChoosePrinter(QWidget* /*parent*/) {
    return true;
}

}  // namespace cindral
