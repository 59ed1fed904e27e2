#pragma once

#include <QDir>
#include <QString>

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

}  // namespace cindral
