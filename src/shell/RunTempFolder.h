#pragma once

#include "platform/services/TempFolderService.h"

#include <QTemporaryDir>

namespace cindral {

// The private temporary folder of this run (readable by the user only), removed with
// everything in it when the run ends.
class RunTempFolder final : public TempFolderService {
public:
    RunTempFolder();
    QString Folder() const override { return dir_.path(); }
    // Deletes the program's temporary files (its edition's and the report and chart blocks).
    void DeleteTempFiles() override;

private:
    QTemporaryDir dir_;
};

}  // namespace cindral
