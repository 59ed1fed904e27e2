/*
 * Backs up the open plan by copying its saved file, checks a chosen backup, and copies a backup
 * back over the plan file. ReadCheckedBackup serves both the check and the restore: it opens the
 * backup with a shared lock, decodes the whole file to prove it is a plan file, and compares the
 * linked-company bytes with the open plan's. The public functions turn an Error into a FileResult
 * message; backup and restore also turn running out of memory into one.
 */
#include "model/PlanBackup.h"

#include "model/Error.h"
#include "model/PlanFileHandle.h"

#include <new>
#include <string>

namespace cindral {

namespace fs = std::filesystem;

namespace {

// The backup's bytes, checked; a failure throws the message for the user.
std::string ReadCheckedBackup(const fs::path& backupFile, const PlanRecord& openPlan) {
    PlanFileHandle handle;
    try {
        handle = PlanFileHandle::Open(backupFile, PlanFileLock::Shared);
    } catch (const Error& e) {
        throw Error(std::string("Cannot open the plan backup file. ") + e.what());
    }
    std::string bytes;
    try {
        bytes = handle.ReadAll();
        (void)DecodePlanFile(bytes);
    } catch (const Error& e) {
        throw Error(std::string("Cannot read the plan backup file. ") + e.what());
    }
    // The raw bytes at the fixed offset are compared, not a trimmed field, so any difference in
    // padding also counts as a different company.
    const std::string company = bytes.substr(LinkedCompanyFileOffset, openPlan.LinkedCompanyFile.Size);
    if (company != openPlan.LinkedCompanyFile.Bytes()) {
        throw Error("Cindral cannot restore because the selected backup file was created in a different company.");
    }
    return bytes;
}

}  // namespace

FileResult BackupPlanFile(PlanFiles& files, const fs::path& backupFile) {
    const std::string failed = "Error attempting to back up plan file.";
    // The plan is saved first so the copy holds the current plan; if the save fails, nothing is
    // copied.
    const FileResult saved = files.SavePlanFile();
    if (!saved) return FileResult::Failure(failed + " " + saved.Message);
    try {
        // Done before any bytes are written, so a refusal leaves the backup file untouched.
        CheckNotLockedByOthers(backupFile, files.OpenFile());
        // The backup is as private as the plan it copies.
        const PlanFileHandle& plan = files.OpenFile();
        (void)ReplaceFile(backupFile, plan.ReadAll(), PlanFileLock::Exclusive, plan.Permissions());
    } catch (const Error& e) {
        return FileResult::Failure(failed + " " + e.what());
    } catch (const std::bad_alloc&) {
        return FileResult::Failure(failed + " There is not enough memory.");
    }
    return FileResult::Success();
}

FileResult CheckBackupFile(const fs::path& backupFile, const PlanRecord& openPlan) {
    try {
        (void)ReadCheckedBackup(backupFile, openPlan);
    } catch (const Error& e) {
        return FileResult::Failure(e.what());
    }
    return FileResult::Success();
}

FileResult RestoreBackupFile(PlanFiles& files, const fs::path& backupFile) {
    const std::string& planFile = files.State().CurrentPlanFile;
    if (planFile.empty())
        return FileResult::Failure("Cannot restore the plan backup file. The plan has no file name yet.");
    FileResult result = FileResult::Success();
    try {
        // The backup is checked again because the file may have changed since CheckBackupFile ran.
        const std::string bytes = ReadCheckedBackup(backupFile, files.State().Plan);
        CheckNotLockedByOthers(planFile, files.OpenFile());
        // The inner try adds the restore prefix only to write failures; open, read and company
        // errors already carry their own messages.
        try {
            (void)ReplaceFile(planFile, bytes);
        } catch (const Error& e) {
            throw Error(std::string("Cannot restore the plan backup file. ") + e.what());
        }
    } catch (const Error& e) {
        result = FileResult::Failure(e.what());
    } catch (const std::bad_alloc&) {
        result = FileResult::Failure("Cannot restore the plan backup file. There is not enough memory.");
    }
    // The plan file is closed on success and failure alike, so the reload that follows always
    // starts from a closed file.
    files.ClosePlanFile();
    return result;
}

}  // namespace cindral
