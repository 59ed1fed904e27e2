#pragma once

namespace cindral {

// Sets a re-entry guard for the lifetime of the object and puts back what it held before, so a
// guard is released on every way out of a handler, exceptions included.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = previous_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool previous_;
};

}  // namespace cindral
