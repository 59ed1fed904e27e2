#pragma once

#include <QLocale>
#include <QString>

namespace cindral {

class SettingsStore;

// The country whose rules the plans follow: "UK", "CA" or empty (the general rules). The
// program starts with the country the options remember, else with the one of the desktop's
// regional settings; an import that finds another country replaces it and is remembered.

// The country of a locale's territory: "UK" for the United Kingdom, "CA" for Canada, empty for
// any other.
QString CountryOfLocale(const QLocale& locale);

// The country the options name ("Country" in section "Options": "UK", "CA" or "US" for the
// general rules, in any case), else the locale's.
QString StartCountry(const SettingsStore& store, const QLocale& locale);

// Stores the country in the options ("US" for the general rules) so the next start begins
// with it.
void RememberCountry(const SettingsStore& store, const QString& country);

// The currency sign for the country: the locale's own sign when the locale belongs to that
// country, else the country's ("£" for the UK, "$" for the others).
QString CurrencySignFor(const QLocale& locale, const QString& country);

}  // namespace cindral
