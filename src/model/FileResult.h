#pragma once

#include <string>
#include <utility>

namespace cindral {

// The outcome of a file operation: success, or the reason it failed, written for the user
// (windows show it in a message box titled "Cindral", after their own first line where they
// have one). Callers must look at it.
struct [[nodiscard]] FileResult {
    bool Ok = false;
    std::string Message;

    static FileResult Success() { return FileResult{true, {}}; }
    static FileResult Failure(std::string message) { return FileResult{false, std::move(message)}; }
    explicit operator bool() const { return Ok; }
};

}  // namespace cindral
