#pragma once

#include "model/TempFolder.h"
#include "platform/services/TempFolderService.h"

namespace cindral {

// The private temporary folder of this run (readable by the user only), removed with
// everything in it when the run ends; the service face of the plan files' TempFolder.
class RunTempFolder final : public TempFolderService {
public:
    explicit RunTempFolder(const std::filesystem::path& base = TempFolder::DefaultBase()) : folder_(base) {}
    QString Folder() const override { return QString::fromStdString(folder_.Path().string()); }
    void DeleteTempFiles() override { folder_.DeleteTempFiles(); }
    const TempFolder& Model() const { return folder_; }

private:
    TempFolder folder_;
};

}  // namespace cindral
