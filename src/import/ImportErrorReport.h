#pragma once

#include <cstdint>
#include <string>

namespace cindral {

// The message box an import link shows for a session that could not be used.
struct ImportErrorMessage {
    std::string Title;
    std::string Text;
};

// The error number in hexadecimal as the messages tell them apart: upper-case letters, no
// leading zeros ("46" for 70, "80040416" for the package's "company file not open").
std::string ImportErrorHex(std::int64_t number);

// Chosen by the error number's hexadecimal text: a company file found but unreadable (the
// reason as the error's text, titled "Cindral"), the package not running or no company file
// open, the package's own description of a refused session, a missing permission (a response
// that reported an error), or any other error with its number's description, the error's
// text and the number. CR separates the lines.
ImportErrorMessage ReportImportError(std::int64_t number, const std::string& errorText);

}  // namespace cindral
