#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace cindral {

// A company file written into the temporary folder for a benchmark, removed at its end.
struct TempCompanyFile {
    TempCompanyFile(const std::string& name, const std::string& text)
        : path((std::filesystem::temp_directory_path() / name).string()) {
        std::ofstream(path, std::ios::binary) << text;
    }
    ~TempCompanyFile() { std::filesystem::remove(path); }
    TempCompanyFile(const TempCompanyFile&) = delete;
    TempCompanyFile& operator=(const TempCompanyFile&) = delete;

    std::string path;
};

}  // namespace cindral
