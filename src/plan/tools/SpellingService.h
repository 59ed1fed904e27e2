#pragma once

#include "plan/tools/logic/SpellEngine.h"

#include <QString>

#include <functional>
#include <memory>

namespace cindral {

struct AppState;
class MessageService;

// The lexicons for a country ("UK", "CA" or empty): the shell's choice by country.
using LexiconChooser = std::function<plan::SpellLexicons(const QString& countryCode)>;

// The program run's spelling engine: opened on the first check with the lexicons chosen for
// the plan's country, and opened again when the country changes (an import sets it); words
// added by Ignore All and Change All stay for the whole run. A dictionary that is missing or
// cannot be read turns spelling off with one message.
class SpellingService {
public:
    // Without a chooser the lexicons chosen at start-up are used whatever the country.
    SpellingService(AppState& state, LexiconChooser chooser = {});

    // The engine ready to check, or nothing (after the one message) when spelling is off.
    plan::SpellEngine* Engine(MessageService& messages);

private:
    AppState& state_;
    LexiconChooser chooser_;
    plan::SpellEngine engine_;
    bool opened_ = false;
    QString openedCountry_;
    bool failureShown_ = false;
};

}  // namespace cindral
