/*
 * Keeps the projection wizard's rules apart from its window: which step a move lands on, which
 * buttons are enabled, how the year and growth boxes are read, how pasted text is typed in, and
 * the wording of the caption and the closing note. Each function works only on its arguments.
 */
#include "import/WizardRules.h"

#include "sheets/logic/ProgramNumbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace cindral {

// The request is clamped to 1..kWizardSteps before the manual basis remaps it, so a request of 7
// with the manual basis shows step 6.
int WizardStepShown(int requested, bool manualBasis) {
    const int step = std::clamp(requested, 1, kWizardSteps);
    if (manualBasis && step == 4) return 6;
    if (manualBasis && step == 5) return 3;
    return step;
}

WizardButtons WizardButtonsFor(int step) {
    // Previous is enabled from step 2 on, Next on every step but the last, and Finish only on the
    // last.
    return WizardButtons{step > 1, step != kWizardSteps, step == kWizardSteps};
}

int WizardStartYear(std::string_view boxText, int currentYear) {
    return WizardYearInBox(boxText).value_or(currentYear + 1);
}

std::optional<int> GrowthPercentInBox(std::string_view boxText) {
    std::size_t at = boxText.find_first_not_of(' ');
    if (at != std::string_view::npos && boxText[at] == '-') ++at;
    // Requires a digit after the optional blanks and minus, so " -" or "abc" gives none rather
    // than a percent of 0.
    if (at >= boxText.size() || boxText[at] < '0' || boxText[at] > '9') return std::nullopt;
    const long long percent = LeadingNumber(boxText).value_or(0);
    if (percent < -FunctionPercentLimit || percent > FunctionPercentLimit) return std::nullopt;
    return static_cast<int>(percent);
}

std::optional<int> WizardYearInBox(std::string_view boxText) {
    std::size_t begin = 0, end = boxText.size();
    while (begin < end && boxText[begin] == ' ') ++begin;
    while (end > begin && boxText[end - 1] == ' ') --end;
    const std::string_view digits = boxText.substr(begin, end - begin);
    long long year = 0;
    // from_chars needs the whole trimmed text to be a number; only spaces are trimmed, so a tab or
    // a "+" gives none.
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), year);
    if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size()) return std::nullopt;
    // For example, "3" gives 2003 and "85" gives 1985; "150" is left as is and fails the range
    // check.
    if (year >= 0 && year < 80) {
        year += 2000;
    } else if (year >= 80 && year < 100) {
        year += 1900;
    }
    if (year < kWizardFirstYear || year > kWizardLastYear) return std::nullopt;
    return static_cast<int>(year);
}

PercentBoxEdit GrowthBoxPaste(std::string_view text, bool hasSelection, std::string_view pasted) {
    // With a selection the pasted text replaces everything; without one it is appended. A beep
    // from any character is kept for the whole paste.
    PercentBoxEdit edit{hasSelection ? std::string() : std::string(text), false};
    for (const char c : pasted) {
        if (static_cast<unsigned char>(c) < 32) continue;
        const PercentBoxEdit next = PercentBoxKey(edit.Text, false, c);
        edit.Text = next.Text;
        edit.Beep = edit.Beep || next.Beep;
    }
    return edit;
}

int ReadGrowthPercent(std::string_view text) {
    const long long percent = LeadingNumber(text).value_or(0);
    return static_cast<int>(std::clamp<long long>(percent, -FunctionPercentLimit, FunctionPercentLimit));
}

std::string RenameWizardCaption(std::string_view text) {
    static constexpr std::string_view kPhrase = "PROJECTION WIZARD";
    std::string upper(text);
    // The upper-case copy has the same length as the text, so the phrase's position found in it
    // also holds in out.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string out(text);
    const std::size_t at = upper.find(kPhrase);
    if (at != std::string::npos) out.replace(at, kPhrase.size(), "Import Wizard");
    const std::size_t first = out.find_first_not_of(' ');
    // Text made only of blanks gives an empty caption.
    if (first == std::string::npos) return std::string();
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string MaterialCostMessage(Currency materialCost) {
    // The share in ten-thousandths is the percentage in hundredths: no digit is lost.
    const std::int64_t hundredths = materialCost.Raw();
    const std::uint64_t magnitude =
        hundredths < 0 ? static_cast<std::uint64_t>(-(hundredths + 1)) + 1 : static_cast<std::uint64_t>(hundredths);
    std::string percent = hundredths < 0 ? "-" : "";
    // Examples: 3567 gives "35.67", 3560 gives "35.6", 3500 gives "35.", and 5 gives ".05", with
    // no leading zero.
    if (magnitude >= 100) percent += std::to_string(magnitude / 100);
    percent += '.';
    const std::uint64_t cents = magnitude % 100;
    if (cents != 0) {
        percent += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) percent += static_cast<char>('0' + cents % 10);
    }
    return "Material cost of goods sold has been calculated at " + percent + "%" + " of sales.\n" +
           "Double-click on an Income Category description or select Edit Row Properties to make changes to this "
           "value.";
}

}  // namespace cindral
