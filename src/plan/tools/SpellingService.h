#pragma once

#include "plan/tools/logic/SpellEngine.h"

namespace cindral {

struct AppState;
class MessageService;

// The program run's spelling engine: opened on the first check with the lexicons chosen for
// the plan's country (the environment's MainLexicon, UserLexicon and CorrectionLexicon, which
// the start-up sets and an import sets again when it brings another country) and the words
// Cindral ships in its data folder, and opened again when they change; words added by Ignore
// All and Change All stay for the whole run. A dictionary that is missing or cannot be read
// turns spelling off with one message.
class SpellingService {
public:
    // The words Cindral ships beside the dictionaries, in its data folder.
    static constexpr const char* kShippedWordList = "spelling/plan-words.txt";

    explicit SpellingService(AppState& state) : state_(state) {}

    // The engine ready to check, or nothing (after the one message) when spelling is off.
    plan::SpellEngine* Engine(MessageService& messages);

private:
    AppState& state_;
    plan::SpellEngine engine_;
    bool opened_ = false;
    bool failureShown_ = false;
};

}  // namespace cindral
