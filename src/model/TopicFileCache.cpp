/*
 * Caches bytes by the file's path string, together with a stat identity (inode, size and
 * nanosecond modification time) taken right after the write. Recall stats the file again and
 * returns the bytes only while every part of the identity still matches, so a replaced or touched
 * file misses.
 */
#include "model/TopicFileCache.h"

#include <sys/stat.h>

namespace cindral {

std::optional<TopicFileCache::Identity> TopicFileCache::IdentityOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return Identity{static_cast<unsigned long long>(info.st_ino), static_cast<long long>(info.st_size),
                    static_cast<long long>(info.st_mtim.tv_sec), static_cast<long long>(info.st_mtim.tv_nsec)};
}

void TopicFileCache::Remember(const std::filesystem::path& file, std::string bytes) {
    const std::optional<Identity> id = IdentityOf(file);
    // If the file is already gone or its size differs from the bytes given (say 120 on disk
    // against 100 remembered), the old entry is dropped rather than kept.
    if (!id || id->Size != static_cast<long long>(bytes.size())) {
        entries_.erase(file.string());
        return;
    }
    entries_[file.string()] = Entry{*id, std::move(bytes)};
}

std::optional<std::string> TopicFileCache::Recall(const std::filesystem::path& file) const {
    const auto found = entries_.find(file.string());
    if (found == entries_.end()) return std::nullopt;
    const std::optional<Identity> id = IdentityOf(file);
    if (!id || !(*id == found->second.Id)) return std::nullopt;
    return found->second.Bytes;
}

}  // namespace cindral
