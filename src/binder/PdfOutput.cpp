/*
 * Writes the bound plan as a PDF file. PdfPublishService is a print service whose only printer is
 * the PDF printer: pages are painted on a QPdfWriter that is made on first use and pointed at a
 * file. PdfDriver wraps it in a FileReplacement, so the writer fills a new file beside the target,
 * and FinishOutput checks that file and commits it over the target. The calls run in order:
 * InitPdfDriver, BeginPdfOutput, then BeginDocument, NewPage and EndDocument on Printer(), then
 * FinishOutput and EndPdfOutput. While a painter is open (active_), the print quality and the
 * output file are left as they are.
 */
#include "binder/PdfOutput.h"

#include "binder/PdfStreamCompression.h"

#include "platform/forms/AppState.h"
#include "platform/services/PdfFileCheck.h"

#include "model/Error.h"
#include "model/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace cindral {

namespace {

// Removes the hidden ".<name>.XXXXXXXX.part" files earlier versions left beside the target
// when publishing was killed: this user's plain files only.
void RemoveOldPartials(const QString& target) {
    const QFileInfo info(target);
    const QString prefix = QStringLiteral(".") + info.fileName() + QStringLiteral(".");
    const QDir folder = info.dir();
    for (const QString& name : folder.entryList({prefix + QStringLiteral("*.part")}, QDir::Files | QDir::Hidden)) {
        // Only the exact pattern is removed: the prefix, eight characters, then ".part" (5). For
        // "plan.pdf" the prefix ".plan.pdf." has 10 characters, so only 23-character names
        // qualify.
        if (name.size() != prefix.size() + 8 + 5) continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat entry {};
        // lstat does not follow a symbolic link, so only a plain file owned by the effective user
        // is unlinked.
        if (::lstat(path.constData(), &entry) == 0 && S_ISREG(entry.st_mode) && entry.st_uid == ::geteuid()) {
            ::unlink(path.constData());
        }
    }
}

}  // namespace

PdfPublishService::PdfPublishService() = default;
PdfPublishService::~PdfPublishService() = default;

QList<PrinterDescription> PdfPublishService::InstalledPrinters() const {
    return {PdfPrintService::PdfPrinter()};
}

PrinterDescription PdfPublishService::CurrentPrinter() const {
    return PdfPrintService::PdfPrinter();
}

bool PdfPublishService::SelectPrinter(const QString& deviceName, const QString& port) {
    const PrinterDescription pdf = PdfPrintService::PdfPrinter();
    return deviceName == pdf.DeviceName && (port.isEmpty() || port == pdf.Port);
}

bool PdfPublishService::ChoosePrinter(QWidget* /*parent*/) {
    return true;
}

QPagedPaintDevice& PdfPublishService::Writer() {
    // The first call makes the writer on A4 portrait with no margins. Paper() and PrintQuality()
    // cast away const so that they can make it too.
    if (!writer_) {
        writer_ = std::make_unique<QPdfWriter>(output_);
        QPageLayout paper(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        // In full-page mode, painting coordinates start at the paper's corner and not at a margin.
        paper.setMode(QPageLayout::FullPageMode);
        writer_->setPageLayout(paper);
    }
    return *writer_;
}

bool PdfPublishService::SetOrientation(PageOrientation orientation) {
    return Writer().setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
}

PageOrientation PdfPublishService::Orientation() const {
    return Paper().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape : PageOrientation::Portrait;
}

// The PDF writer writes in colour.
void PdfPublishService::SetColor(bool /*color*/) {}
bool PdfPublishService::Color() const {
    return true;
}

// A PDF file holds each page once.
void PdfPublishService::SetCopies(int /*copies*/) {}
int PdfPublishService::Copies() const {
    return 1;
}

void PdfPublishService::SetPageRange(int fromPage, int toPage) {
    // Both at most 0 means all pages (0, 0). Otherwise the range is clamped: (-3, 5) gives 1 to 5,
    // (4, 2) gives 4 to 4, and (0, 7) gives 1 to 7.
    fromPage_ = fromPage <= 0 && toPage <= 0 ? 0 : std::max(1, fromPage);
    toPage_ = fromPage_ == 0 ? 0 : std::max(fromPage_, toPage);
}
int PdfPublishService::FromPage() const {
    return fromPage_;
}
int PdfPublishService::ToPage() const {
    return toPage_;
}

bool PdfPublishService::SetPrintQuality(int dotsPerInch) {
    // The resolution cannot change inside an open document. The result reports whether the writer
    // kept the value asked for.
    if (dotsPerInch <= 0 || active_) return false;
    Writer();
    writer_->setResolution(dotsPerInch);
    return writer_->resolution() == dotsPerInch;
}

int PdfPublishService::PrintQuality() const {
    return const_cast<PdfPublishService*>(this)->Writer().logicalDpiX();
}

QMarginsF PdfPublishService::PhysicalOffsetsTwips() const {
    QPageLayout paper = Paper();
    paper.setUnits(QPageLayout::Point);
    // Points times 20 gives twips.
    return paper.minimumMargins() * 20.0;
}

QPageLayout PdfPublishService::Paper() const {
    return const_cast<PdfPublishService*>(this)->Writer().pageLayout();
}

QPrinter& PdfPublishService::Printer() {
    throw Error("Publishing writes its PDF file without a printer.");
}

void PdfPublishService::SetOutputFile(const QString& path) {
    // Without a writer, nothing more is needed: Writer() will make one on output_.
    if (active_ || path == output_) return;
    output_ = path;
    if (!writer_) return;
    // The writer takes its file when made: a new one keeps the paper, quality and information.
    auto writer = std::make_unique<QPdfWriter>(output_);
    writer->setPageLayout(writer_->pageLayout());
    writer->setResolution(writer_->resolution());
    writer->setTitle(writer_->title());
    writer->setCreator(writer_->creator());
    writer_ = std::move(writer);
}

QString PdfPublishService::OutputFile() const {
    return output_;
}

bool PdfPublishService::BeginDocument(QPainter& painter) {
    // active_ follows the painter's begin, so a failed begin leaves NewPage refusing.
    active_ = painter.begin(&Writer());
    return active_;
}

bool PdfPublishService::NewPage() {
    // The page just painted is compressed and written now.
    const FastPdfStreams fast;
    return active_ && Writer().newPage();
}

bool PdfPublishService::EndDocument(QPainter& painter) {
    // A painter that never began leaves active_ as it is.
    if (!painter.isActive()) return false;
    active_ = false;
    // The last page and the fonts are compressed and written now.
    const FastPdfStreams fast;
    return painter.end();
}

void PdfPublishService::AbortDocument(QPainter& painter) {
    active_ = false;
    if (painter.isActive()) painter.end();
}

void PdfPublishService::SetPaper(const PageLayout& page) {
    // Twips are divided by 20 to give points; for example, 12240 × 15840 becomes 612 × 792.
    // ExactMatch keeps that size rather than snapping it to a standard one.
    QPageLayout paper(
        QPageSize(QSizeF(page.width / 20.0, page.height / 20.0), QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
    paper.setMode(QPageLayout::FullPageMode);
    Writer().setPageLayout(paper);
}

void PdfPublishService::SetDocumentInfo(const QString& title, const QString& creator) {
    Writer();
    writer_->setTitle(title);
    writer_->setCreator(creator);
}

void PdfDriver::InitPdfDriver(const QString& tempFolder) {
    // The PDF writer is part of the program; what can fail is the folder it needs. The printer
    // itself is set up only when publishing starts, so the start of the program does not load
    // the print support.
    const QFileInfo folder(tempFolder);
    ready_ = folder.isDir() && folder.isWritable();
}

PdfDriver::~PdfDriver() = default;

PdfDriver::Begin PdfDriver::BeginPdfOutput(const QString& path, std::optional<unsigned> permissions,
                                           std::optional<FileIdentity> openPlan) {
    // An unready driver drops any printer left over.
    if (!ready_) {
        printer_.reset();
        return Begin::NotReady;
    }
    // Output already begun keeps its file and printer, and failure_ is left as it was.
    if (printer_ != nullptr) return Begin::Ready;
    failure_.clear();
    const std::filesystem::path target(QFile::encodeName(path).toStdString());
    try {
        // A RefusedTarget maps to Refused and a system error maps to CannotCreate. In both cases
        // no printer is made.
        file_ = std::make_unique<FileReplacement>(target, permissions, FileReplacement::Naming::Nameless, openPlan);
    } catch (const RefusedTarget& refusal) {
        failure_ = QString::fromUtf8(refusal.what());
        return Begin::Refused;
    } catch (const std::system_error& error) {
        failure_ = QString::fromStdString(error.code().message());
        return Begin::CannotCreate;
    }
    // Old partial files are removed only once the new file exists.
    RemoveOldPartials(path);
    target_ = path;
    printer_ = std::make_unique<PdfPublishService>();
    // The writer fills the replacement's write path. The target itself is only replaced by Commit.
    printer_->SetOutputFile(QFile::decodeName(file_->WritePath().c_str()));
    return Begin::Ready;
}

bool PdfDriver::FinishOutput() {
    if (printer_ == nullptr || file_ == nullptr) {
        failure_ = QStringLiteral("publishing was not started");
        return false;
    }
    // IncompletePdf gives an empty reason for a complete file, and Commit runs only then.
    failure_ = IncompletePdf(*file_);
    if (failure_.isEmpty()) {
        try {
            file_->Commit();
        } catch (const std::system_error& error) {
            failure_ = QString::fromStdString(error.code().message());
        }
    }
    // The file is dropped whatever the result, which leaves the earlier target untouched on
    // failure. printer_ lives on until EndPdfOutput.
    file_.reset();
    return failure_.isEmpty();
}

QString PdfDriver::WriteProblem() const {
    // After FinishOutput there is no file, so no write problem is reported.
    return file_ == nullptr ? QString() : PdfWriteProblem(*file_);
}

void PdfDriver::EndPdfOutput() {
    printer_.reset();
    file_.reset();
}

void PdfDriver::EndPdfDriver() {
    EndPdfOutput();
    ready_ = false;
}

}  // namespace cindral
