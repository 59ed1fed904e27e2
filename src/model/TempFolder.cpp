#include "model/TempFolder.h"

#include "model/Error.h"
#include "model/FileNames.h"
#include "model/PrivateFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace cindral {

namespace fs = std::filesystem;

namespace {

bool StartsWithNoCase(std::string_view name, std::string_view prefix) {
    return name.size() >= prefix.size() && HasExtension(name.substr(0, prefix.size()), prefix);
}

bool IsTempFileName(std::string_view name) {
    if (!StartsWithNoCase(name, EditionCode)) return false;
    return std::any_of(std::begin(TempFileExtensions), std::end(TempFileExtensions),
                       [&](std::string_view ext) { return HasExtension(name, ext); });
}

}  // namespace

fs::path TempFolder::DefaultBase() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : base;
}

TempFolder::TempFolder(const fs::path& base) {
    RemoveStalePrivateFolders(base);
    std::string pattern = (base / "cindral-XXXXXX").string();
    // mkdtemp creates the folder with mode 0700.
    if (::mkdtemp(pattern.data()) == nullptr) {
        const std::error_code ec(errno, std::generic_category());
        throw Error("Cindral cannot create its folder for temporary files in \"" + base.string() +
                    "\": " + ec.message() + ".");
    }
    path_ = pattern;
    // The lock marks the folder as in use for as long as this run lasts (see
    // RemoveStalePrivateFolders); a folder that cannot be locked is still usable.
    lockFd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lockFd_ >= 0) (void)::flock(lockFd_, LOCK_EX | LOCK_NB);
    RememberPrivateFolder(path_);
}

TempFolder::~TempFolder() {
    ForgetPrivateFolder(path_);
    std::error_code ec;
    fs::remove_all(path_, ec);
    if (lockFd_ >= 0) ::close(lockFd_);
}

fs::path TempFolder::File(std::string_view name) const {
    const fs::path file(name);
    if (name.empty() || file.has_parent_path() || file.filename() != file || name == "." || name == "..") {
        throw Error("\"" + std::string(name) + "\" is not a plain file name.");
    }
    return path_ / file;
}

fs::path TempFolder::TopicFile(std::string_view key) const {
    return path_ / TopicFileName(key);
}

std::vector<std::string> TempFolder::TopicKeys() const {
    // Every entry named like a topic file counts, so that one which cannot be read makes the
    // plan save fail instead of being left out silently.
    std::vector<std::string> keys;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path_, ec)) {
        std::string key = TopicKeyOfFileName(entry.path().filename().string());
        if (!key.empty()) keys.push_back(std::move(key));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

void TempFolder::DeleteTempFiles() const {
    topics_.Clear();
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (const auto& entry : fs::directory_iterator(path_, ec)) {
        if (IsTempFileName(entry.path().filename().string())) doomed.push_back(entry.path());
    }
    for (const auto& file : doomed) {
        std::error_code removeError;
        fs::remove(file, removeError);
    }
}

}  // namespace cindral
