/*
 * Keeps one spelling engine for the run and opens it with the four word lists built from the
 * environment: three lexicon paths and the shipped list in the data folder. Engine opens the
 * engine on the first call and again whenever those paths differ from the ones the engine holds.
 * It returns the engine only while it is open. A failed open shows one warning, and no further
 * warning appears until an open succeeds.
 */
#include "plan/tools/SpellingService.h"

#include "platform/forms/AppState.h"
#include "platform/services/MessageService.h"

#include <QDir>

namespace cindral {

namespace {

// The comparison is defined here so that all four paths must match before the open engine is kept
// as it is.
bool operator==(const plan::SpellLexicons& a, const plan::SpellLexicons& b) {
    return a.Dictionary == b.Dictionary && a.UserWords == b.UserWords && a.Corrections == b.Corrections &&
           a.ShippedWords == b.ShippedWords;
}

}  // namespace

plan::SpellEngine* SpellingService::Engine(MessageService& messages) {
    const Environment& env = state_.Env;
    const plan::SpellLexicons chosen{
        env.MainLexicon.toStdString(), env.UserLexicon.toStdString(), env.CorrectionLexicon.toStdString(),
        QDir(env.DataFolder).filePath(QString::fromLatin1(kShippedWordList)).toStdString()};
    // Nothing is reopened while the paths are unchanged, so repeated checks reuse the engine; a
    // changed UserLexicon after an import, for example, forces a reopen.
    if (!opened_ || !(chosen == engine_.Lexicons())) {
        opened_ = true;
        if (engine_.Open(chosen)) {
            failureShown_ = false;
        } else if (!failureShown_) {
            failureShown_ = true;
            messages.Show(QString::fromStdString(engine_.Error()) +
                              QStringLiteral("\n\nThe spelling check is not available. Reinstalling the "
                                             "English dictionaries (hunspell-en-us, hunspell-en-gb, "
                                             "hunspell-en-ca) brings it back."),
                          MessageIcon::Warning, env.ProductName);
        }
    }
    // The result follows the engine's open state, including when no reopen was tried on this call.
    return engine_.IsOpen() ? &engine_ : nullptr;
}

}  // namespace cindral
