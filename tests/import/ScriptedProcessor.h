#pragma once

#include "import/RequestProcessor.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cindral::testing {

// A request processor that plays a script: each request text maps to a response given verbatim
// or to a failure; any call may be made to fail. Every call is recorded by name, and every
// request text as it was sent.
struct ProcessorScript {
    std::map<std::string, std::string> Responses;  // request text -> response text
    std::map<std::string, ProcessorError> RequestFailures;
    std::map<std::string, ProcessorError> CallFailures;  // "OpenConnection", "BeginSession" ...
    std::vector<std::string> Versions = {"2.0"};
    std::string CompanyFileName = "/books/Clearpath.xml";
    bool FailCreate = false;

    std::vector<std::string> Calls;
    std::vector<std::string> Requests;
};

class ScriptedProcessor final : public IRequestProcessor {
public:
    explicit ScriptedProcessor(ProcessorScript& script) : script_(script) {}

    void OpenConnection(const std::string&, const std::string&) override { Call("OpenConnection"); }
    std::string BeginSession(const std::string&, std::int32_t) override {
        Call("BeginSession");
        return "ticket";
    }
    std::string GetCurrentCompanyFileName(const std::string&) override {
        Call("GetCurrentCompanyFileName");
        return script_.CompanyFileName;
    }
    std::vector<std::string> SupportedVersions(const std::string&) override {
        Call("SupportedVersions");
        return script_.Versions;
    }
    std::string ProcessRequest(const std::string&, const std::string& request) override;
    void EndSession(const std::string&) override { Call("EndSession"); }
    void CloseConnection() override { Call("CloseConnection"); }

private:
    void Call(const std::string& name);
    ProcessorScript& script_;
};

// Makes scripted processors over the script (none, with the package's "not running" error,
// while FailCreate is set).
ProcessorFactory ScriptedFactory(ProcessorScript& script);

}  // namespace cindral::testing
