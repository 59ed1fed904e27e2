#pragma once

#include <stdexcept>
#include <string>

namespace cindral {

// The one exception type of the model and the engine. Its message is written for the user:
// windows show it as it stands in a message box titled "Cindral".
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace cindral
