#pragma once

#include "engine/EngineContext.h"
#include "platform/services/MessageService.h"

namespace cindral {

// Shows a verdict the engine handed back (an invalid loan, a loan calculator's refusal) as the
// box it describes: a warning with its title and plain text, after the system beep.
void ShowEngineWarning(MessageService& messages, const EngineMessage& message);

}  // namespace cindral
