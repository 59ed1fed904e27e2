/*
 * Tests the import links using a fake message service and either the local processor on the
 * shipped company file or a scripted processor. Each test builds the links through Make and
 * scripts the user's answers before calling an import. It then checks the questions and boxes by
 * count and last entry, and reads what landed in AppState. The session opens before the user is
 * asked, so a session that cannot open, or whose opening response reports an error, shows one box
 * and no question.
 */
#include "import/ImportLinks.h"
#include "import/LedgrinRequests.h"
#include "import/LocalProcessor.h"
#include "platform/forms/AppState.h"
#include "platform/services/fakes/FakeMessageService.h"

#include "ScriptedProcessor.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Built from the test source root, so every run reads the same company file wherever the tree
// lies.
const std::string kShipped = std::string(CINDRAL_TEST_SOURCE_ROOT) + "/data/ledgrin/clearpath-advisory.xml";

struct Links : ::testing::Test {
    // Each call builds links over the fixture's shared state, message service and clock, so one
    // test sees one message history.
    ImportLinks Make(ProcessorFactory factory) { return ImportLinks(state, messages, clock, std::move(factory)); }

    AppState state;
    FakeMessageService messages;
    // This day is not the shipped file's balance sheet date, which the BalanceDateDiffers check
    // below relies on.
    FixedClock clock{{2026, 1, 15}};
};

TEST_F(Links, YesImportsTheCompanyAndPublishesTheSession) {
    // The rate differs from the file's, so the later check proves the import overwrote it.
    state.Plan().Plan.TaxRate = Currency::FromRaw(4000);
    ImportLinks links = Make(LocalProcessorFactory(kShipped));
    int opened = 0;
    // Counting calls lets the test prove the opened session is published exactly once.
    links.SessionOpened = [&opened] { ++opened; };
    messages.Script({MessageAnswer::Yes});
    ASSERT_TRUE(links.ImportCompanyInformation());
    // One message means the confirmation was the only question, and no status box followed.
    ASSERT_EQ(messages.Count(), 1);
    const MessageRequest& ask = messages.Last();
    EXPECT_EQ(ask.Title, "Import from Ledgrin?");
    EXPECT_EQ(ask.Text,
              "Cindral is about to import company information from Ledgrin. This operation will reset the "
              "Company Section. Do you wish to continue?");
    EXPECT_EQ(ask.Buttons, MessageButtons::YesNo);
    EXPECT_EQ(ask.Icon, MessageIcon::Information);
    // The default button is No, the answer that leaves the Company Section unchanged.
    EXPECT_EQ(ask.DefaultButton, MessageAnswer::No);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(state.Plan().Plan.CompanyName.Trimmed(), "Clearpath Advisory Group, Inc.");
    EXPECT_EQ(state.Plan().Plan.TaxRate, Currency::FromRaw(1500));
    EXPECT_EQ(state.Env.LedgrinProductName, "Ledgrin Pro 2025");
    // Only the end of the name is compared, since the full path depends on where the source tree
    // lies.
    EXPECT_TRUE(state.Env.CompanyFileName.endsWith("clearpath-advisory.xml"));
    // The fixture's clock date differs from the file's balance sheet date, so this flag is set.
    EXPECT_TRUE(state.Plan().BalanceDateDiffers);
}

TEST_F(Links, NoChangesNothing) {
    ImportLinks links = Make(LocalProcessorFactory(kShipped));
    messages.Script({MessageAnswer::No});
    // With No, the company name stays blank, so nothing was taken from the file.
    EXPECT_FALSE(links.ImportCompanyInformation());
    EXPECT_TRUE(state.Plan().Plan.CompanyName.IsBlank());
    // The account import asks its own question, so a second No is scripted; the count of two shows
    // both imports asked.
    messages.Script({MessageAnswer::No});
    EXPECT_EQ(links.ImportAccountInformation(), nullptr);
    EXPECT_EQ(messages.Count(), 2);
}

TEST_F(Links, ASessionThatCannotOpenIsReportedWithoutAsking) {
    // The path does not exist, so opening fails before any question and no answer needs scripting.
    ImportLinks links = Make(LocalProcessorFactory("/no/such/books.xml"));
    EXPECT_FALSE(links.ImportCompanyInformation());
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Title, "Please open a Ledgrin company file.");
    EXPECT_TRUE(messages.Last().Beep);
    EXPECT_EQ(messages.Last().Icon, MessageIcon::Warning);
    // The product name is learned only while opening, so it stays empty when opening fails.
    EXPECT_TRUE(state.Env.LedgrinProductName.isEmpty());
}

TEST_F(Links, ACompanyErrorStatusShowsThePackagesBoxOnlyAndChangesNothing) {
    testing::ProcessorScript script;
    // The balance sheet answer is a bare readable root so the session opens, leaving the company
    // response as the only source of the error.
    script.Responses[CompanyRequest("")] =
        "<LedgrinXML><LedgrinXMLMsgsRs><CompanyQueryRs statusCode=\"3120\" statusSeverity=\"Error\" "
        "statusMessage=\"Locked\"><CompanyRet><CompanyName>Y</CompanyName></CompanyRet></CompanyQueryRs>"
        "</LedgrinXMLMsgsRs></LedgrinXML>";
    script.Responses[BalanceSheetRequest("")] = "<LedgrinXML/>";
    // A name set beforehand shows an error status keeps the Company Section, though the response
    // also carries a company name.
    state.Plan().Plan.CompanyName = "Mine";
    ImportLinks links = Make(testing::ScriptedFactory(script));
    messages.Script({MessageAnswer::Yes});
    EXPECT_FALSE(links.ImportCompanyInformation());
    // Two messages: the confirmation, then the package's error box with its status message as
    // text.
    ASSERT_EQ(messages.Count(), 2);
    EXPECT_EQ(messages.Last().Title, "Error from Ledgrin");
    EXPECT_EQ(messages.Last().Text, "Locked");
    EXPECT_EQ(state.Plan().Plan.CompanyName.Trimmed(), "Mine");
    // The connection is closed even though the import was refused.
    EXPECT_EQ(script.Calls.back(), "CloseConnection");
}

TEST_F(Links, ACompanyWarningIsShownAndTheDataStillTaken) {
    testing::ProcessorScript script;
    script.Responses[CompanyRequest("")] =
        "<LedgrinXML><LedgrinXMLMsgsRs><CompanyQueryRs statusCode=\"530\" statusSeverity=\"Warning\" "
        "statusMessage=\"Old data\"><CompanyRet><CompanyName>Y</CompanyName></CompanyRet></CompanyQueryRs>"
        "</LedgrinXMLMsgsRs></LedgrinXML>";
    script.Responses[BalanceSheetRequest("")] = "<LedgrinXML/>";
    ImportLinks links = Make(testing::ScriptedFactory(script));
    messages.Script({MessageAnswer::Yes});
    // A warning severity, unlike an error, still returns true and takes the company name from the
    // response.
    EXPECT_TRUE(links.ImportCompanyInformation());
    ASSERT_EQ(messages.Count(), 2);
    EXPECT_EQ(messages.Last().Title, "Warning from Ledgrin");
    EXPECT_EQ(messages.Last().Text, "Old data");
    EXPECT_EQ(messages.Last().Icon, MessageIcon::Warning);
    EXPECT_EQ(state.Plan().Plan.CompanyName.Trimmed(), "Y");
}

TEST_F(Links, AFailedBalanceQueryIsReportedAndNothingIsImported) {
    testing::ProcessorScript script;
    script.Responses[BalanceSheetRequest("")] = "<LedgrinXML/>";
    // Unclosed markup makes the account response unreadable, which is reported in the
    // application's own box rather than as a package error.
    script.Responses[AccountRequest("")] = "<LedgrinXML><broken";
    ImportLinks links = Make(testing::ScriptedFactory(script));
    messages.Script({MessageAnswer::Yes});
    EXPECT_EQ(links.ImportAccountInformation(), nullptr);
    ASSERT_EQ(messages.Count(), 2);
    EXPECT_EQ(messages.Last().Title, "Cindral");
    EXPECT_EQ(messages.Last().Text,
              "The account information that Ledgrin sent could not be read. Nothing was imported.");

    // A response reporting an error is read as a missing permission.
    script.Responses[AccountRequest("")] =
        "<LedgrinXML><LedgrinXMLMsgsRs><AccountQueryRs statusCode=\"1\" statusSeverity=\"Error\" statusMessage=\"No\"/>"
        "</LedgrinXMLMsgsRs></LedgrinXML>";
    // The same links are reused; each import asks again, so another Yes is scripted.
    messages.Script({MessageAnswer::Yes});
    EXPECT_EQ(links.ImportAccountInformation(), nullptr);
    EXPECT_EQ(messages.Last().Title, "Warning");
    EXPECT_TRUE(messages.Last().Text.startsWith("You need Sensitive Accounting Activities permission"));
}

TEST_F(Links, AnOpeningErrorResponseShowsThePermissionBox) {
    testing::ProcessorScript script;
    // Any element with an Error severity in the opening balance sheet response fails the session
    // before the question, hence one message.
    script.Responses[BalanceSheetRequest("")] = "<X statusSeverity=\"Error\"/>";
    ImportLinks links = Make(testing::ScriptedFactory(script));
    // No answer is scripted, and none is needed because the question is never reached.
    EXPECT_EQ(links.ImportAccountInformation(), nullptr);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Title, "Warning");
    EXPECT_EQ(messages.Last().Text,
              "You need Sensitive Accounting Activities permission to perform this action.\n\n"
              "Ask your Ledgrin administrator to grant you this permission.");
}

TEST_F(Links, BalancesComeBackFromTheShippedFile) {
    ImportLinks links = Make(LocalProcessorFactory(kShipped));
    messages.Script({MessageAnswer::Yes});
    // The rows come back in a table owned by the caller; null means nothing was imported.
    const std::unique_ptr<AccountRowTable> rows = links.ImportAccountInformation();
    ASSERT_NE(rows, nullptr);
    // Row 1 holds the checking account read from the shipped file.
    EXPECT_EQ(rows->Rows[1].Name.Trimmed(), "Operating checking");
    EXPECT_TRUE(
        messages.Last().Text.startsWith("Cindral is about to import account information from Ledgrin. This "
                                        "operation will reset the Interview Section."));
}

}  // namespace
}  // namespace cindral
