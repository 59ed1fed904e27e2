/*
 * Works out what a masked number box shows next from its text, its mask and the keys typed,
 * reading the amount with ReadAmount and writing it back with FormatNumber.
 */
#include "interview/shell/MaskedNumberText.h"

#include "interview/shell/NumberText.h"

namespace cindral {

int MaskedBoxMaxLength(std::string_view mask) {
    // A five-character mask gives 6, one more than typing alone can reach.
    return static_cast<int>(mask.size()) + 1;
}

std::string MaskedBoxReformat(std::string_view text, std::string_view mask) {
    return FormatNumber(ReadAmount(text).value_or(Currency()), mask);
}

std::string MaskedBoxAfterChange(std::string_view text, std::string_view mask,
                                 const std::optional<std::string>& clipboardText) {
    const std::optional<Currency> value = ReadAmount(text);
    // A readable text within the maximum length is only reformatted; a longer or unreadable text
    // counts as a paste and gives way to the clipboard's number.
    if (value && static_cast<int>(text.size()) <= MaskedBoxMaxLength(mask)) return FormatNumber(*value, mask);
    Currency pasted;
    if (clipboardText) pasted = ReadAmount(*clipboardText).value_or(Currency());
    return FormatNumber(pasted, mask);
}

std::optional<std::string> MaskedBoxKey(std::string_view text, bool wholeTextSelected, char32_t key,
                                        std::string_view mask) {
    if (key >= U'0' && key <= U'9') {
        // Typing stops at the mask's length, one below MaskedBoxMaxLength; a fully selected text
        // is replaced instead of extended.
        if (text.size() >= mask.size() && !wholeTextSelected) return std::nullopt;
        std::string typed = wholeTextSelected ? std::string() : std::string(text);
        typed += static_cast<char>(key);
        return MaskedBoxReformat(typed, mask);
    }
    if (key == 8) {
        const Currency value = ReadAmount(text).value_or(Currency());
        // The value is rounded to a whole number before the division, so any fraction goes with
        // the first Backspace.
        return FormatNumber(Currency::FromWhole(value.RoundToWhole() / 10), mask);
    }
    // Any other key leaves the box as it is.
    return std::nullopt;
}

}  // namespace cindral
