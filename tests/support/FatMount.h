#pragma once

#include "model/TempFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cindral::testing {

// A FAT file system, which keeps no Unix modes, mounted through FUSE (fusefat) in a folder of
// its own while the object lives: a 16 MB image made with mkfs.vfat. Where the machine cannot
// mount one (no /dev/fuse, fusefat or mkfs.vfat not installed, the mount refused), Folder() is
// empty and Missing() says why, for the test's skip message.
class FatMount {
public:
    FatMount() {
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            missing_ = "no usable /dev/fuse on this machine";
            return;
        }
        for (const char* tool : {"fusefat", "mkfs.vfat", "fusermount"}) {
            if (!OnPath(tool)) {
                missing_ = std::string(tool) + " is not installed (Debian packages fusefat, dosfstools, fuse)";
                return;
            }
        }
        const std::filesystem::path image = base_.Path() / "fat.img";
        const std::filesystem::path mount = base_.Path() / "mount";
        std::filesystem::create_directory(mount);
        const std::string command = "truncate -s 16M " + Quoted(image) + " && mkfs.vfat " + Quoted(image) +
                                    " >/dev/null 2>&1 && fusefat -o rw+ " + Quoted(image) + " " + Quoted(mount) +
                                    " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 || !IsMountPoint(mount)) {
            missing_ = "fusefat could not mount a FAT image here";
            return;
        }
        folder_ = mount;
    }
    ~FatMount() {
        if (!folder_.empty()) (void)std::system(("fusermount -u -z " + Quoted(folder_) + " >/dev/null 2>&1").c_str());
    }
    FatMount(const FatMount&) = delete;
    FatMount& operator=(const FatMount&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    const std::string& Missing() const { return missing_; }

private:
    static std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
    static bool OnPath(const char* tool) {
        return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
    }
    static bool IsMountPoint(const std::filesystem::path& folder) {
        std::ifstream mounts("/proc/self/mountinfo");
        std::string line;
        while (std::getline(mounts, line)) {
            std::istringstream fields(line);
            std::string id, parent, device, root, point;
            fields >> id >> parent >> device >> root >> point;
            if (point == folder.string()) return true;
        }
        return false;
    }

    TempFolder base_;
    std::filesystem::path folder_;
    std::string missing_;
};

}  // namespace cindral::testing
