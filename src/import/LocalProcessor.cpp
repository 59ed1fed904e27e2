/*
 * Answers LedgrinXML requests from a company file on disk instead of the package. BeginSession
 * reads and parses the whole file into file_ and hands out a fixed ticket. Every later call first
 * checks that ticket through File, then raises any failure the file rehearses for that call, then
 * answers from the parsed data through WriteResponse. Requests are parsed after their document
 * type is stripped. A report response is kept so that a second identical report request gets the
 * same text without being built again. The factory refuses to make a processor for a path where
 * nothing exists.
 */
#include "import/LocalProcessor.h"

#include "import/ResponseWriter.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace cindral {
namespace {

constexpr std::string_view kTicket = "{LOCAL-SESSION-1}";
constexpr std::uint32_t kBadRequest = 0x80040400;
constexpr std::uint32_t kNotConnected = 0x80040408;

// This error is used both by BeginSession and by the factory when nothing exists at the path.
[[noreturn]] void NotOpen() {
    throw ProcessorError(kLedgrinNotRunning,
                         "Could not find the company file. Name an existing company file in the options.");
}

[[noreturn]] void Unreadable(const std::string& path, const std::string& why) {
    throw ProcessorError(kCompanyFileUnreadable,
                         "The company file \"" + path + "\" was found but cannot be read: " + why + ".");
}

// Whether anything is there under the name (a file, a folder, a FIFO ...).
bool Exists(const std::string& path) {
    std::error_code error;
    // The error_code overload keeps exists from throwing, so a path that cannot be examined counts
    // as absent, as does an empty path.
    return !path.empty() && std::filesystem::exists(path, error);
}

// The request without its document type declaration, which only names the message set (the
// report requests' form, a public identifier without a system one, is not XML of its own).
// A declaration with declarations inside it is kept, and the request then does not load.
std::string WithoutDoctype(const std::string& text) {
    const std::size_t start = text.find("<!DOCTYPE");
    if (start == std::string::npos) return text;
    char quote = 0;
    // The scan starts after the 9 characters of "<!DOCTYPE" and looks for the closing '>' outside
    // quotes, so a '>' inside a quoted identifier does not end the declaration.
    for (std::size_t i = start + 9; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            return text;
        } else if (c == '>') {
            return text.substr(0, start) + text.substr(i + 1);
        }
    }
    // An unterminated declaration leaves the text unchanged.
    return text;
}

// The request element and what it asks, or a failed call for a request that cannot be read.
LedgrinRequest ReadRequest(const std::string& text) {
    // The value 1u << 20 (1,048,576) is passed as the XML reader's limit.
    const std::optional<XmlElement> root = ReadXmlDocument(WithoutDoctype(text), 1u << 20);
    if (!root || root->Name != "LedgrinXML")
        throw ProcessorError(kBadRequest, "The request is not a LedgrinXML request.");
    for (const XmlElement& set : root->Children) {
        // Only the first LedgrinXMLMsgsRq element that has children is used, and only its first
        // child is taken as the request.
        if (set.Name != "LedgrinXMLMsgsRq" || set.Children.empty()) continue;
        const XmlElement& element = set.Children.front();
        LedgrinRequest request;
        request.Element = element.Name;
        // A first child whose name does not end in "Rq", or is shorter than 3 characters, stops
        // the search and falls through to the no-request error, even when a later message set
        // would qualify.
        if (request.Element.size() < 3 || request.Element.substr(request.Element.size() - 2) != "Rq") break;
        for (const XmlElement& field : element.Children) {
            if (field.Name == "GeneralSummaryReportType") request.ReportType = field.Text();
            if (field.Name != "ReportPeriod") continue;
            for (const XmlElement& date : field.Children) {
                // Every child of ReportPeriod must hold a date. A child with any name other than
                // FromReportDate sets To.
                const std::optional<CalendarDate> value = ReadIsoDate(date.Text());
                if (!value) throw ProcessorError(kBadRequest, "The report period is not a pair of dates.");
                (date.Name == "FromReportDate" ? request.From : request.To) = *value;
            }
        }
        return request;
    }
    throw ProcessorError(kBadRequest, "The request holds no request element.");
}

}  // namespace

LocalRequestProcessor::LocalRequestProcessor(std::string path) : path_(std::move(path)) {}

void LocalRequestProcessor::OpenConnection(const std::string&, const std::string&) {
    connected_ = true;
}

std::string LocalRequestProcessor::BeginSession(const std::string&, std::int32_t) {
    if (!connected_) throw ProcessorError(kNotConnected, "There is no connection to begin a session on.");
    if (!Exists(path_)) NotOpen();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path_, error)) Unreadable(path_, "not a regular file");
    // With an error_code, file_size reports failure through `error` instead of throwing, and
    // `error` is checked on the next line.
    const auto size = std::filesystem::file_size(path_, error);
    if (error) Unreadable(path_, error.message());
    if (size > kMaxCompanyFileBytes)
        Unreadable(path_, "it is larger than " + std::to_string(kMaxCompanyFileBytes >> 20) + " MB");
    // errno is cleared so that a failed read reports its own cause, or "it ends early" when none
    // was set.
    errno = 0;
    std::ifstream in(path_, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        Unreadable(path_, errno != 0 ? std::error_code(errno, std::generic_category()).message() : "it ends early");
    }
    // The report kept from an earlier session is dropped before the new file is parsed, so it is
    // never served against this file.
    lastReportRequest_.clear();
    lastReport_.clear();
    XmlReadFailure failure;
    file_ = ReadCompanyFile(text, &failure);
    if (!file_)
        Unreadable(path_,
                   failure.Line > 0 ? "line " + std::to_string(failure.Line) + ": " + failure.What : failure.What);
    // The parsed file is dropped before failing, so File rejects the ticket afterwards.
    if (const std::optional<std::string> tooLarge = ResponseTooLarge(*file_)) {
        file_.reset();
        Unreadable(path_, *tooLarge);
    }
    // Rehearsed failures come from the file, so they can only be checked once it is loaded.
    FailIfRehearsed("BeginSession");
    return std::string(kTicket);
}

const CompanyFileData& LocalRequestProcessor::File(const std::string& ticket) const {
    if (!file_ || ticket != kTicket) throw ProcessorError(kLedgrinCompanyNotOpen, "The session is not open.");
    return *file_;
}

void LocalRequestProcessor::FailIfRehearsed(const std::string& call, const std::string& request) const {
    if (!file_) return;
    for (const RehearsedFailure& failure : file_->Failures) {
        // An empty rehearsed request matches every request to that call. The first matching entry
        // is the one raised.
        if (failure.Call == call && (failure.Request.empty() || failure.Request == request)) {
            throw ProcessorError(failure.Number, failure.Description);
        }
    }
}

std::string LocalRequestProcessor::GetCurrentCompanyFileName(const std::string& ticket) {
    // File is called only so that it throws when the session is not open.
    File(ticket);
    FailIfRehearsed("GetCurrentCompanyFileName");
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path_, error);
    // When the path cannot be made absolute, it is returned as given.
    return error ? path_ : absolute.lexically_normal().string();
}

std::vector<std::string> LocalRequestProcessor::SupportedVersions(const std::string& ticket) {
    const CompanyFileData& file = File(ticket);
    FailIfRehearsed("SupportedVersions");
    return file.Versions;
}

std::string LocalRequestProcessor::ProcessRequest(const std::string& ticket, const std::string& text) {
    const CompanyFileData& file = File(ticket);
    const LedgrinRequest request = ReadRequest(text);
    // Rehearsed ProcessRequest failures are matched by request element name, and only after the
    // request has parsed.
    FailIfRehearsed("ProcessRequest", request.Element);
    if (request.Element != "GeneralSummaryReportQueryRq") return WriteResponse(file, request);
    // Only report requests are kept, keyed by their full text. The first ask builds and keeps the
    // response, the second hands over the kept text and empties the store, and a third builds it
    // again.
    if (text == lastReportRequest_ && !lastReport_.empty()) {
        // Asked again: the report kept is handed over, and written anew if asked for a third time.
        std::string report = std::move(lastReport_);
        lastReport_.clear();
        lastReportRequest_.clear();
        return report;
    }
    lastReport_ = WriteResponse(file, request);
    lastReportRequest_ = text;
    return lastReport_;
}

void LocalRequestProcessor::EndSession(const std::string& ticket) {
    File(ticket);
    FailIfRehearsed("EndSession");
    // Resetting file_ makes the ticket fail every later call until a new BeginSession.
    file_.reset();
    lastReportRequest_.clear();
    lastReport_.clear();
}

void LocalRequestProcessor::CloseConnection() {
    if (!connected_) throw ProcessorError(kNotConnected, "There is no connection to close.");
    connected_ = false;
}

ProcessorFactory LocalProcessorFactory(std::string path) {
    return [path = std::move(path)]() -> std::unique_ptr<IRequestProcessor> {
        // The path is checked when the processor is made, and BeginSession checks it again when
        // reading.
        if (!Exists(path)) NotOpen();
        return std::make_unique<LocalRequestProcessor>(path);
    };
}

}  // namespace cindral
