/*
 * Manages one session with a request processor. Open makes the processor through the factory,
 * connects and begins a session. It then records the company file name and learns the country
 * prefix, balance-sheet date and product name into the shared facts. Every processor call is
 * wrapped so that a ProcessorError becomes flags and a number in the error state instead of an
 * exception, and Send also flags responses whose status severity is Error. Send and Close before a
 * successful Open record a not-running failure. ProbeLedgrinAvailable only connects and closes,
 * outside any session.
 */
#include "import/LedgrinSession.h"

#include "import/LedgrinRequests.h"
#include "import/ResponseReaders.h"

#include <algorithm>
#include <cctype>

namespace cindral {
namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    // The char is cast to unsigned char first, because passing a negative char to toupper is
    // undefined.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

char AsciiUpper(char c) {
    // Only ASCII letters are converted, so the comparison does not depend on the locale the way
    // Upper does.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualIgnoringCase(std::string_view text, std::string_view upper) {
    return std::equal(text.begin(), text.end(), upper.begin(), upper.end(),
                      [](char a, char b) { return AsciiUpper(a) == b; });
}

// Whether text holds needle (upper-case ASCII, with one '=' in it) in any case, without a copy
// of a large response: only the places of the needle's '=' in the text are looked at.
bool ContainsIgnoringCase(std::string_view text, std::string_view needle) {
    // The needle must hold an '='. `before` is the offset of the '=' in the needle, and the search
    // starts there because no match can begin before the text does. For the severity needle,
    // `before` is 14 and `after` is 8, so each '=' at position `at` is compared with text[at-14,
    // at+8).
    const std::size_t before = needle.find('=');
    const std::size_t after = needle.size() - before;
    for (std::size_t at = text.find('=', before); at != std::string_view::npos && at + after <= text.size();
         at = text.find('=', at + 1)) {
        if (EqualIgnoringCase(text.substr(at - before, needle.size()), needle)) return true;
    }
    return false;
}

}  // namespace

LedgrinSession::LedgrinSession(ProcessorFactory factory, LedgrinFacts& facts, const Clock& clock,
                               std::string applicationName)
    : factory_(std::move(factory)), facts_(facts), clock_(clock), applicationName_(std::move(applicationName)) {}

LedgrinSession::~LedgrinSession() = default;

void LedgrinSession::Fail(const ProcessorError& error, bool withText) {
    // Both the not-open error and an unreadable company file count as company not open. Flags
    // accumulate across failures, while Number keeps only the latest error.
    const bool companyNotOpen = error.Number() == kLedgrinCompanyNotOpen || error.Number() == kCompanyFileUnreadable;
    errors_.Flags |= companyNotOpen ? kFlagCompanyNotOpen : kFlagOtherCall;
    errors_.Number = error.Number();
    // Only Open passes true here. Failures in Close and Send leave the earlier description in
    // place.
    if (withText) errors_.Text = error.what();
}

void LedgrinSession::Open() {
    // The state is cleared first so that Opened() reflects this attempt only.
    errors_.Clear();
    try {
        if (!factory_) throw ProcessorError(kLedgrinNotRunning, "The accounting package is not available.");
        processor_ = factory_();
        if (!processor_) throw ProcessorError(kLedgrinNotRunning, "The accounting package is not available.");
        processor_->OpenConnection(std::string(kLedgrinApplicationId), applicationName_);
        std::string ticket = processor_->BeginSession("", 2);
        std::string fileName = processor_->GetCurrentCompanyFileName(ticket);
        // The ticket and file name are stored only after all three calls have succeeded.
        ticket_ = std::move(ticket);
        facts_.CompanyFileName = std::move(fileName);
    } catch (const ProcessorError& error) {
        Fail(error, true);
        return;
    }
    // The country is detected before the balance-sheet query because that request's document type
    // carries the country prefix.
    DetectCountry();
    // The flag is reset here, and only the balance-sheet reader may set it again.
    facts_.BalanceDateDiffers = false;
    ReadBalanceSheetDate();
    std::string product = QueryHost();
    // An empty product name falls back to kDefaultLedgrinProduct, whatever the cause.
    facts_.ProductName = product.empty() ? std::string(kDefaultLedgrinProduct) : std::move(product);
}

void LedgrinSession::Close() {
    try {
        if (!processor_) throw ProcessorError(kLedgrinNotRunning, "There is no session to close.");
        processor_->EndSession(ticket_);
        processor_->CloseConnection();
    } catch (const ProcessorError& error) {
        Fail(error, false);
    }
}

std::string LedgrinSession::Send(const std::string& request) {
    std::string response;
    try {
        if (!processor_) throw ProcessorError(kLedgrinNotRunning, "There is no open session.");
        response = processor_->ProcessRequest(ticket_, request);
    } catch (const ProcessorError& error) {
        Fail(error, false);
        return {};
    }
    // The flags are overwritten rather than ORed, so earlier flags are replaced. The response is
    // still returned so that readers can examine it.
    if (ContainsIgnoringCase(response, "STATUSSEVERITY=\"ERROR\"")) {
        errors_.Flags = kFlagErrorResponse;
        errors_.Number = kLedgrinErrorResponse;
    }
    return response;
}

void LedgrinSession::DetectCountry() {
    try {
        for (const std::string& version : processor_->SupportedVersions(ticket_)) {
            // substr is harmless on versions shorter than two characters. The first version
            // starting with CA or UK in any case decides the prefix. If none does, CountryCode
            // keeps its earlier value.
            const std::string head = Upper(version.substr(0, 2));
            if (head == "CA" || head == "UK") {
                facts_.CountryCode = head;
                return;
            }
        }
    } catch (const ProcessorError&) {
        // A failing call leaves an empty prefix.
        facts_.CountryCode.clear();
    }
}

void LedgrinSession::ReadBalanceSheetDate() {
    const std::string response = Send(BalanceSheetRequest(facts_.CountryCode));
    // Reading is skipped when this Send, or any earlier step since Open cleared the state, left a
    // nonzero error number.
    if (errors_.Number != 0) return;
    cindral::ReadBalanceSheetDate(response, clock_.Today(), facts_.BalanceSheetDate, facts_.BalanceDateDiffers,
                                  errors_);
}

std::string LedgrinSession::QueryHost() {
    return ReadHostProductName(Send(HostRequest(facts_.CountryCode)));
}

bool ProbeLedgrinAvailable(const ProcessorFactory& factory, const std::string& applicationName) {
    if (!factory) return false;
    try {
        // Only ProcessorError is caught; any other exception propagates to the caller.
        std::unique_ptr<IRequestProcessor> processor = factory();
        if (!processor) return false;
        processor->OpenConnection(std::string(kLedgrinApplicationId), applicationName);
        // A failing close is ignored, because connecting alone decides availability.
        try {
            processor->CloseConnection();
        } catch (const ProcessorError&) {
        }
    } catch (const ProcessorError&) {
        return false;
    }
    return true;
}

}  // namespace cindral
