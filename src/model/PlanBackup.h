#pragma once

#include "model/FileResult.h"
#include "model/PlanFile.h"
#include "model/PlanFileFormat.h"
#include "model/PlanRecord.h"

#include <filesystem>

namespace cindral {

// The file work of File > Back Up and File > Restore. A backup (".bpb") is a byte copy of the
// plan file taken right after a save; restore copies a backup of the same accounting-package
// company back over the plan file. The dialogs, questions and the reload are the File menu's.

// Where a plan or backup file holds the plan's LinkedCompanyFile (100 characters).
inline constexpr std::size_t LinkedCompanyFileOffset = PlanRecordOffset + 104;  // 48,404

// Saves the plan, then copies its file to backupFile (written beside it and renamed over it).
// The plan stays open, saved and locked. On failure the message is "Error attempting to back up
// plan file." followed by the reason, also when only the copy failed (the plan is saved then).
FileResult BackupPlanFile(PlanFiles& files, const std::filesystem::path& backupFile);

// Checks a chosen backup before the user is asked to restore it: it must open ("Cannot open the
// plan backup file. ..."), read as a whole plan file ("Cannot read the plan backup file. ...")
// and carry the same LinkedCompanyFile as the open plan, compared byte for byte ("Cindral
// cannot restore because the selected backup file was created in a different company.").
FileResult CheckBackupFile(const std::filesystem::path& backupFile, const PlanRecord& openPlan);

// Copies the backup over CurrentPlanFile after the caller saved and closed the plan: checks it
// again, writes its bytes beside the plan file and renames them over it, and closes the plan
// file. When the copy fails ("Cannot restore the plan backup file. ...") the plan file keeps the
// saved plan; the reload that follows reads whichever the file holds.
FileResult RestoreBackupFile(PlanFiles& files, const std::filesystem::path& backupFile);

}  // namespace cindral
