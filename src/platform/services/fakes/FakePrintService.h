#pragma once

#include "platform/services/PrintService.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace cindral {

// A print service for tests: jobs are written into a PDF file (the PDF sink), the installed
// printers are a scripted list, and every setting call is recorded in Calls() as text such
// as "SelectPrinter(Office, LPT1:)", "SetOrientation(Landscape)" or "ChoosePrinter", and so is
// every step of a job: "BeginDocument", "NewPage", "EndDocument", "AbortDocument".
// Pages are counted over the fake's life from 1, each BeginDocument and NewPage starting one.
class FakePrintService final : public PdfPrintService {
public:
    explicit FakePrintService(const QString& outputFile);

    // Replaces the installed printers; the first becomes current.
    void SetInstalledPrinters(const QList<PrinterDescription>& printers);
    // The printer refuses every orientation change while this is set.
    void SetRefuseOrientation(bool refuse) { refuseOrientation_ = refuse; }
    // The printer refuses every print quality change while this is set.
    void SetRefusePrintQuality(bool refuse) { refuseQuality_ = refuse; }
    // Answers of the next ChoosePrinter calls; afterwards it accepts.
    void ScriptChoosePrinter(std::initializer_list<bool> answers);
    // The page with this number fails to start: its BeginDocument or NewPage returns false
    // (a failed BeginDocument leaves nothing open), and Failure() says kPageFailure.
    void FailPage(int page) { failPage_ = page; }
    static constexpr const char* kPageFailure = "The printer is out of paper.";
    // Called as each page starts, with its number and the printer as set up for it (a test
    // reads what a page prints with, or presses Cancel in the dialog that prints).
    void OnPageStart(std::function<void(int page)> hook) { pageHook_ = std::move(hook); }
    // The printer's unprintable margins in twips (none unless set).
    void SetPhysicalOffsetsTwips(const QMarginsF& offsets) { offsets_ = offsets; }
    int PagesStarted() const { return pages_; }

    QList<PrinterDescription> InstalledPrinters() const override;
    PrinterDescription CurrentPrinter() const override;
    bool SelectPrinter(const QString& deviceName, const QString& port = {}) override;
    bool ChoosePrinter(QWidget* parent) override;
    bool SetOrientation(PageOrientation orientation) override;
    void SetColor(bool color) override;
    void SetCopies(int copies) override;
    void SetPageRange(int fromPage, int toPage) override;
    bool SetPrintQuality(int dotsPerInch) override;
    QMarginsF PhysicalOffsetsTwips() const override;
    bool BeginDocument(QPainter& painter) override;
    bool NewPage() override;
    bool EndDocument(QPainter& painter) override;
    void AbortDocument(QPainter& painter) override;

    const QStringList& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    QList<PrinterDescription> printers_;
    PrinterDescription current_;
    bool StartPage();

    bool refuseOrientation_ = false;
    bool refuseQuality_ = false;
    int failPage_ = 0;
    int pages_ = 0;
    std::function<void(int)> pageHook_;
    QMarginsF offsets_;
    std::deque<bool> chooseScript_;
    QStringList calls_;
};

}  // namespace cindral
