/*
 * Drives a PdfPrintService for tests, so a real PDF is still written. Each setting call and job
 * step is recorded as text in calls_ before the base class runs it. StartPage counts pages across
 * every job, calls the page hook and fails the chosen page before the base step opens it. The
 * printer list, the current printer, the ChoosePrinter answers and the margins come from fields
 * the test sets, not from the PDF printer.
 */
#include "platform/services/fakes/FakePrintService.h"

namespace cindral {

// Starts with the PDF printer as the only installed printer and the current one.
FakePrintService::FakePrintService(const QString& outputFile)
    : PdfPrintService(outputFile), printers_{PdfPrinter()}, current_(PdfPrinter()) {}

void FakePrintService::SetInstalledPrinters(const QList<PrinterDescription>& printers) {
    printers_ = printers;
    // An empty list leaves an empty description current, as if no printer were installed.
    current_ = printers.isEmpty() ? PrinterDescription{} : printers.front();
}

void FakePrintService::ScriptChoosePrinter(std::initializer_list<bool> answers) {
    chooseScript_.insert(chooseScript_.end(), answers.begin(), answers.end());
}

QList<PrinterDescription> FakePrintService::InstalledPrinters() const {
    return printers_;
}
PrinterDescription FakePrintService::CurrentPrinter() const {
    return current_;
}

bool FakePrintService::SelectPrinter(const QString& deviceName, const QString& port) {
    calls_.append(QStringLiteral("SelectPrinter(%1, %2)").arg(deviceName, port));
    for (const PrinterDescription& printer : printers_) {
        // An empty port matches any port, and the first match in list order wins; with no match
        // the current printer is unchanged.
        if (printer.DeviceName == deviceName && (port.isEmpty() || printer.Port == port)) {
            current_ = printer;
            return true;
        }
    }
    return false;
}

bool FakePrintService::ChoosePrinter(QWidget* /*parent*/) {
    calls_.append(QStringLiteral("ChoosePrinter"));
    // The current printer is never changed here; only the answer is scripted.
    if (chooseScript_.empty()) return true;
    const bool answer = chooseScript_.front();
    chooseScript_.pop_front();
    return answer;
}

bool FakePrintService::SetOrientation(PageOrientation orientation) {
    calls_.append(
        QStringLiteral("SetOrientation(%1)")
            .arg(orientation == PageOrientation::Landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait")));
    // A refused change is still recorded, so a test sees the attempt as well as the unchanged
    // orientation.
    if (refuseOrientation_) return false;
    return PdfPrintService::SetOrientation(orientation);
}

void FakePrintService::SetColor(bool color) {
    calls_.append(QStringLiteral("SetColor(%1)").arg(color ? QStringLiteral("true") : QStringLiteral("false")));
    PdfPrintService::SetColor(color);
}

void FakePrintService::SetCopies(int copies) {
    calls_.append(QStringLiteral("SetCopies(%1)").arg(copies));
    PdfPrintService::SetCopies(copies);
}

void FakePrintService::SetPageRange(int fromPage, int toPage) {
    calls_.append(QStringLiteral("SetPageRange(%1, %2)").arg(fromPage).arg(toPage));
    PdfPrintService::SetPageRange(fromPage, toPage);
}

bool FakePrintService::SetPrintQuality(int dotsPerInch) {
    calls_.append(QStringLiteral("SetPrintQuality(%1)").arg(dotsPerInch));
    if (refuseQuality_) return false;
    return PdfPrintService::SetPrintQuality(dotsPerInch);
}

QMarginsF FakePrintService::PhysicalOffsetsTwips() const {
    return offsets_;
}

// The count runs across all jobs and is never reset: FailPage(3) fails the NewPage of page 3 in a
// single job, or the BeginDocument of a third job of one page each. The hook runs before the
// check, so it also sees the page that fails. failPage_ is 0 by default and never matches, because
// the count is at least 1 after the increment.
bool FakePrintService::StartPage() {
    ++pages_;
    if (pageHook_) pageHook_(pages_);
    return pages_ != failPage_ || Fail(QString::fromLatin1(kPageFailure));
}

bool FakePrintService::BeginDocument(QPainter& painter) {
    calls_.append(QStringLiteral("BeginDocument"));
    // A failing first page returns before the base opens the painter, so nothing is open.
    if (!StartPage()) return false;
    return PdfPrintService::BeginDocument(painter);
}

bool FakePrintService::NewPage() {
    calls_.append(QStringLiteral("NewPage"));
    if (!StartPage()) return false;
    return PdfPrintService::NewPage();
}

bool FakePrintService::EndDocument(QPainter& painter) {
    calls_.append(QStringLiteral("EndDocument"));
    return PdfPrintService::EndDocument(painter);
}

void FakePrintService::AbortDocument(QPainter& painter) {
    calls_.append(QStringLiteral("AbortDocument"));
    PdfPrintService::AbortDocument(painter);
}

}  // namespace cindral
