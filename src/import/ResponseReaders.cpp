/*
 * Turns the package's XML responses into the import's model. Each public reader loads the text
 * with ReadXmlDocument, checks every response element's status through StatusGoesOn, then walks
 * the returned elements and converts their texts with the small Read helpers. A conversion problem
 * is raised as ReadFailure, or as a model Error turned into one, and caught once per reader; that
 * handler sets the reader's flag and returns false. An error status inside a report becomes
 * ErrorStatusStop, so it can leave the shared row walk and end the reader without a flag. The two
 * report readers share ReadReportRows and differ only in the lambda that places each ColData into
 * the rows.
 */
#include "import/ResponseReaders.h"

#include "import/ImportText.h"
#include "import/XmlTree.h"
#include "model/AccountRows.h"
#include "model/Error.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace cindral {
namespace {

// A response that cannot be read as the reader expects (a missing attribute, an index out of
// range, a value of the wrong kind).
class ReadFailure : public std::runtime_error {
public:
    // Carries one fixed message; the readers catch it as std::exception and turn it into their
    // flag, so the message itself is never shown by them.
    ReadFailure() : std::runtime_error("The response cannot be read.") {}
};

// An error status in a report response: the reader ends without a flag.
struct ErrorStatusStop {};

// An absent attribute throws, so each caller's catch sets its flag; an attribute present with an
// empty value is returned, not rejected.
std::string Required(const XmlElement& element, std::string_view attribute) {
    std::optional<std::string> value = element.Attribute(attribute);
    if (!value) throw ReadFailure();
    return *value;
}

// A reader's failure has no error number of its own; the number of a failed call that left
// the response empty is kept, so that the user is told of the call.
void SetFlag(ImportErrorState& errors, std::int32_t flag) {
    // ORs the bit in, so flags set by earlier readers stay, and a second failure of the same
    // reader changes nothing.
    errors.Flags |= flag;
}

// The status rule: true when the response element lets the reader go on.
bool StatusGoesOn(const XmlElement& response, const std::function<void(const LedgrinStatus&)>& show = {}) {
    // All three attributes are required even when the code is "0", so a response element missing
    // any of them fails the reader as a read failure, not as a status.
    const std::string code = Required(response, "statusCode");
    const std::string severity = Required(response, "statusSeverity");
    const std::string message = Required(response, "statusMessage");
    // Code "0" goes on whatever the severity says; otherwise only severity "Error" stops, so
    // "Info" or "Warning" with a non-zero code reads on.
    if (code == "0") return true;
    if (show && (severity == "Warning" || severity == "Error")) show(LedgrinStatus{severity, message});
    // A warning is shown before reading goes on; an error is shown and then stops the reader.
    return severity != "Error";
}

// The element's text with its XML escapes undone; ListID and AccountNumber below take Text() as it
// stands instead.
std::string ValueText(const XmlElement& element) {
    std::string text = element.Text();
    return UnescapeXmlText(text);
}

// Spaces are dropped anywhere in the text, not only at the ends, and letters are lowercased, so "
// True " and "f a l s e" both read; any other word, the empty text included, throws.
bool ReadBool(const std::string& text) {
    char lower[5];  // "false" at the most
    std::size_t size = 0;
    for (char c : text) {
        if (c == ' ') continue;
        // Checked before the write: a sixth non-space character would pass the buffer, and neither
        // accepted word has one.
        if (size == sizeof lower) throw ReadFailure();
        lower[size++] = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string_view word(lower, size);
    if (word == "true") return true;
    if (word == "false") return false;
    throw ReadFailure();
}

Currency ReadMoney(const std::string& text) {
    // Only spaces are trimmed, from both ends; tabs and line breaks are left for Currency::Parse
    // to accept or reject.
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.erase(trimmed.begin());
    // Only the model's Error is mapped to ReadFailure; any other std::exception from Parse reaches
    // the reader's handler unchanged, with the same result.
    try {
        return Currency::Parse(trimmed);
    } catch (const Error&) {
        throw ReadFailure();
    }
}

// LeadingValue gives a double; magnitudes above 32767 throw, the rest round to the nearest integer
// under the current rounding mode, by default 2.5 to 2 and 3.5 to 4.
Integer ReadSmallInteger(const std::string& text) {
    const double value = LeadingValue(text);
    if (std::abs(value) > 32767) throw ReadFailure();
    return static_cast<Integer>(std::nearbyint(value));
}

// The report rows common to both report readers: calls `column` for each ColData with the
// current row name, after the list was cut to its first entry.
template <class Row, class OnColumn>
void ReadReportRows(const XmlElement& root, std::vector<Row>& rows, OnColumn column) {
    // Each report response element is checked first; an error status throws ErrorStatusStop so the
    // reader returns false without a flag.
    for (const XmlElement* response : ElementsByTagName(root, "GeneralSummaryReportQueryRs")) {
        if (!StatusGoesOn(*response)) throw ErrorStatusStop();
        // Cuts the list to one entry, or adds a default one when it is empty; the first row a
        // lambda starts raises counter from -1 to 0 and so overwrites that entry.
        rows.resize(1);
        // Shared with the lambda by reference: -1 means no row has started yet.
        long long counter = -1;
        // Kept across DataRows: a ColData is paired with the latest RowData read, even one from an
        // earlier row, and gets "" if none came yet.
        std::string name;
        for (const XmlElement* dataRow : ElementsByTagName(root, "DataRow")) {
            for (const XmlElement& child : dataRow->Children) {
                if (child.Name == "RowData") {
                    std::string value = Required(child, "value");
                    name = CleanAccountPath(UnescapeXmlText(value));
                } else if (child.Name == "ColData") {
                    column(child, name, counter);
                }
            }
        }
    }
}

}  // namespace

std::string ReadHostProductName(const std::string& response) {
    std::string product;
    const std::optional<XmlElement> root = ReadXmlDocument(response, kMaxResponseBytes);
    if (!root) return product;
    // Any std::exception while reading is swallowed below, so this reader never reports a failure;
    // it returns the name held when reading stopped.
    try {
        for (const XmlElement* host : ElementsByTagName(*root, "HostQueryRs")) {
            // An error status stops the walk but keeps a name read from an earlier host response.
            if (!StatusGoesOn(*host)) return product;
            for (const XmlElement& ret : host->Children) {
                if (ret.Name != "HostRet") continue;
                for (const XmlElement& field : ret.Children) {
                    // Each ProductName overwrites the last, so with several the final one wins.
                    if (field.Name == "ProductName") product = ValueText(field);
                }
            }
        }
    } catch (const std::exception&) {
    }
    return product;
}

bool ParseAccounts(const std::string& response, std::vector<LedgrinAccount>& accounts, ImportErrorState& errors) {
    const std::optional<XmlElement> root = ReadXmlDocument(response, kMaxResponseBytes);
    if (!root) {
        SetFlag(errors, kFlagAccounts);
        return false;
    }
    try {
        // Every status is checked before `accounts` is touched, so an error status returns false
        // with the caller's list unchanged.
        for (const XmlElement* status : ElementsByTagName(*root, "AccountQueryRs")) {
            if (!StatusGoesOn(*status)) return false;
        }
        const std::vector<const XmlElement*> rets = ElementsByTagName(*root, "AccountRet");
        // One default account per AccountRet; if a field fails, the failed account keeps the
        // fields read before it and later accounts stay default.
        accounts.assign(rets.size(), LedgrinAccount());
        PackageTypeCodes codes;
        for (std::size_t j = 0; j < rets.size(); ++j) {
            LedgrinAccount& account = accounts[j];
            for (const XmlElement& field : rets[j]->Children) {
                const std::string& n = field.Name;
                if (n == "FullName") {
                    account.FullName = ValueText(field);
                } else if (n == "ListID") {
                    account.ListID = field.Text();
                } else if (n == "AccountNumber") {
                    account.AccountNumber = field.Text();
                } else if (n == "TotalBalance") {
                    account.TotalBalance = ReadMoney(field.Text());
                } else if (n == "IsActive") {
                    account.IsActive = ReadBool(field.Text());
                } else if (n == "AccountType") {
                    // One PackageTypeCodes serves the whole list.
                    account.AccountType = codes.Of(field.Text());
                } else if (n == "Sublevel") {
                    // A level beyond 32767 throws in ReadSmallInteger and fails the whole list.
                    account.Sublevel = ReadSmallInteger(field.Text());
                }
            }
        }
    } catch (const std::exception&) {
        SetFlag(errors, kFlagAccounts);
        return false;
    }
    return true;
}

bool ParseProfitAndLoss(const std::string& response, CalendarDate start, CalendarDate balanceSheetDate,
                        std::vector<HistoryRow>& rows, ImportErrorState& errors) {
    const std::optional<XmlElement> root = ReadXmlDocument(response, kMaxResponseBytes);
    if (!root) {
        SetFlag(errors, kFlagProfitAndLoss);
        return false;
    }
    try {
        ReadReportRows(*root, rows, [&rows](const XmlElement& column, const std::string& name, long long& counter) {
            const double c = LeadingValue(Required(column, "colID"));
            // Column 1 holds the path and column 14 the total, so both are skipped; any colID from
            // just above 1 to just below 14 is taken as a month.
            if (c <= 1 || c >= 14) return;
            // Column 2 opens a new row: counter moves to the next index and the list grows by one
            // entry.
            if (c == 2) {
                ++counter;
                rows.resize(static_cast<std::size_t>(counter + 1));
            }
            // colID 2 to 13 give months 1 to 12; a fractional colID is rounded, so 13.6 gives 13
            // and 1.5 gives 0, both failing the check below.
            const double month = std::nearbyint(c - 1);
            // A month column before any column 2 leaves counter at -1 and fails too.
            if (counter < 0 || month < 1 || month > 12) throw ReadFailure();
            HistoryRow& row = rows[static_cast<std::size_t>(counter)];
            row.Name = name;
            row.Month[static_cast<std::size_t>(month) - 1] = LeadingAmount(Required(column, "value"));
        });
        // Runs over every entry, including the one ReadReportRows kept when no row started.
        for (HistoryRow& row : rows) {
            FillFutureMonths(row, start, balanceSheetDate);
            SumRowMonths(row);
        }
    } catch (const ErrorStatusStop&) {
        return false;
    } catch (const AmountTooLarge&) {
        throw;
    } catch (const std::exception&) {
        SetFlag(errors, kFlagProfitAndLoss);
        return false;
    }
    return true;
}

bool ParseBalanceSheet(const std::string& response, std::vector<BalanceRow>& rows, ImportErrorState& errors) {
    const std::optional<XmlElement> root = ReadXmlDocument(response, kMaxResponseBytes);
    if (!root) {
        SetFlag(errors, kFlagBalanceSheet);
        return false;
    }
    try {
        ReadReportRows(*root, rows, [&rows](const XmlElement& column, const std::string& name, long long& counter) {
            // Only colID 2 counts: each such cell starts a new entry with its amount, so two in
            // one DataRow make two entries with the same name; the path column and all others are
            // ignored.
            if (LeadingValue(Required(column, "colID")) != 2) return;
            ++counter;
            rows.resize(static_cast<std::size_t>(counter + 1));
            BalanceRow& row = rows[static_cast<std::size_t>(counter)];
            row.Name = name;
            row.Amount = LeadingAmount(Required(column, "value"));
        });
    } catch (const ErrorStatusStop&) {
        return false;
    } catch (const std::exception&) {
        SetFlag(errors, kFlagBalanceSheet);
        return false;
    }
    return true;
}

void ReadBalanceSheetDate(const std::string& response, CalendarDate today, CalendarDate& date, bool& differs,
                          ImportErrorState& errors) {
    // The date is in the column titles ahead of the rows: the rows are read by the balance import.
    const std::optional<XmlElement> root = ReadXmlDocumentHead(response, kMaxResponseBytes, "ReportData");
    // An unreadable head sets the flag and leaves `date` and `differs` as the caller set them.
    if (!root) {
        SetFlag(errors, kFlagBalanceSheet);
        return;
    }
    try {
        for (const XmlElement* status : ElementsByTagName(*root, "GeneralSummaryReportQueryRs")) {
            // An error status returns with no flag and no change to the outputs.
            if (!StatusGoesOn(*status)) return;
        }
        const std::vector<const XmlElement*> columns = ElementsByTagName(*root, "ColDesc");
        // Starts at index 1 to skip the first ColDesc, the path column, which has no title.
        for (std::size_t i = 1; i < columns.size(); ++i) {
            for (const XmlElement& title : columns[i]->Children) {
                if (title.Name != "ColTitle") continue;
                // Only a title in row 1 sets the date.
                if (LeadingValue(Required(title, "titleRow")) == 1) {
                    date = ParseReportDate(Required(title, "value"), today);
                }
                // Runs after every ColTitle, even one that set nothing, on what `date` holds then;
                // the first mismatch sets `differs` and ends reading. `differs` is never cleared
                // here, so the caller must start it false.
                if (!(date == today)) {
                    differs = true;
                    return;
                }
            }
        }
    } catch (const std::exception&) {
        // A failure after the date was set flags the reader but leaves the new date in place.
        SetFlag(errors, kFlagBalanceSheet);
    }
}

bool ParseCompanyInfo(const std::string& response, CompanyInfo& info, ImportErrorState& errors,
                      const std::function<void(const LedgrinStatus&)>& show) {
    const std::optional<XmlElement> root = ReadXmlDocument(response, kMaxResponseBytes);
    if (!root) {
        SetFlag(errors, kFlagCompany);
        return false;
    }
    try {
        // `show` is passed only here, so only company statuses reach the user.
        for (const XmlElement* status : ElementsByTagName(*root, "CompanyQueryRs")) {
            if (!StatusGoesOn(*status, show)) return false;
            for (const XmlElement& ret : status->Children) {
                if (ret.Name != "CompanyRet") continue;
                for (const XmlElement& field : ret.Children) {
                    const std::string& n = field.Name;
                    // A field absent from the response leaves the matching member as it was.
                    if (n == "CompanyName")
                        info.Name = ValueText(field);
                    else if (n == "LegalCompanyName")
                        info.LegalName = ValueText(field);
                    else if (n == "Phone")
                        info.Phone = ValueText(field);
                    else if (n == "Email")
                        info.Email = ValueText(field);
                    else if (n == "FirstMonthFiscalYear")
                        info.FirstMonthFiscalYear = ValueText(field);
                    else if (n == "FirstMonthIncomeTaxYear")
                        info.FirstMonthIncomeTaxYear = ValueText(field);
                    else if (n == "CompanyType")
                        info.CompanyType = ValueText(field);
                    else if (n == "Address") {
                        // Each Address element replaces the address, even one with no lines.
                        info.Address.clear();
                        for (const XmlElement& line : field.Children) {
                            const std::string v = line.Text();
                            // Lines with empty text are skipped and add no separator.
                            if (v.empty()) continue;
                            std::string text = v;
                            UnescapeXmlText(text);
                            // The first non-empty line starts the address; State and PostalCode
                            // follow after a space, Country is dropped unless it comes first, any
                            // other line follows a CR LF. Lines A, B, State S, PostalCode P and
                            // Country C give "A\r\nB S P".
                            if (info.Address.empty()) {
                                info.Address = text;
                            } else if (line.Name == "State" || line.Name == "PostalCode") {
                                info.Address += ' ' + text;
                            } else if (line.Name != "Country") {
                                info.Address += "\r\n" + text;
                            }
                        }
                    }
                }
            }
        }
    } catch (const std::exception&) {
        SetFlag(errors, kFlagCompany);
        return false;
    }
    return true;
}

}  // namespace cindral
