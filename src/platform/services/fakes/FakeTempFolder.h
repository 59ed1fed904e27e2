#pragma once

#include "platform/services/TempFolderService.h"

#include <QTemporaryDir>

namespace cindral {

// A temporary folder of its own, removed with the fake; DeleteTempFiles empties it and is
// counted.
class FakeTempFolder final : public TempFolderService {
public:
    QString Folder() const override { return dir_.path(); }
    void DeleteTempFiles() override;

    int DeleteCount() const { return deleteCount_; }

private:
    QTemporaryDir dir_;
    int deleteCount_ = 0;
};

}  // namespace cindral
