#pragma once

#include <QWidget>

namespace cindral {

// Holds back a window's painting for a scope (while windows in it are replaced); painting
// resumes as it was.
class UpdateLock {
public:
    explicit UpdateLock(QWidget& window) : window_(window), was_(window.updatesEnabled()) {
        window_.setUpdatesEnabled(false);
    }
    ~UpdateLock() { window_.setUpdatesEnabled(was_); }
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    QWidget& window_;
    bool was_;
};

}  // namespace cindral
