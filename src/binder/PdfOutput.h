#pragma once

#include "model/FileReplacement.h"
#include "platform/richtext/RichTextTypes.h"
#include "platform/services/PrintService.h"

#include <QString>

#include <memory>
#include <optional>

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

// Start and end of PDF output. The driver is ready (Ready()) once InitPdfDriver found that a
// PDF can be written; BeginPdfOutput makes the PDF printer the one publishing prints on,
// EndPdfOutput puts it away again. The user's printer is never touched.
//
// The PDF is written into a new file in the target's folder (FileReplacement: nameless where
// the file system allows it) and replaces an earlier file of the name only once it is complete:
// a failed, cancelled or killed publishing leaves the earlier PDF as it was and nothing beside it.
class PdfDriver {
public:
    PdfDriver() = default;
    ~PdfDriver();

    // Ready when the temporary folder takes files (the PDF writer is built in).
    void InitPdfDriver(const QString& tempFolder);
    // Publishing is offered (the print selection's Publish button) while this is true.
    bool Ready() const { return ready_; }
    enum class Begin { Ready, NotReady, CannotCreate };
    // Starts the new file beside the target; it takes the given permission bits (the plan's),
    // else those of the earlier file, else those of any new file. CannotCreate: the folder
    // refuses the file (Failure() says why); nothing is changed and the driver stays ready.
    Begin BeginPdfOutput(const QString& path, std::optional<unsigned> permissions = std::nullopt);
    // True while the PDF printer is the publishing printer.
    bool PdfPrinterActive() const { return printer_ != nullptr; }
    PdfPublishService& Printer() { return *printer_; }
    // After the printer finished the job: checks that the whole file reached the disk and is a
    // complete PDF, then renames it over the target. False when it cannot; Failure() then gives
    // the reason and the new file is gone.
    bool FinishOutput();
    // Why the last BeginPdfOutput or FinishOutput failed, for the user ("No space left on device").
    QString Failure() const { return failure_; }
    // When printing failed midway: the reason the file cannot take more (a full disk), else empty.
    QString WriteProblem() const;
    // Ends the output whatever happened; an unfinished file is removed.
    void EndPdfOutput();
    void EndPdfDriver();

    QString TargetPath() const { return target_; }

private:
    bool ready_ = false;
    std::unique_ptr<PdfPublishService> printer_;
    std::unique_ptr<FileReplacement> file_;
    QString target_;
    QString failure_;
};

}  // namespace cindral
