#pragma once

#include <QLocale>
#include <QString>

namespace cindral {

struct AppState;
class SettingsStore;

// The country whose rules a plan follows: "UK", "CA" or empty (the general rules). The
// program starts with the country the options remember, else with the one of the desktop's
// regional settings, and a new plan takes that one; an import that finds another country
// replaces it and is remembered. A plan records its country when it is saved and is opened
// under it on any desktop; a plan that records none is opened under the run's country.

// The country of a locale's territory: "UK" for the United Kingdom, "CA" for Canada, empty for
// any other.
QString CountryOfLocale(const QLocale& locale);

// The country the options name ("Country" in section "Options": "UK", "CA" or "US" for the
// general rules, in any case), else the locale's.
QString StartCountry(const SettingsStore& store, const QLocale& locale);

// Stores the country in the options ("US" for the general rules) so the next start begins
// with it.
void RememberCountry(const SettingsStore& store, const QString& country);

// The run's country: StartCountry for the desktop's regional settings the run began with.
QString RunCountry(const SettingsStore& store, const AppState& state);

// Makes country the one the open plan follows, as at a start in that country: the engine's
// depreciation classes and lists, the currency sign and the spelling lexicons. (The section
// tabs' pictures are the main window's to redraw.)
void UseCountry(AppState& state, const QString& country);

// The currency sign of a plan of the country: "£" for the UK, "$" for the others. Every
// money text of the plan (pages, sheets, reports, charts, the bound plan) shows this sign;
// the desktop's regional settings play no part in it.
QString CurrencySignFor(const QString& country);

}  // namespace cindral
