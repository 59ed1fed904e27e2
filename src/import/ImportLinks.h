#pragma once

#include "import/LedgrinSession.h"
#include "model/AccountRows.h"

#include <functional>
#include <memory>
#include <string>

namespace cindral {

struct AppState;
class MessageService;
struct ImportErrorState;

// What a click on an import link does around its import: opens a session with the accounting
// package (hourglass meanwhile), reports a session that could not be opened, asks the user to
// confirm, runs the import and always closes the session and clears the error state. The
// session's facts (the company file, the product name) are kept for the run and put into the
// application state after every opening; the country it found only when an import writes.
class ImportLinks {
public:
    ImportLinks(AppState& state, MessageService& messages, const Clock& clock, ProcessorFactory factory);

    // The company page's link: the company's name and contact lines, the other company answers
    // back to their new-plan values. True when the plan took them; nothing changes otherwise.
    bool ImportCompanyInformation();
    // The interview page's link: the balance rows 1 to 100 fetched from the package (without
    // the category rows), or nothing when nothing is to be imported. The caller resets the
    // interview's answers and puts the rows in place.
    std::unique_ptr<AccountRowTable> ImportAccountInformation();

    // Called after each opening that succeeded, once the facts are in the application state.
    // The country the session found is not taken yet.
    std::function<void()> SessionOpened;
    // Called when an import is about to write into the plan, with the country of the company
    // file: the plan is carried to it and the country is remembered. Without it, the engine
    // just takes the country.
    std::function<void(const std::string& country)> AdoptCountry;
    // Takes the country of the open session's company file for the plan (AdoptCountry); an
    // import calls it once it holds what it will write and before it writes.
    void AdoptSessionCountry();

    // The frame without the confirmation, for any import command: opens a session (hourglass
    // meanwhile), reports one that cannot be opened, runs `work` on an open one, and always
    // closes it. True when `work` ran and said so.
    bool WithSession(const std::function<bool(LedgrinSession&)>& work);
    // Tells the user why an import changed nothing: the package's error by its number, or a
    // response (`what`) that could not be read.
    void ReportFailure(const ImportErrorState& errors, const std::string& what);

private:
    // WithSession, asking the user to confirm `confirmation` before `import` runs.
    bool RunLink(const char* confirmation, const std::function<bool(LedgrinSession&)>& import);
    void Publish();

    AppState& state_;
    MessageService& messages_;
    const Clock& clock_;
    ProcessorFactory factory_;
    LedgrinFacts facts_;
};

}  // namespace cindral
