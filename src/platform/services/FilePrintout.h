#pragma once

#include <QString>

namespace cindral {

class PrintService;

// A printout sent to "Print to File (PDF)" has no printer whose paper it could follow: it goes
// on the paper of the plan's country, as the published plan does (Letter, or A4 for a UK plan),
// in the orientation the printout sets, and the file's title names what it holds and the
// company ("Profit and Loss - Tea & Cake Ltd"). A printout to a printer keeps the printer's
// paper and is given the same title as its job name. Call it before the printout's first page.
void PrepareFilePrintout(PrintService& printer, bool ukPlan, const QString& subject, const QString& company);

// The title of a printout: the subject, and the company after a dash when the plan names one.
QString PrintoutTitle(const QString& subject, const QString& company);

}  // namespace cindral
