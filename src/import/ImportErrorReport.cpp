/*
 * Turns an import error number into a message box title and text. Each case is chosen by comparing
 * the number's hexadecimal text, so only its low 32 bits count.
 */
#include "import/ImportErrorReport.h"

#include "import/RequestProcessor.h"

#include <cstdio>

namespace cindral {

std::string ImportErrorHex(std::int64_t number) {
    char text[32];
    // A negative number shows as its 32-bit two's complement, so -1 gives "FFFFFFFF".
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(static_cast<std::uint32_t>(number)));
    return text;
}

ImportErrorMessage ReportImportError(std::int64_t number, const std::string& errorText) {
    const std::string h = ImportErrorHex(number);
    if (h == ImportErrorHex(kCompanyFileUnreadable)) return {"Cindral", errorText};
    if (h == "80040416") {
        return {"Please Launch Ledgrin", "You must have your Ledgrin company file open before you can import data."};
    }
    if (h == "8004041A") return {"Warning", errorText};
    if (h == "80040417") {
        return {"Please open a Ledgrin company file.",
                "Ledgrin must be running and a company file should be open before you can import data."};
    }
    if (h == "46") {
        return {"Warning",
                "You need Sensitive Accounting Activities permission to perform this action.\r\r"
                "Ask your Ledgrin administrator to grant you this permission."};
    }
    // The fallback gives the number both in decimal and in hexadecimal.
    return {"Warning", "Error " + std::to_string(number) + " while talking to Ledgrin.\r" + errorText + "\r" + h};
}

}  // namespace cindral
