#include "binder/PdfOutput.h"

#include "platform/forms/AppState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QUuid>

namespace cindral {

namespace {

QString PartialName(const QString& target) {
    const QFileInfo info(target);
    return info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".") +
                               QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".part"));
}

}  // namespace

bool PdfPublishService::SetPrintQuality(int dotsPerInch) {
    if (Printer().printerState() == QPrinter::Active) return false;
    return PdfPrintService::SetPrintQuality(dotsPerInch);
}

void PdfPublishService::SetCopies(int copies) {
    if (Printer().printerState() != QPrinter::Active) PdfPrintService::SetCopies(copies);
}

void PdfPublishService::SetPaper(const PageLayout& page) {
    Printer().setPageSize(QPageSize(QSizeF(page.width / 20.0, page.height / 20.0), QPageSize::Point,
                                    QString(), QPageSize::ExactMatch));
    Printer().setPageOrientation(QPageLayout::Portrait);
    Printer().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    Printer().setFullPage(true);
}

void PdfDriver::InitPdfDriver(const QString& tempFolder) {
    // The PDF writer is part of the program; what can fail is the folder it needs. The printer
    // itself is set up only when publishing starts, so the start of the program does not load
    // the print support.
    const QFileInfo folder(tempFolder);
    ready_ = folder.isDir() && folder.isWritable();
}

PdfDriver::Begin PdfDriver::BeginPdfOutput(const QString& path) {
    if (!ready_) {
        printer_.reset();
        return Begin::NotReady;
    }
    if (printer_ != nullptr) return Begin::Ready;
    const QString partial = PartialName(path);
    QFile probe(partial);
    if (!probe.open(QIODevice::WriteOnly)) return Begin::CannotCreate;
    probe.close();
    target_ = path;
    partial_ = partial;
    printer_ = std::make_unique<PdfPublishService>();
    printer_->SetOutputFile(partial_);
    QFile::remove(path);
    return Begin::Ready;
}

bool PdfDriver::FinishOutput() {
    if (printer_ == nullptr) return false;
    QFile::remove(target_);
    const bool moved = QFileInfo(partial_).size() > 0 && QFile::rename(partial_, target_);
    if (!moved) QFile::remove(partial_);
    partial_.clear();
    return moved;
}

void PdfDriver::EndPdfOutput() {
    if (!partial_.isEmpty()) QFile::remove(partial_);
    partial_.clear();
    printer_.reset();
}

void PdfDriver::EndPdfDriver() {
    EndPdfOutput();
    ready_ = false;
}

}  // namespace cindral
