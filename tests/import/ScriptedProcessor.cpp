/*
 * Plays a ProcessorScript held by reference: each call is logged by name before any scripted
 * failure for that name is thrown, and requests are logged by text, then failed or answered from
 * the script.
 */
#include "ScriptedProcessor.h"

namespace cindral::testing {

void ScriptedProcessor::Call(const std::string& name) {
    script_.Calls.push_back(name);
    if (const auto failure = script_.CallFailures.find(name); failure != script_.CallFailures.end())
        throw failure->second;
}

std::string ScriptedProcessor::ProcessRequest(const std::string&, const std::string& request) {
    Call("ProcessRequest");
    // The text is logged only after the call-level check, so a CallFailures entry for
    // "ProcessRequest" throws with Requests left unchanged.
    script_.Requests.push_back(request);
    if (const auto failure = script_.RequestFailures.find(request); failure != script_.RequestFailures.end()) {
        throw failure->second;
    }
    const auto response = script_.Responses.find(request);
    // A request with no scripted response gets an empty string.
    return response == script_.Responses.end() ? std::string() : response->second;
}

ProcessorFactory ScriptedFactory(ProcessorScript& script) {
    // The script is captured by reference, so it must outlive the factory and every processor it
    // makes.
    return [&script]() -> std::unique_ptr<IRequestProcessor> {
        script.Calls.push_back("create");
        if (script.FailCreate) throw ProcessorError(kLedgrinNotRunning, "The package is not running.");
        return std::make_unique<ScriptedProcessor>(script);
    };
}

}  // namespace cindral::testing
