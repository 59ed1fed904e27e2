#pragma once

#include "model/FileReplacement.h"
#include "platform/richtext/RichTextTypes.h"
#include "platform/services/PrintService.h"

#include <QString>

class QPagedPaintDevice;
class QPdfWriter;

#include <memory>
#include <optional>

namespace cindral {

// The PDF printer of publishing: every page of one publishing goes into one job, so one file,
// written by the PDF writer alone, so that no print service or installed printer is looked at.
// The print quality stays as it is while a job is open (a page in landscape asks for more); a
// PDF file holds one copy of each page. Pages are painted on Writer(); Printer() is refused.
class PdfPublishService final : public PrintService {
public:
    PdfPublishService();
    ~PdfPublishService() override;

    QList<PrinterDescription> InstalledPrinters() const override;
    PrinterDescription CurrentPrinter() const override;
    bool SelectPrinter(const QString& deviceName, const QString& port = {}) override;
    // There is nothing to choose: accepts at once.
    bool ChoosePrinter(QWidget* parent) override;
    bool SetOrientation(PageOrientation orientation) override;
    PageOrientation Orientation() const override;
    void SetColor(bool color) override;
    bool Color() const override;
    void SetCopies(int copies) override;
    int Copies() const override;
    void SetPageRange(int fromPage, int toPage) override;
    int FromPage() const override;
    int ToPage() const override;
    bool SetPrintQuality(int dotsPerInch) override;
    int PrintQuality() const override;
    QMarginsF PhysicalOffsetsTwips() const override;
    QPageLayout Paper() const override;
    // Throws cindral::Error: publishing paints on Writer().
    QPrinter& Printer() override;
    void SetOutputFile(const QString& path) override;
    QString OutputFile() const override;
    bool BeginDocument(QPainter& painter) override;
    bool NewPage() override;
    bool EndDocument(QPainter& painter) override;
    void AbortDocument(QPainter& painter) override;

    // The device the pages are painted on, laid out from the paper's corner.
    QPagedPaintDevice& Writer();
    // The paper of the bound plan, portrait.
    void SetPaper(const PageLayout& page);
    // The document's title and the program that made it, as the file's information shows them.
    void SetDocumentInfo(const QString& title, const QString& creator);

private:
    QString output_;
    std::unique_ptr<QPdfWriter> writer_;
    bool active_ = false;
    int fromPage_ = 0;
    int toPage_ = 0;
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
    enum class Begin { Ready, NotReady, CannotCreate, Refused };
    // Starts the new file beside the target; it takes the given permission bits (the plan's),
    // else those of the earlier file, else those of any new file. CannotCreate: the folder
    // refuses the file; Refused: the target is one no output replaces (the open plan given as
    // openPlan, a read-only file, a folder or anything else that is not a plain file).
    // Failure() then says why, nothing is changed and the driver stays ready.
    Begin BeginPdfOutput(const QString& path, std::optional<unsigned> permissions = std::nullopt,
                         std::optional<FileIdentity> openPlan = std::nullopt);
    // True while the PDF printer is the publishing printer.
    bool PdfPrinterActive() const { return printer_ != nullptr; }
    PdfPublishService& Printer() { return *printer_; }
    // After the printer finished the job: checks the file as every PDF the program writes is
    // checked (platform/services/PdfFileCheck.h), then renames it over the target. False when it
    // cannot; Failure() then gives the reason and the new file is gone.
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
