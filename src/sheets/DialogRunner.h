#pragma once

// The sheets show their dialogs through the runner every window uses.
#include "platform/forms/DialogRunner.h"
