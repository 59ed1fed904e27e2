/*
 * Before a printout starts, sets the shared printer's document name from the subject and company,
 * each with its whitespace simplified. For a job going to a PDF file it also fixes the paper size.
 */
#include "platform/services/FilePrintout.h"

#include "platform/services/PrintService.h"

#include <QPageSize>
#include <QPrinter>

namespace cindral {

QString PrintoutTitle(const QString& subject, const QString& company) {
    const QString what = subject.simplified();
    const QString who = company.simplified();
    if (who.isEmpty()) return what;
    if (what.isEmpty()) return who;
    return what + QStringLiteral(" - ") + who;
}

void PrepareFilePrintout(PrintService& printer, bool ukPlan, const QString& subject, const QString& company) {
    QPrinter& device = printer.Printer();
    // A job that has already begun keeps its name and paper, so nothing is changed once printing
    // is under way.
    if (device.printerState() == QPrinter::Active) return;
    device.setDocName(PrintoutTitle(subject, company));
    if (!printer.PrintsToFile()) return;
    device.setPageSize(QPageSize(ukPlan ? QPageSize::A4 : QPageSize::Letter));
}

}  // namespace cindral
