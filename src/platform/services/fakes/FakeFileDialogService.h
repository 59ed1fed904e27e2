#pragma once

#include "platform/services/FileDialogService.h"

#include <deque>
#include <optional>
#include <vector>

namespace cindral {

// Records every file dialog and answers from a script. A scripted path is completed as the
// real dialog completes it (default extension, "extension differs"); an unscripted dialog is
// cancelled.
class FakeFileDialogService final : public FileDialogService {
public:
    FileDialogResult Run(const FileDialogRequest& request) override;

    // The user chooses this path (as typed: the default extension is added when it has none).
    void ScriptPath(const QString& path, int filterIndex = 1);
    void ScriptCancel();

    const std::vector<FileDialogRequest>& Calls() const { return calls_; }
    int Count() const { return static_cast<int>(calls_.size()); }
    const FileDialogRequest& Last() const;
    int Pending() const { return static_cast<int>(script_.size()); }

private:
    struct Answer {
        std::optional<QString> Path;
        int FilterIndex = 1;
    };
    std::vector<FileDialogRequest> calls_;
    std::deque<Answer> script_;
};

}  // namespace cindral
