#pragma once

#include "import/RequestProcessor.h"

#include <QString>

#include <functional>
#include <memory>

namespace cindral {

class ImportLinks;
class SettingsStore;
class WindowRegistry;
struct WindowContext;

// The company data file our request processor answers from: the option "CompanyFile" of the
// "Options" section; empty when none is named.
QString CompanyFileOption(const SettingsStore& store);

// The frame of the import commands: sessions over processors made by `factory`;
// `sessionOpened` runs after every opening that succeeded.
std::shared_ptr<ImportLinks> MakeImportLinks(const WindowContext& context, ProcessorFactory factory,
                                             std::function<void()> sessionOpened);

// Gives the company page ("General") and the interview page ("Launch") the imports behind
// their links, each time one is loaded.
void ConnectImportLinks(WindowRegistry& registry, std::shared_ptr<ImportLinks> links);

}  // namespace cindral
