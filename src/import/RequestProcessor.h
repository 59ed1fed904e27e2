#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace cindral {

// Error numbers of the accounting package's request processor that the import tells apart.
inline constexpr std::uint32_t kLedgrinCompanyNotOpen = 0x80040416;  // the company file cannot be used
inline constexpr std::uint32_t kLedgrinNotRunning = 0x80040417;      // no company file is open
inline constexpr std::uint32_t kLedgrinSessionRefused = 0x8004041A;  // the package refused the session
// Ours, not the package's: the local processor found the company file but cannot read it; the
// description says why.
inline constexpr std::uint32_t kCompanyFileUnreadable = 0x80040480;
// What the session records for a response that reports an error.
inline constexpr std::uint32_t kLedgrinErrorResponse = 70;

// A failed call of the request processor: the package's error number and its description.
class ProcessorError : public std::runtime_error {
public:
    ProcessorError(std::uint32_t number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    std::uint32_t Number() const { return number_; }

private:
    std::uint32_t number_;
};

// The accounting package's XML request processor: it takes LedgrinXML request texts and
// answers with response texts about one company file. Every call that fails throws
// ProcessorError. The import makes one when a session opens and releases it when it closes.
class IRequestProcessor {
public:
    virtual ~IRequestProcessor() = default;

    virtual void OpenConnection(const std::string& applicationId, const std::string& applicationName) = 0;
    // Returns the session's ticket; fileName "" is the company file open now.
    virtual std::string BeginSession(const std::string& fileName, std::int32_t openMode) = 0;
    virtual std::string GetCurrentCompanyFileName(const std::string& ticket) = 0;
    // The message-set versions the session accepts ("2.0", "UK2.0" ...).
    virtual std::vector<std::string> SupportedVersions(const std::string& ticket) = 0;
    virtual std::string ProcessRequest(const std::string& ticket, const std::string& request) = 0;
    virtual void EndSession(const std::string& ticket) = 0;
    virtual void CloseConnection() = 0;
};

// Makes a processor ("create"); throws ProcessorError when none can be made.
using ProcessorFactory = std::function<std::unique_ptr<IRequestProcessor>()>;

}  // namespace cindral
