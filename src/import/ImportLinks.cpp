/*
 * Frames each import link in a session with the accounting package. WithSession opens a
 * LedgrinSession with the busy pointer shown and copies facts_ into the application state. It then
 * either reports the failed opening or runs the work, and closes the session in both cases.
 * RunLink adds a Yes/No confirmation that defaults to No. The two imports each fetch their data,
 * report why nothing was imported, and call AdoptSessionCountry before handing over what they
 * fetched.
 */
#include "import/ImportLinks.h"

#include "import/BeginningBalances.h"
#include "import/CompanyImport.h"
#include "import/ImportErrorReport.h"
#include "import/LedgrinQueries.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/services/MessageService.h"

namespace cindral {
namespace {

QString Shown(const std::string& text) {
    // The package's texts separate lines with CR; the boxes break lines at LF.
    QString out = QString::fromStdString(text);
    // CRLF is replaced first so that it becomes one line break, not two.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

}  // namespace

ImportLinks::ImportLinks(AppState& state, MessageService& messages, const Clock& clock, ProcessorFactory factory)
    : state_(state), messages_(messages), clock_(clock), factory_(std::move(factory)) {}

void ImportLinks::Publish() {
    Environment& env = state_.Env;
    env.CompanyFileName = QString::fromStdString(facts_.CompanyFileName);
    env.LedgrinProductName = QString::fromStdString(facts_.ProductName);
    state_.Plan().BalanceDateDiffers = facts_.BalanceDateDiffers;
}

void ImportLinks::ReportFailure(const ImportErrorState& errors, const std::string& what) {
    if (errors.Number != 0) {
        const ImportErrorMessage message = ReportImportError(errors.Number, errors.Text);
        MessageRequest request;
        request.Title = Shown(message.Title);
        request.Text = Shown(message.Text);
        request.Icon = MessageIcon::Warning;
        request.Beep = true;
        messages_.Ask(request);
        return;
    }
    messages_.Show(QStringLiteral("The %1 that Ledgrin sent could not be read. Nothing was imported.")
                       .arg(QString::fromStdString(what)),
                   MessageIcon::Warning, state_.Env.ProductName, true);
}

bool ImportLinks::WithSession(const std::function<bool(LedgrinSession&)>& work) {
    LedgrinSession session(factory_, facts_, clock_, state_.Env.ProductName.toStdString());
    {
        // The busy pointer is scoped to Open alone, so it is gone before any message box appears.
        const BusyPointer busy;
        session.Open();
    }
    // Publish runs even when the opening failed, so the application state shows the facts of this
    // attempt.
    Publish();
    bool done = false;
    if (!session.Opened()) {
        ReportFailure(session.Errors(), "answer");
    } else {
        // The country the session found is taken only when an import writes (AdoptSessionCountry):
        // an import declined or failed leaves the plan and its country as they were.
        if (SessionOpened) SessionOpened();
        done = work(session);
    }
    // Close runs whether or not the session opened and whatever the work returned.
    session.Close();
    return done;
}

void ImportLinks::AdoptSessionCountry() {
    // Without the callback, the engine's country is set only when it differs from the session's.
    if (AdoptCountry) {
        AdoptCountry(facts_.CountryCode);
    } else if (state_.Engine.CountryCode() != facts_.CountryCode) {
        state_.Engine.SetCountryCode(facts_.CountryCode);
    }
}

bool ImportLinks::RunLink(const char* confirmation, const std::function<bool(LedgrinSession&)>& import) {
    return WithSession([this, confirmation, &import](LedgrinSession& session) {
        MessageRequest ask;
        ask.Title = QStringLiteral("Import from Ledgrin?");
        // The confirmation texts begin with a blank so that they read on from the product name.
        ask.Text = state_.Env.ProductName + QString::fromLatin1(confirmation);
        ask.Buttons = MessageButtons::YesNo;
        ask.Icon = MessageIcon::Information;
        ask.DefaultButton = MessageAnswer::No;
        // The && means the import runs only after Yes; No returns false with nothing changed.
        return messages_.Ask(ask) == MessageAnswer::Yes && import(session);
    });
}

bool ImportLinks::ImportCompanyInformation() {
    return RunLink(
        " is about to import company information from Ledgrin. This operation will reset the Company "
        "Section. Do you wish to continue?",
        [this](LedgrinSession& session) {
            CompanyInfo info;
            bool errorShown = false;
            // Each status from the package is shown as a warning box. errorShown records any
            // "Error" severity, so the generic failure report is not shown on top of it.
            const auto show = [this, &errorShown](const LedgrinStatus& status) {
                const bool error = status.Severity == "Error";
                errorShown = errorShown || error;
                messages_.Show(Shown(status.Message), MessageIcon::Warning,
                               error ? QStringLiteral("Error from Ledgrin") : QStringLiteral("Warning from Ledgrin"));
            };
            if (!QueryCompanyInfo(session, info, show)) {
                if (!errorShown) ReportFailure(session.Errors(), "company information");
                return false;
            }
            // The company answers are set back in the plan's own lists first, and then carried
            // with the rest of the plan to the company file's country.
            ApplyCompanyInformation(state_.Plan(), info, state_.Engine.CountryCode());
            AdoptSessionCountry();
            return true;
        });
}

std::unique_ptr<AccountRowTable> ImportLinks::ImportAccountInformation() {
    std::unique_ptr<AccountRowTable> rows;
    RunLink(
        " is about to import account information from Ledgrin. This operation will reset the Interview "
        "Section. Do you wish to continue?",
        [this, &rows](LedgrinSession& session) {
            auto table = std::make_unique<AccountRowTable>();
            std::string failure;
            // An empty failure text means the response itself failed and is reported by error
            // number. Otherwise the fetch's own text is shown.
            if (!FetchBeginningBalances(session, *table, failure)) {
                if (failure.empty()) {
                    ReportFailure(session.Errors(), "account information");
                } else {
                    messages_.Show(QString::fromStdString(failure), MessageIcon::Warning, state_.Env.ProductName, true);
                }
                return false;
            }
            AdoptSessionCountry();
            // rows is set only on success, so a decline, a failed opening or a failed fetch
            // returns null. This is why RunLink's result is not needed here.
            rows = std::move(table);
            return true;
        });
    return rows;
}

}  // namespace cindral
