/*
 * Answers each file dialog from a queue of scripted answers, recording each request. A chosen path
 * is completed through CompleteChosenPath with the request's default extension.
 */
#include "platform/services/fakes/FakeFileDialogService.h"

#include <stdexcept>

namespace cindral {

FileDialogResult FakeFileDialogService::Run(const FileDialogRequest& request) {
    calls_.push_back(request);
    // An unscripted dialog counts as cancelled, so a test that forgets a script sees a cancel, not
    // an error.
    if (script_.empty()) return FileDialogResult::Cancelled();
    const Answer answer = script_.front();
    script_.pop_front();
    if (!answer.Path) return FileDialogResult::Cancelled();
    return CompleteChosenPath(*answer.Path, request.DefaultExtension, answer.FilterIndex);
}

void FakeFileDialogService::ScriptPath(const QString& path, int filterIndex) {
    script_.push_back({path, filterIndex});
}

void FakeFileDialogService::ScriptCancel() {
    // The filter index is never read for a cancel.
    script_.push_back({std::nullopt, 1});
}

const FileDialogRequest& FakeFileDialogService::Last() const {
    // Throws instead of returning a dangling reference when no dialog was shown.
    if (calls_.empty()) throw std::logic_error("no file dialog was shown");
    return calls_.back();
}

}  // namespace cindral
