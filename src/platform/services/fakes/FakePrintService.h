#pragma once

#include "platform/services/PrintService.h"

#include <QStringList>

#include <deque>

namespace cindral {

// A print service for tests: jobs are written into a PDF file (the PDF sink), the installed
// printers are a scripted list, and every setting call is recorded in Calls() as text such
// as "SelectPrinter(Office, LPT1:)", "SetOrientation(Landscape)" or "ChoosePrinter".
class FakePrintService final : public PdfPrintService {
public:
    explicit FakePrintService(const QString& outputFile);

    // Replaces the installed printers; the first becomes current.
    void SetInstalledPrinters(const QList<PrinterDescription>& printers);
    // The printer refuses every orientation change while this is set.
    void SetRefuseOrientation(bool refuse) { refuseOrientation_ = refuse; }
    // Answers of the next ChoosePrinter calls; afterwards it accepts.
    void ScriptChoosePrinter(std::initializer_list<bool> answers);

    QList<PrinterDescription> InstalledPrinters() const override;
    PrinterDescription CurrentPrinter() const override;
    bool SelectPrinter(const QString& deviceName, const QString& port = {}) override;
    bool ChoosePrinter(QWidget* parent) override;
    bool SetOrientation(PageOrientation orientation) override;
    void SetColor(bool color) override;
    void SetCopies(int copies) override;
    void SetPageRange(int fromPage, int toPage) override;

    const QStringList& Calls() const { return calls_; }

private:
    QList<PrinterDescription> printers_;
    PrinterDescription current_;
    bool refuseOrientation_ = false;
    std::deque<bool> chooseScript_;
    QStringList calls_;
};

}  // namespace cindral
