/*
 * Maps a built-in topic key to the file name of its guide or example text, and finds a file by
 * name in one folder while allowing a difference only in case. Filesystem errors end the lookup
 * with no result instead of throwing.
 */
#include "plan/logic/GuideTexts.h"

#include "plan/logic/PlanOutline.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace cindral::plan {

namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string GuideTextName(std::string_view topicKey, bool guide) {
    const long number = OutlineKeyNumber(topicKey);
    // Only "I" keys numbered 0 to 999 have texts; number 12 gives "I12.wtf" or "E12.wtf".
    if (topicKey.empty() || topicKey[0] != 'I' || number < 0 || number > 999) return {};
    std::string name(1, guide ? 'I' : 'E');
    name += std::to_string(number);
    name += ".wtf";
    return name;
}

std::optional<fs::path> FindTextFile(const fs::path& folder, std::string_view name) {
    // A name holding "/" would point below the folder, so it is refused.
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    std::error_code ec;
    const fs::path exact = folder / fs::path(std::string(name));
    if (fs::is_regular_file(exact, ec)) return exact;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), name) && it->is_regular_file(ec)) return it->path();
    }
    return std::nullopt;
}

}  // namespace cindral::plan
