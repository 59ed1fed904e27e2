#pragma once

#include <filesystem>

namespace cindral {

// The private folders of the running program (TempFolder registers each of its own) and what
// becomes of them when a run ends other than through File > Exit.

// Removes the private folders ("cindral-XXXXXX") in base that belong to this user and to no
// running program: a live folder holds a lock for as long as its run lasts. A folder without
// the lock counts as left over only when it is older than a few seconds, so that one being
// created at that moment is spared.
void RemoveStalePrivateFolders(const std::filesystem::path& base);

// Remembers a folder to be removed should the program be ended by a signal; Forget undoes it.
void RememberPrivateFolder(const std::filesystem::path& folder);
void ForgetPrivateFolder(const std::filesystem::path& folder);

// From now on SIGTERM, SIGHUP and SIGINT end the program at once without asking anything
// (unsaved changes are lost, as with any program that is killed) after the remembered private
// folders have been removed. The exit status is 128 plus the signal's number. Safe to call
// more than once.
void EndOnTerminationSignals();

// From now on a write beyond the largest file size this process may write (ulimit -f) fails
// with EFBIG, which the writer reports as "File too large", instead of SIGXFSZ ending the
// program and taking unsaved work with it. First thing in main(), in the program and the tools.
void KeepRunningAtFileSizeLimit();

}  // namespace cindral
