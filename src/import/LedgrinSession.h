#pragma once

#include "import/ImportLists.h"
#include "import/RequestProcessor.h"
#include "model/Clock.h"

#include <memory>
#include <string>
#include <string_view>

namespace cindral {

// The package's default edition name, taken when it reports no product name of its own.
inline constexpr std::string_view kDefaultLedgrinProduct = "Ledgrin Premier Edition 2003";
// The application identifier this program connects under.
inline constexpr std::string_view kLedgrinApplicationId = "4127";

// What the sessions learn about the accounting package and keep for the rest of the run.
struct LedgrinFacts {
    std::string CompanyFileName;  // full path of the company file
    std::string ProductName;      // the package's product name; empty until a session opened
    std::string CountryCode;      // "UK", "CA" or empty; also the requests' document-type prefix
    CalendarDate BalanceSheetDate{};
    bool BalanceDateDiffers = false;
};

// One session with the accounting package's request processor, for one import command: the
// processor is made by Open and released when the session is destroyed. Nothing here shows a
// message: failures go to the error state, which the command reports.
class LedgrinSession {
public:
    LedgrinSession(ProcessorFactory factory, LedgrinFacts& facts, const Clock& clock, std::string applicationName);
    ~LedgrinSession();
    LedgrinSession(const LedgrinSession&) = delete;
    LedgrinSession& operator=(const LedgrinSession&) = delete;

    // Clears the error state, makes the processor, connects, begins a session on the open
    // company file and learns its path, country, balance-sheet date and product name. A failed
    // call before the country ends it (flag 1 for the package's "not open" error, else 32,
    // with the error's number and description). Opened() tells whether it succeeded.
    void Open();
    bool Opened() const { return errors_.Flags == 0; }
    // Ends the session and closes the connection; a failure sets flag 1 or 32.
    void Close();
    // Sends one request. A response holding statusSeverity="Error" (any case) sets the flags to
    // 70; it is returned all the same. A failed call sets flag 1 or 32 and returns "".
    std::string Send(const std::string& request);

    ImportErrorState& Errors() { return errors_; }
    const ImportErrorState& Errors() const { return errors_; }
    const LedgrinFacts& Facts() const { return facts_; }
    CalendarDate Today() const { return clock_.Today(); }

private:
    void Fail(const ProcessorError& error, bool withText);
    void DetectCountry();
    void ReadBalanceSheetDate();
    std::string QueryHost();

    ProcessorFactory factory_;
    LedgrinFacts& facts_;
    const Clock& clock_;
    std::string applicationName_;
    std::unique_ptr<IRequestProcessor> processor_;
    std::string ticket_;
    ImportErrorState errors_;
};

// The start-up probe: true when a processor can be made and connected (its close is not
// examined). Shows nothing.
bool ProbeLedgrinAvailable(const ProcessorFactory& factory, const std::string& applicationName);

}  // namespace cindral
