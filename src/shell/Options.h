#pragma once

#include "platform/forms/AppState.h"

namespace cindral {

class PrintService;
class SettingsStore;

// Reads the options (section "Options") into state.Opts; a key that is missing or does not
// convert keeps the value it had. Sets GuideTabSelected first. Afterwards the banner is shown
// and the tips are not shown at start-up, whatever was stored. The printer is left to
// SelectStoredPrinter.
void LoadOptions(const SettingsStore& store, AppState& state);

// Makes the stored printer ("PrinterName" and "PrinterPort") the print service's current
// printer when the service lists it (the last match wins), else the current one stays; the
// options' printer is then the current one, which SaveOptions stores. With no printer
// stored the service is not asked at all.
void SelectStoredPrinter(const SettingsStore& store, AppState& state, PrintService& printer);

// Writes the options back, every value as text, with the program folder under "AppPath" and
// the current printer (the system's default when none was chosen): whenever the user has chosen
// an option (MainFrame::StoreOptions) and when the main window unloads.
void SaveOptions(const SettingsStore& store, const AppState& state);

}  // namespace cindral
