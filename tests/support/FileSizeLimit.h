#pragma once

#include "model/PrivateFolders.h"

#include <sys/resource.h>

namespace cindral::testing {

// Lowers the largest file size this process may write while it lives, so that a write fails
// midway. The process is set up as the program sets itself up at its start: the limit's
// signal does not end it, and the write reports EFBIG ("File too large").
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        KeepRunningAtFileSizeLimit();
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

}  // namespace cindral::testing
