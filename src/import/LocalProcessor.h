#pragma once

#include "import/CompanyFile.h"
#include "import/RequestProcessor.h"

#include <optional>
#include <string>

namespace cindral {

// Our request processor: it answers the LedgrinXML requests from a readable company file
// (CompanyFile.h) in place of the accounting package. Connecting needs nothing; beginning a
// session reads the file, which fails with the package's "no company file open" error when
// the file is gone and with its "company file cannot be used" error when it cannot be read or
// its reports would be too large for the import to read (ResponseTooLarge).
// The failures and statuses the file rehearses are raised and reported as the package would.
class LocalRequestProcessor final : public IRequestProcessor {
public:
    explicit LocalRequestProcessor(std::string path);

    void OpenConnection(const std::string& applicationId, const std::string& applicationName) override;
    std::string BeginSession(const std::string& fileName, std::int32_t openMode) override;
    std::string GetCurrentCompanyFileName(const std::string& ticket) override;
    std::vector<std::string> SupportedVersions(const std::string& ticket) override;
    std::string ProcessRequest(const std::string& ticket, const std::string& request) override;
    void EndSession(const std::string& ticket) override;
    void CloseConnection() override;

private:
    void FailIfRehearsed(const std::string& call, const std::string& request = {}) const;
    const CompanyFileData& File(const std::string& ticket) const;

    std::string path_;
    bool connected_ = false;
    std::optional<CompanyFileData> file_;
    // The last report request and its response, until it is asked again: the import asks for
    // the balance sheet twice in a session (its date when the session opens, its rows later),
    // and the file does not change within a session.
    std::string lastReportRequest_;
    std::string lastReport_;
};

// Makes local processors over the company file at `path`; making one fails with the
// package's "no company file open" error when no file is there.
ProcessorFactory LocalProcessorFactory(std::string path);

}  // namespace cindral
