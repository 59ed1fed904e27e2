#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace cindral {

// The bytes of the topic files as they were last written by StoreTopicFiles, so that a save
// copies a topic nobody touched since the plan was opened from memory instead of reading its
// file again. An entry counts only while its file is the very file written: same inode, size
// and modification time (the editor replaces a file it stores, which gives it a new inode).
class TopicFileCache {
public:
    // Remembers the bytes just written to a file (its identity taken now).
    void Remember(const std::filesystem::path& file, std::string bytes);
    // The remembered bytes when the file is still the one written, else nothing.
    std::optional<std::string> Recall(const std::filesystem::path& file) const;
    void Clear() { entries_.clear(); }

private:
    struct Identity {
        unsigned long long Inode = 0;
        long long Size = -1;
        long long ModifiedSeconds = 0;
        long long ModifiedNanoseconds = 0;
        bool operator==(const Identity&) const = default;
    };
    struct Entry {
        Identity Id;
        std::string Bytes;
    };
    static std::optional<Identity> IdentityOf(const std::filesystem::path& file);

    std::map<std::string, Entry> entries_;
};

}  // namespace cindral
