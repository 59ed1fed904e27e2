#pragma once

#include "model/TempFolder.h"

#include <QDir>
#include <QString>

#include <filesystem>

namespace cindral {

// The program's private temporary folder of this run: report tables, chart pictures, topic
// texts and the bound plan live there until they are deleted.
class TempFolderService {
public:
    virtual ~TempFolderService() = default;

    // Absolute path of the folder.
    virtual QString Folder() const = 0;
    // Deletes the temporary files the program wrote (at New, Open and exit); files in use
    // are left for the next time.
    virtual void DeleteTempFiles() = 0;

    // Absolute path of a file of that name in the folder.
    QString FilePath(const QString& fileName) const { return QDir(Folder()).filePath(fileName); }
};

// The model's private per-run folder (created with mode 0700, removed with its files when
// the run ends) as the temp folder service.
class PrivateTempFolder final : public TempFolderService {
public:
    // Throws cindral::Error when the folder cannot be created.
    explicit PrivateTempFolder(const std::filesystem::path& base = TempFolder::DefaultBase());

    QString Folder() const override;
    void DeleteTempFiles() override { folder_.DeleteTempFiles(); }
    // The folder with its file naming (topic files, report table, chart block).
    const TempFolder& Model() const { return folder_; }

private:
    TempFolder folder_;
};

}  // namespace cindral
