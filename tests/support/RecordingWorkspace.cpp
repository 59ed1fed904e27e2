/*
 * Records each workspace call's name before running its hook, so a call made from inside a hook
 * shows up after the call that ran it.
 */
#include "support/RecordingWorkspace.h"

#include <algorithm>

namespace cindral::testing {

void RecordingPlanEditor::SaveCurrentRTF() {
    ++SaveCurrentRtfCalls;
    if (OnSaveCurrentRTF) OnSaveCurrentRTF();
}

void RecordingWorkspace::CloseWorkSpace() {
    // Cleared before the hook runs, so a hook sees no loaded editor.
    EditorLoaded = false;
    Record("CloseWorkSpace", OnCloseWorkSpace);
}

int RecordingWorkspace::Count(const std::string& name) const {
    return static_cast<int>(std::count(Calls.begin(), Calls.end(), name));
}

void RecordingWorkspace::Record(const char* name, const std::function<void()>& hook) {
    Calls.emplace_back(name);
    if (hook) hook();
}

}  // namespace cindral::testing
