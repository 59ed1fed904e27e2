#pragma once

#include "plan/tools/logic/SpellEngine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace cindral::plan::testing {

// The small dictionary of the tests (tests/plan/tools/fixtures/fixture.aff and .dic).
inline std::string FixtureFolder() {
    const char* root = std::getenv("CINDRAL_SOURCE_DIR");
    return std::string(root == nullptr ? "." : root) + "/tests/plan/tools/fixtures";
}

inline SpellLexicons FixtureLexicons(const std::string& userWords = {}, const std::string& corrections = {},
                                     const std::string& shippedWords = {}) {
    return {FixtureFolder() + "/fixture", userWords, corrections, shippedWords};
}

// Writes a plain list file into the temporary folder and gives its path.
inline std::string WriteList(const std::string& name, const std::string& content) {
    const auto path = std::filesystem::temp_directory_path() / ("cindral_spell_" + std::to_string(::getpid()) + name);
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

}  // namespace cindral::plan::testing
