#pragma once

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace cindral {
class FileReplacement;
}

class QPainter;
class QPrinter;

namespace cindral {

// An installed printer as the print dialogs list it ("device name, port").
struct PrinterDescription {
    QString DeviceName;
    QString Port;
    QString DriverName;

    bool operator==(const PrinterDescription&) const = default;
    // "Office Laser, usb://..." as the printer lists show it; the PDF file printer shows its
    // name alone.
    QString ListText() const;

    // "Print to File (PDF)": the printer every print dialog offers beside the installed ones,
    // writing the printout into a PDF file whose name the user gives.
    static PrinterDescription PdfFile();
    bool IsPdfFile() const { return *this == PdfFile(); }
};

enum class PageOrientation { Portrait = 1, Landscape = 2 };

// The application's one current printer. Reports, charts and the plan print on Printer()
// after setting the job's orientation, colour, copies and page range here; the printer keeps
// them until they are set again.
class PrintService {
public:
    virtual ~PrintService() = default;

    // In the order the system lists them.
    virtual QList<PrinterDescription> InstalledPrinters() const = 0;
    virtual PrinterDescription CurrentPrinter() const = 0;
    // Makes the installed printer with this device name (and port, when given) current;
    // false, with the current printer kept, when there is none.
    virtual bool SelectPrinter(const QString& deviceName, const QString& port = {}) = 0;
    // The system's print dialog (printer, copies, page range, orientation); false when the
    // user cancelled. The choices become the current printer's settings.
    virtual bool ChoosePrinter(QWidget* parent) = 0;

    // False when the printer refuses; its orientation is then unchanged.
    virtual bool SetOrientation(PageOrientation orientation) = 0;
    virtual PageOrientation Orientation() const = 0;
    virtual void SetColor(bool color) = 0;
    virtual bool Color() const = 0;
    virtual void SetCopies(int copies) = 0;
    virtual int Copies() const = 0;
    // Pages from..to (1-based); 0, 0 prints every page.
    virtual void SetPageRange(int fromPage, int toPage) = 0;
    virtual int FromPage() const = 0;
    virtual int ToPage() const = 0;

    // The print quality as the printer's resolution in dots per inch; false when the printer
    // refuses it (the quality is then unchanged). Set between jobs, never during one.
    virtual bool SetPrintQuality(int dotsPerInch) = 0;
    virtual int PrintQuality() const = 0;

    // The printer's unprintable left (x) and top (y) margins in twips.
    virtual QMarginsF PhysicalOffsetsTwips() const = 0;
    // The paper of the next page as the printer has it set.
    virtual QPageLayout Paper() const = 0;

    // The device to paint a job on.
    virtual QPrinter& Printer() = 0;

    // True when the current printer is the PDF file printer; the jobs then go into
    // OutputFile(), each written whole and put in place when it ends.
    bool PrintsToFile() const { return CurrentPrinter().IsPdfFile(); }
    virtual void SetOutputFile(const QString& path) = 0;
    virtual QString OutputFile() const = 0;

    // One print job on Printer(): BeginDocument opens the painter on the printer and starts the
    // first page (false when the printer cannot start it; nothing is open then); NewPage ends
    // a page and starts the next (false when the printer failed: the job is then to be dropped
    // with AbortDocument); EndDocument sends the job (false when it failed); AbortDocument drops
    // the job, nothing of it is printed. A job that failed or was dropped leaves the printer as a
    // new one with the same settings: the next job starts afresh.
    virtual bool BeginDocument(QPainter& painter) = 0;
    virtual bool NewPage() = 0;
    virtual bool EndDocument(QPainter& painter) = 0;
    virtual void AbortDocument(QPainter& painter) = 0;
    // Why the last of those steps that failed failed, in a sentence as the job gave it (the
    // file that could not be written and the system's reason, the printer that would not
    // start); empty when it gave none.
    virtual QString Failure() const { return {}; }
};

// A print failure's message: the command's own text, then the job's reason when it gave one.
QString WithPrintFailure(const QString& text, const PrintService& printer);

// What a failed print job on a printer tells the user, before the job's reason.
inline constexpr char kPrintJobFailed[] =
    "There was a problem printing to the specified device or the print job was cancelled.  Please check settings "
    "and re-try.";

// The message of a print job that failed, the one wording of the report, the chart, the plan
// review and the plan. A job into a file names the printout ("The chart could not be
// printed."), then the file and the system's reason; it does not blame a printer or device.
// A job on a printer gives kPrintJobFailed and the job's reason when it gave one.
QString PrintJobFailureText(const PrintService& printer, const QString& printout);
// A job on a printer that failed for this reason (empty: none given).
QString PrinterJobFailureText(const QString& reason);

// The jobs of one printout in several parts (the views of a report or chart). A printer takes
// each part as a job of its own; into a PDF file every part goes into one job, so that the
// file holds every page. A job still open when the printout is destroyed is dropped.
class PrintoutJobs {
public:
    explicit PrintoutJobs(PrintService& printer);
    ~PrintoutJobs();
    PrintoutJobs(const PrintoutJobs&) = delete;
    PrintoutJobs& operator=(const PrintoutJobs&) = delete;

    PrintService& Printer() const { return printer_; }
    // Starts the next part on a new page; nullptr when the printer failed (nothing is open).
    QPainter* BeginPart();
    // Ends the part; false when the printer failed (its job is dropped).
    bool EndPart();
    // Ends the printout; false when the job into the file failed.
    bool Finish();
    // Drops the open job.
    void Abort();

private:
    PrintService& printer_;
    bool oneJob_;
    std::unique_ptr<QPainter> painter_;
};

// The settings half of a print service kept on a QPrinter; the printer lists are the
// derived class's.
class QPrinterPrintService : public PrintService {
public:
    ~QPrinterPrintService() override;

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
    QPrinter& Printer() override;
    void SetOutputFile(const QString& path) override;
    QString OutputFile() const override;
    bool BeginDocument(QPainter& painter) override;
    bool NewPage() override;
    bool EndDocument(QPainter& painter) override;
    void AbortDocument(QPainter& painter) override;
    QString Failure() const override { return failure_; }

protected:
    QPrinterPrintService();
    // The printer, made on first use.
    QPrinter& printer() const;
    bool printerMade() const { return printer_ != nullptr; }
    // Records why a step of the job failed; returns false, for the step to return.
    bool Fail(const QString& reason);
    // After a job that failed or was dropped: the printer's engines are made anew, keeping every
    // setting, for the next job. The PDF writer keeps a failed write for good and writes nothing
    // more into any later file.
    void RenewPrinter();

private:
    mutable std::unique_ptr<QPrinter> printer_;
    QString failure_;
};

// The system's printers through QPrinter and QPrintDialog, followed by the PDF file printer
// ("Print to File (PDF)"), which is current when no printer is installed. A job into a file is
// written as the new content of a file replacement (model/FileReplacement.h) beside it and
// put in its place when the job ends well and the file is whole (PdfFileCheck.h), as every
// output of the program is; a job that fails, is dropped or leaves a file cut short (a disk
// that filled up) leaves the old file as it was, with the file's name and the system's reason
// as the job's Failure(), and a file no output may replace (a read-only one) is not begun.
class QtPrintService final : public QPrinterPrintService {
public:
    explicit QtPrintService(QWidget* dialogParent = nullptr);
    ~QtPrintService() override;

    QList<PrinterDescription> InstalledPrinters() const override;
    PrinterDescription CurrentPrinter() const override;
    bool SelectPrinter(const QString& deviceName, const QString& port = {}) override;
    bool ChoosePrinter(QWidget* parent) override;
    void SetCopies(int copies) override;
    void SetOutputFile(const QString& path) override;
    QString OutputFile() const override;
    bool BeginDocument(QPainter& painter) override;
    bool NewPage() override;
    bool EndDocument(QPainter& painter) override;
    void AbortDocument(QPainter& painter) override;

private:
    void DropPartialFile();
    // The target could not be written, and the reason.
    QString FileFailure(const QString& reason) const;
    // A step of a job into the file failed: the target could not be written, with the system's
    // reason when the file can take no more.
    void FailWriting();

    QPointer<QWidget> dialogParent_;
    // The file the user named, and the new content a running job writes.
    QString target_;
    std::unique_ptr<FileReplacement> partial_;
};

// A printer that writes every job into one PDF file: the PDF sink of the tests and the
// device for publishing a document to PDF. Its one "installed printer" is itself.
class PdfPrintService : public QPrinterPrintService {
public:
    explicit PdfPrintService(const QString& outputFile);

    QList<PrinterDescription> InstalledPrinters() const override;
    PrinterDescription CurrentPrinter() const override;
    bool SelectPrinter(const QString& deviceName, const QString& port = {}) override;
    // There is nothing to choose: accepts at once.
    bool ChoosePrinter(QWidget* parent) override;

    static PrinterDescription PdfPrinter();
};

}  // namespace cindral
