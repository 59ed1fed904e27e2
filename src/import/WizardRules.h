#pragma once

#include "model/Currency.h"
#include "sheets/logic/SheetFunctions.h"

#include <optional>
#include <string>
#include <string_view>

namespace cindral {

// The projection wizard's rules, apart from its window.

// The wizard's steps: 1 introduction, 2 start date, 3 projection basis, 4 growth percent,
// 5 history items, 6 finish.
inline constexpr int kWizardSteps = 6;

// The step a move to `requested` shows: with the manual basis the growth and history steps are
// passed over, so 4 becomes 6 (Next on step 3) and 5 becomes 3 (Previous on step 6).
int WizardStepShown(int requested, bool manualBasis);

struct WizardButtons {
    bool Previous = false;
    bool Next = false;
    bool Finish = false;
};
WizardButtons WizardButtonsFor(int step);

// The start year the year box gives: a year below 80 is 2000 + year, 80 to 99 is 1900 + year;
// a text that is not a whole number, or a year outside 1900 to 2100, gives the current year + 1.
int WizardStartYear(std::string_view boxText, int currentYear);
// The year the box's text names (a year below 100 taken as above); none when the text is not a
// whole number or the year lies outside kWizardFirstYear to kWizardLastYear.
std::optional<int> WizardYearInBox(std::string_view boxText);
// The growth percent the box's text starts with (blanks, an optional minus, digits; what
// follows is passed over, as the percent is read); none when it starts with no number or the
// number lies outside -FunctionPercentLimit to FunctionPercentLimit.
std::optional<int> GrowthPercentInBox(std::string_view boxText);
inline constexpr int kWizardFirstYear = 1900;
inline constexpr int kWizardLastYear = 2100;

// Text pasted into the growth box, taken as if its characters were typed one by one: the
// selection is replaced, digits and one "-" are appended up to three digits (four characters
// with a leading "-"); anything else is refused with a beep. Line breaks and other control
// characters are dropped.
PercentBoxEdit GrowthBoxPaste(std::string_view text, bool hasSelection, std::string_view pasted);

// Finish: the whole number the growth box's text begins with (halves to even), 0 when none,
// held within -999 to 999.
int ReadGrowthPercent(std::string_view text);

// The text with its first "Projection Wizard" (in any case) replaced by "Import Wizard", and
// without leading and trailing blanks.
std::string RenameWizardCaption(std::string_view text);

// The note after Finish on the income sheet: the material cost share of row 1 formatted
// "###.##%" (0.3567 gives "35.67%", 0.35 gives "35.%"), as a sentence, with its hint on a
// second line.
std::string MaterialCostMessage(Currency materialCost);

}  // namespace cindral
