#pragma once

#include "import/RequestProcessor.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace cindral {

class FileDialogService;
class ImportLinks;
class SettingsStore;
class WindowRegistry;
struct WindowContext;

// The company data file our request processor answers from: the option "CompanyFile" of the
// "Options" section; empty when none is named.
QString CompanyFileOption(const SettingsStore& store);

// The company data file the user chose during this run and that is not in the options yet.
struct CompanyFileChoice {
    QString Pending;
};

// The import sessions' request processors over the company data file named in the options.
// When none is named, or the file named is gone, the file chosen earlier in this run serves,
// else the user chooses it first ("Choose the company data file", in `folder`). A new choice
// is kept in `choice` and goes into the options ("CompanyFile") only when an import writes
// (StoreCompanyFileChoice): an import declined leaves the options as they were. A cancelled
// choice leaves the processor reporting that no company file is open.
ProcessorFactory CompanyFileProcessors(const SettingsStore& store, FileDialogService& dialogs, QString folder,
                                       std::shared_ptr<CompanyFileChoice> choice);
// Stores the pending choice in "CompanyFile" for the next runs; nothing when there is none.
void StoreCompanyFileChoice(const SettingsStore& store, CompanyFileChoice& choice);

// The frame of the import commands: sessions over processors made by `factory`;
// `sessionOpened` runs after every opening that succeeded, `adoptCountry` when an import is
// about to write, with the country of the company file.
std::shared_ptr<ImportLinks> MakeImportLinks(const WindowContext& context, ProcessorFactory factory,
                                             std::function<void()> sessionOpened,
                                             std::function<void(const std::string&)> adoptCountry);

// Gives the company page ("General") and the interview page ("Launch") the imports behind
// their links, each time one is loaded.
void ConnectImportLinks(WindowRegistry& registry, std::shared_ptr<ImportLinks> links);

}  // namespace cindral
