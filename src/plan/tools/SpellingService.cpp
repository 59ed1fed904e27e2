#include "plan/tools/SpellingService.h"

#include "platform/forms/AppState.h"
#include "platform/services/MessageService.h"

namespace cindral {

SpellingService::SpellingService(AppState& state, LexiconChooser chooser)
    : state_(state), chooser_(std::move(chooser)) {}

plan::SpellEngine* SpellingService::Engine(MessageService& messages) {
    const QString country = QString::fromStdString(state_.Engine.CountryCode());
    if (!opened_ || country != openedCountry_) {
        const Environment& env = state_.Env;
        const plan::SpellLexicons lexicons =
            chooser_ ? chooser_(country)
                     : plan::SpellLexicons{env.MainLexicon.toStdString(), env.UserLexicon.toStdString(),
                                           env.CorrectionLexicon.toStdString()};
        opened_ = true;
        openedCountry_ = country;
        if (engine_.Open(lexicons)) {
            failureShown_ = false;
        } else if (!failureShown_) {
            failureShown_ = true;
            messages.Show(QString::fromStdString(engine_.Error()) +
                              QStringLiteral("\n\nThe spelling check is not available. Reinstalling the "
                                             "English dictionaries (hunspell-en-us, hunspell-en-gb, "
                                             "hunspell-en-ca) brings it back."),
                          MessageIcon::Warning, state_.Env.ProductName);
        }
    }
    return engine_.IsOpen() ? &engine_ : nullptr;
}

}  // namespace cindral
