#pragma once

#include "platform/forms/WindowContext.h"

namespace cindral {

class WindowRegistry;

// Makes the welcome, company and interview pages the windows of their sections ("Intro",
// "General" and "Launch"), and the question index the window "Jumper", in place of whatever
// was registered under those names before.
void RegisterInterviewWindows(WindowRegistry& registry, const WindowContext& context);

}  // namespace cindral
