#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cindral {

// The rules of the pages' masked number boxes, apart from the widget: a box whose mask is
// blank is a plain box; with a mask it shows its number formatted with the mask, takes digits
// only at its end and never grows beyond the mask's length.

// The maximum length of a box with this mask: one more than the mask.
int MaskedBoxMaxLength(std::string_view mask);

// The text read as a number (0 when it cannot be read), formatted with the mask: what the box
// shows when it gets the focus.
std::string MaskedBoxReformat(std::string_view text, std::string_view mask);

// What the box shows after its text changed: the text reformatted, or, when it cannot be read
// or is longer than the maximum length, the number that the clipboard text reads as (a paste),
// 0 without clipboard text.
std::string MaskedBoxAfterChange(std::string_view text, std::string_view mask,
                                 const std::optional<std::string>& clipboardText);

// A typed character: a digit is appended (to an empty text when the whole text is selected)
// unless the text is already as long as the mask; Backspace (8) divides the value by ten. The
// new text, or nothing when the box stays as it is. The box never inserts the character itself.
std::optional<std::string> MaskedBoxKey(std::string_view text, bool wholeTextSelected, char32_t key,
                                        std::string_view mask);

}  // namespace cindral
