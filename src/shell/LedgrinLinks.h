#pragma once

#include "import/RequestProcessor.h"

#include <QString>

#include <functional>

namespace cindral {

class SettingsStore;
class WindowRegistry;
struct WindowContext;

// The company data file our request processor answers from: the option "CompanyFile" of the
// "Options" section; empty when none is named.
QString CompanyFileOption(const SettingsStore& store);

// Gives the company page ("General") and the interview page ("Launch") the imports behind
// their links, each time one is loaded: sessions over processors made by `factory`;
// `sessionOpened` runs after every opening that succeeded.
void ConnectImportLinks(WindowRegistry& registry, const WindowContext& context, ProcessorFactory factory,
                        std::function<void()> sessionOpened);

}  // namespace cindral
