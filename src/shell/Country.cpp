/*
 * Reads and writes the plan's country in the Options section of the settings store, and applies a
 * country to the running program. StartCountry takes a stored "UK" or "CA" as it is and a stored
 * "US" as the general rules (empty). It falls back to the locale's territory for anything else,
 * including no stored value. RememberCountry writes the reverse, so empty is stored as "US".
 * UseCountry passes the country to the engine, the currency sign and the spelling lexicons of the
 * environment.
 */
#include "shell/Country.h"

#include "platform/forms/AppState.h"
#include "shell/Folders.h"
#include "shell/SettingsStore.h"

namespace cindral {

namespace {

const QString kCountryKey = QStringLiteral("Country");
const QString kGeneralRules = QStringLiteral("US");

}  // namespace

QString CountryOfLocale(const QLocale& locale) {
    switch (locale.territory()) {
        case QLocale::UnitedKingdom:
            return QStringLiteral("UK");
        case QLocale::Canada:
            return QStringLiteral("CA");
        default:
            return {};
    }
}

QString StartCountry(const SettingsStore& store, const QLocale& locale) {
    const auto settings = store.Open();
    settings->beginGroup(SettingsStore::kOptionsSection);
    // Trimming and upper-casing let " uk" or "Ca" count. For example, a stored "us" becomes "US"
    // and gives the general rules, not the locale's country.
    const QString stored = settings->value(kCountryKey).toString().trimmed().toUpper();
    settings->endGroup();
    if (stored == QLatin1String("UK") || stored == QLatin1String("CA")) return stored;
    if (stored == kGeneralRules) return {};
    return CountryOfLocale(locale);
}

void RememberCountry(const SettingsStore& store, const QString& country) {
    const auto settings = store.Open();
    settings->beginGroup(SettingsStore::kOptionsSection);
    settings->setValue(kCountryKey, country.isEmpty() ? kGeneralRules : country);
    settings->endGroup();
    settings->sync();
}

QString RunCountry(const SettingsStore& store, const AppState& state) {
    return StartCountry(store, state.Env.Locale);
}

void UseCountry(AppState& state, const QString& country) {
    Environment& env = state.Env;
    // The engine is told only when its code differs, so engine "UK" with country "UK" is left
    // untouched.
    if (QString::fromStdString(state.Engine.CountryCode()) != country)
        state.Engine.SetCountryCode(country.toStdString());
    env.CurrencySign = CurrencySignFor(country);
    const SpellingLexicons words = ChooseSpellingLexicons(country, env.UserDataFolder);
    env.MainLexicon = words.Main;
    env.UserLexicon = words.User;
    env.CorrectionLexicon = words.Corrections;
}

QString CurrencySignFor(const QString& country) {
    return country == QLatin1String("UK") ? QStringLiteral("\u00a3") : QStringLiteral("$");
}

}  // namespace cindral
