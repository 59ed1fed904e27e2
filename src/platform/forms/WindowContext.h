#pragma once

#include "platform/services/Services.h"

namespace cindral {

struct AppState;
class MainFrame;

// What every child window is given when it is made: the one application state (the open plan,
// the environment values, the options, the window state), the main window, and the services.
// A window keeps the references; nothing of it is global.
struct WindowContext {
    AppState& State;
    MainFrame& Main;
    Services Svc;
};

}  // namespace cindral
