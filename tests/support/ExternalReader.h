#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace cindral::testing {

// What an external reader printed and how it ended.
struct ReaderRun {
    bool Started = false;   // the program was found and started
    bool TimedOut = false;  // it was stopped after the time allowed
    int ExitCode = -1;      // its exit status; -1 when it did not end by itself
    std::string Output;     // its standard output
    std::string Errors;     // its standard error

    bool Succeeded() const { return Started && !TimedOut && ExitCode == 0; }
};

// Runs an external reader (unrtf, soffice, pdftotext, pdfinfo, pdftoppm …) with the arguments
// given (no shell), its working folder a fresh temporary folder that is removed afterwards:
// whatever the program writes beside itself (unrtf writes a document's pictures there) goes
// nowhere else. Files the test wants back are named by absolute paths in the arguments. The
// program is searched on PATH; it is killed after timeout.
ReaderRun RunExternalReader(const std::string& program, const std::vector<std::string>& arguments,
                            std::chrono::seconds timeout = std::chrono::seconds(180));

}  // namespace cindral::testing
