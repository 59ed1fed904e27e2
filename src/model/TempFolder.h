#pragma once

#include "model/TopicFileCache.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cindral {

// The one private folder of a run for temporary files (topic texts, report tables, chart
// pictures, the bound plan, the conversion file). It is created with mode 0700 under a base
// folder and removed with everything in it when the object is destroyed, or by a termination
// signal (PrivateFolders.h); the folders of runs that ended otherwise are removed when the
// next folder is created in the same base. The shell owns one instance for the whole run; tests
// pass their own base folder.
class TempFolder {
public:
    // Removes the left-over folders of ended runs in base, then creates "cindral-XXXXXX" in
    // base, locked while this object lives; throws cindral::Error when that is not possible.
    explicit TempFolder(const std::filesystem::path& base = DefaultBase());
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The system's folder for temporary files ($TMPDIR, else /tmp).
    static std::filesystem::path DefaultBase();

    const std::filesystem::path& Path() const { return path_; }
    // A file of the folder by its bare name (FileNames.h); a name with a folder part throws.
    std::filesystem::path File(std::string_view name) const;
    // The topic file of an outline key; throws for a key that is not "R"/"I" and digits.
    std::filesystem::path TopicFile(std::string_view key) const;
    // The keys of the topic files present, sorted, so that files written from them are the
    // same on every run.
    std::vector<std::string> TopicKeys() const;

    // Deletes the edition-coded files (".TMP", ".WMF", ".BMP", ".RTF": topic texts, pictures,
    // the bound plan) and the report table and chart block files, ignoring failures. Names are
    // matched without regard to case. Run on New, Open and exit.
    void DeleteTempFiles() const;

    // What the topic files held when they were last written from a plan file (OutlineBlock.h).
    TopicFileCache& Topics() const { return topics_; }

private:
    std::filesystem::path path_;
    int lockFd_ = -1;
    mutable TopicFileCache topics_;
};

}  // namespace cindral
