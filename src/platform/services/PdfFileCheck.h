#pragma once

#include <QString>

namespace cindral {

class FileReplacement;

// The one check of every PDF file the program writes (Print to File of a report, a chart or the
// plan, publishing), made on the new content of its file replacement once the PDF writer ended
// the document and before the file is put in the target's place. A PDF writer that runs out of
// room (a full disk, the file size limit) gives up without saying so and leaves the file cut
// short: the file must reach the disk whole and end as a whole document ends.
//
// Empty when the file is whole. Otherwise why not: the system's reason ("No space left on
// device", "File too large"), or that the PDF writer did not finish the file.
QString IncompletePdf(const FileReplacement& file);

// For a PDF writer that failed part-way: the system's reason the file cannot grow (a full disk,
// the file size limit), or empty when a write still goes through.
QString PdfWriteProblem(const FileReplacement& file);

}  // namespace cindral
