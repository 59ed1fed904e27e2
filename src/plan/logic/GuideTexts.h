#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cindral::plan {

// The shipped guide and example texts of the built-in topics: "I" & n & ".wtf" and
// "E" & n & ".wtf" in the text folder, for the topic "I" & n.

// The guide (guide true) or example text's file name of a topic key; "" for a section key or a
// topic the user added (number above 999), which has none.
std::string GuideTextName(std::string_view topicKey, bool guide);

// The file of a name in a folder: the exact name first, then one whose name differs only in
// the case of its letters (the shipped texts are named in either case). Nothing when neither
// is there.
std::optional<std::filesystem::path> FindTextFile(const std::filesystem::path& folder, std::string_view name);

}  // namespace cindral::plan
