#pragma once

#include "platform/forms/AppState.h"

namespace cindral {

class SettingsStore;

// Reads the options (section "Options") into state.Opts; a key that is missing or does not
// convert keeps the value it had. Sets GuideTabSelected first. Afterwards the banner is shown
// and the tips are not shown at start-up, whatever was stored. The stored printer becomes the
// current one when it is still installed (else the system's default printer).
void LoadOptions(const SettingsStore& store, AppState& state);

// Writes the options back, every value as text, with the program folder under "AppPath" and
// the current printer (the system's default when none was chosen).
void SaveOptions(const SettingsStore& store, const AppState& state);

}  // namespace cindral
