#pragma once

#include <string>

namespace cindral::testing {

// Compares text with the checked-in file tests/<path> and returns an empty string when they
// agree, else a description of the first line that differs. With the environment variable
// CINDRAL_UPDATE_GOLDEN set the file is written instead.
std::string CompareWithGoldenFile(const std::string& path, const std::string& text);

}  // namespace cindral::testing
