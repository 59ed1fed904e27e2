#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cindral::rtf {

// Our own fields keep their data in the field instruction:
//   CINDRALFIELD <flags> <data>
// flags is a decimal number: 1 the field may be edited, 2 it continues the field before it
// (a field crossing a paragraph break is written as one piece per paragraph). The data is
// everything after the single blank that follows the flags, blanks included.
inline constexpr std::string_view kOwnFieldKeyword = "CINDRALFIELD";

struct FieldCode {
    std::string data;
    bool editable = true;
    bool continues = false;
};

std::string OwnFieldInstruction(const FieldCode& code);
std::optional<FieldCode> ParseOwnFieldCode(std::string_view instruction);

// INCLUDEPICTURE "path": the picture file a document names. Backslashes in a quoted path are
// doubled, as field instructions write them.
std::string IncludePictureInstruction(std::string_view path);
std::optional<std::string> ParseIncludePicture(std::string_view instruction);

}  // namespace cindral::rtf
