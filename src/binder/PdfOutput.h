#pragma once

#include "platform/richtext/RichTextTypes.h"
#include "platform/services/PrintService.h"

#include <QString>

#include <memory>

namespace cindral {

// The PDF printer of publishing: every page of one publishing goes into one job, so one file.
// The print quality stays as it is while a job is open (a page in landscape asks for more).
class PdfPublishService final : public PdfPrintService {
public:
    PdfPublishService() : PdfPrintService(QString()) {}
    bool SetPrintQuality(int dotsPerInch) override;
    void SetCopies(int copies) override;
    // The paper of the bound plan, portrait.
    void SetPaper(const PageLayout& page);
};

// Start and end of PDF output. The driver is ready (Ready()) once InitPdfDriver found
// that a PDF can be written; BeginPdfOutput makes the PDF printer the one publishing prints on
// and removes an earlier file of the name, EndPdfOutput puts it away again. The user's printer
// is never touched.
class PdfDriver {
public:
    // Ready when the temporary folder takes files (the PDF writer is built in).
    void InitPdfDriver(const QString& tempFolder);
    // Publishing is offered (the print selection's Publish button) while this is true.
    bool Ready() const { return ready_; }
    enum class Begin { Ready, NotReady, CannotCreate };
    // The file is written beside the target under a passing name and renamed over it when
    // publishing succeeds (FinishOutput). CannotCreate: the folder refuses the file; nothing is
    // changed and the driver stays ready.
    Begin BeginPdfOutput(const QString& path);
    // True while the PDF printer is the publishing printer.
    bool PdfPrinterActive() const { return printer_ != nullptr; }
    PdfPublishService& Printer() { return *printer_; }
    // Moves the finished file into place; false (the passing file removed) when it cannot.
    bool FinishOutput();
    // Ends the output whatever happened; an unfinished file is removed.
    void EndPdfOutput();
    void EndPdfDriver();

    QString TargetPath() const { return target_; }

private:
    bool ready_ = false;
    std::unique_ptr<PdfPublishService> printer_;
    QString target_;
    QString partial_;
};

}  // namespace cindral
