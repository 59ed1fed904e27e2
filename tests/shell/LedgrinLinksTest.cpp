/*
 * Tests the Ledgrin import links on the company page (tab 2, window "General") and the interview
 * page (tab 5, window "Launch") against the fake message boxes and file dialogs. Each test stores
 * a company file path in the options before `Start`. It then shows a section tab, scripts the
 * answers the import will get, and clicks the page's link. The checks cover the question number,
 * the imported plan fields, the country the run switches to, what lands in the settings folder,
 * and the saved plan. Answers must be scripted before the click, because `ClickLink` settles the
 * event queue, and the confirmation is answered there.
 */
#include "CommandsFixture.h"

#include "interview/company/CompanyPage.h"
#include "interview/launch/InterviewPage.h"
#include "model/AssetCategories.h"
#include "model/PlanDefaults.h"
#include "model/PlanModified.h"
#include "shell/LedgrinLinks.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>

namespace cindral::testing {
namespace {

// The company file shipped with the program, copied into the test's own folder.
class LedgrinLinks : public CommandsFixture {
protected:
    // Copies the shipped company file from the source tree named by `CINDRAL_SOURCE_DIR` into the
    // test folder and returns the copy's path. `QFile::copy` does not overwrite an existing file,
    // so a second call in one test keeps the first copy, including any edits made to it.
    QString CompanyFile() {
        const QString copy = Folder(QStringLiteral("books/clearpath-advisory.xml"));
        // `QFile::copy` does not create folders, so the copy's folder is made first.
        QDir().mkpath(QFileInfo(copy).absolutePath());
        QFile::copy(QString::fromUtf8(qgetenv("CINDRAL_SOURCE_DIR")) + "/data/ledgrin/clearpath-advisory.xml", copy);
        return copy;
    }
    void StartWithCompanyFile(const QString& path) {
        {
            // The inner block ends the settings handle before `Start`, so the stored path is
            // released to the run that reads it.
            const auto settings = Store().Open();
            settings->setValue(QStringLiteral("Options/CompanyFile"), path);
        }
        Start();
    }
    // Switches to a section tab, lets the switch finish, and looks the window up by name. It
    // returns null when no window of that name is loaded or when the window is not a `Page`.
    template <class Page>
    Page* Show(int tab, const char* name) {
        Main().SelectSectionTab(tab);
        Settle();
        return qobject_cast<Page*>(Main().Windows().Find(QLatin1String(name)));
    }
    // Requires the page's import link to be visible within the page, then clicks it and settles.
    // The confirmation, file dialog and import all run before the caller checks anything.
    static void ClickLink(QuestionPage& page) {
        QLabel* link = page.LedgrinImport();
        EXPECT_TRUE(link->isVisibleTo(&page));
        QTest::mouseClick(link, Qt::LeftButton);
        Settle();
    }
    // Tests the picture's own hidden flag, so the result does not depend on whether the main
    // window itself is shown.
    bool ReturnPictureShown() { return !Main().LedgrinReturnPicture()->isHidden(); }
    // A company file of the package's UK edition.
    QString UkBooks() {
        // Writes a minimal company file holding only a company name. The "&amp;" entity makes the
        // imported name read "Tea & Cake Ltd".
        const QString books = Folder(QStringLiteral("books/uk.xml"));
        QDir().mkpath(Folder(QStringLiteral("books")));
        QFile file(books);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "<CompanyFile asOf=\"2025-12-31\" versions=\"2.0 UK2.0\"><Company><CompanyName>Tea &amp; Cake Ltd"
            "</CompanyName></Company></CompanyFile>");
        return books;
    }
    // The shipped company file as its UK edition would hold it.
    QString UkCompanyFile() {
        // Rewrites the copied shipped file in place. If the exact text `versions="2.0"` is absent,
        // `replace` changes nothing and the file stays a plain copy.
        const QString books = CompanyFile();
        QByteArray bytes = Bytes(books);
        bytes.replace("versions=\"2.0\"", "versions=\"UK2.0\"");
        QFile file(books);
        // Truncate drops the old contents before the edited bytes are written back.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return books;
    }
    // A US sole proprietorship from January 2027: sales of 5,000 and rent of 1,500 a month,
    // 10,000 invested, a bank loan of 8,000, and a press of 12,000 written off over five years
    // ("Equipment - Other", category 12).
    void MakeUsPlan() {
        // The plan's category, item and financing arrays are used from index 1 here, and months
        // run from 1.
        PlanRecord& p = Plan().Plan;
        p.CompanyName = "Harbor Print Shop";
        p.BusinessType = 6;
        p.StartMonth = 1;
        p.StartYear = 2027;
        p.CashInvestment = Currency::FromWhole(10000);
        p.SalesCategories[1].Description = "Printing";
        p.SalesCategories[1].UnitPrice = Currency::FromWhole(1);
        p.ExpenseCategories[1].Description = "Rent";
        // 36 months cover the three years of the forecast.
        for (int month = 1; month <= 36; ++month) {
            p.SalesCategories[1].Amount[month] = 5000;
            p.ExpenseCategories[1].Amount[month] = 1500;
        }
        p.HasItemsPurchased = 1;
        p.ItemsPurchased[1].Description = "Press";
        // A cost of 12,000 written off over five years gives 2,400 a year (200 a month). This is
        // the first forecast figure the later tests assert for this plan.
        p.ItemsPurchased[1].Cost = Currency::FromWhole(12000);
        p.ItemsPurchased[1].Category = 12;
        p.AdditionalFinancing[1].Description = "Bank loan";
        p.AdditionalFinancing[1].Amount = Currency::FromWhole(8000);
        p.AdditionalFinancing[1].Term = 36;
        p.AdditionalFinancing[1].Rate = Currency::FromWhole(8);
        // This is the level monthly payment for 8,000 at 8 % a year over 36 months: 8,000 ×
        // (0.08/12) / (1 − (1 + 0.08/12)^−36) ≈ 250.69.
        p.AdditionalFinancing[1].Payment = Currency::FromDouble(250.69);
    }
    // Every file of the settings folder with its bytes.
    std::map<QString, QByteArray> SettingsFiles() {
        std::map<QString, QByteArray> files;
        // Walks subfolders too. Keying by path lets two snapshots compare equal only when the same
        // files exist with the same bytes.
        QDirIterator it(Folder(QStringLiteral("settings")), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files[path] = Bytes(path);
        }
        return files;
    }
    // The company page's import of the UK books, confirmed.
    CompanyPage* ImportUkCompany() {
        // Returns null when the company page is not found, so callers can `ASSERT_NE` it. The Yes
        // answer is scripted before the click so the confirmation goes ahead.
        CompanyPage* page = Show<CompanyPage>(2, "General");
        if (page == nullptr) return nullptr;
        fakes.Messages.Script({MessageAnswer::Yes});
        ClickLink(*page);
        return page;
    }
};

TEST_F(LedgrinLinks, TheCompanyLinkImportsTheNameAndMovesToQuestionTwo) {
    const QString books = CompanyFile();
    StartWithCompanyFile(books);
    EXPECT_TRUE(State().Env.LedgrinAvailable);
    EXPECT_FALSE(ReturnPictureShown());
    CompanyPage* page = Show<CompanyPage>(2, "General");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->QuestionNumber(), 1);
    EXPECT_EQ(page->LedgrinImport()->text(), "Import company information from Ledgrin");

    // A declined confirmation leaves the page on question 1 and imports nothing.
    fakes.Messages.Script({MessageAnswer::No});
    ClickLink(*page);
    EXPECT_EQ(page->QuestionNumber(), 1);
    EXPECT_TRUE(Plan().Plan.CompanyName.IsBlank());

    fakes.Messages.Script({MessageAnswer::Yes});
    ClickLink(*page);
    EXPECT_EQ(fakes.Messages.Last().Title, "Import from Ledgrin?");
    ASSERT_EQ(page->QuestionNumber(), 2);
    EXPECT_EQ(page->Text1()->text(), "Clearpath Advisory Group, Inc.");
    // The imported contact lines are joined with CR LF, with no line break after the last one.
    EXPECT_EQ(Plan().TitlePageInfo,
              "Renee Caldwell, President\r\n900 Commerce Street, Suite 1210\r\nLakeport IL 60000\r\n(555) 017-8820\r\n"
              "rcaldwell@clearpathadvisory.example");
    EXPECT_TRUE(ReturnPictureShown());
    EXPECT_EQ(Main().LedgrinReturnPicture()->toolTip(), "Return to Ledgrin");
    EXPECT_EQ(State().Env.LedgrinProductName, "Ledgrin Pro 2025");

    // Back Up proposes the company file's folder and name.
    SaveAs(Doc("Clearpath"));
    // An empty path answers the save dialog as cancelled, so no backup is written. Only the folder
    // and name it proposed are checked.
    fakes.FileDialogs.ScriptPath(QString());
    File().FileBackup();
    EXPECT_EQ(fakes.FileDialogs.Last().InitialFolder, Folder("books"));
    // The proposed name is the company file's base name with the ".bpb" extension.
    EXPECT_EQ(fakes.FileDialogs.Last().FileName, "clearpath-advisory.bpb");
}

TEST_F(LedgrinLinks, TheInterviewLinkImportsTheBalancesAndShowsPageTwo) {
    StartWithCompanyFile(CompanyFile());
    // Set to 1 so the check further down shows that the import clears it.
    Plan().Plan.MaintainInventory = 1;
    InterviewPage* page = Show<InterviewPage>(5, "Launch");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->QuestionNumber(), 1);
    fakes.Messages.Script({MessageAnswer::Yes});
    ClickLink(*page);
    EXPECT_EQ(fakes.Messages.Last().Text,
              "Cindral is about to import account information from Ledgrin. This operation will reset the Interview "
              "Section. Do you wish to continue?");
    ASSERT_EQ(page->QuestionNumber(), 2);
    ASSERT_TRUE(page->ShownPage().has_value());
    const std::vector<AccountListLine>& accounts = page->ShownPage()->Accounts;
    ASSERT_FALSE(accounts.empty());
    EXPECT_EQ(accounts.front().Name, "Operating checking");
    EXPECT_EQ(accounts.front().Balance, 48500);
    EXPECT_EQ(Plan().Plan.MaintainInventory, 0);
    // The account name is trimmed, since the stored row may carry padding.
    EXPECT_EQ(Plan().Accounts.Rows[1].Name.Trimmed(), "Operating checking");
    EXPECT_TRUE(ReturnPictureShown());
}

TEST_F(LedgrinLinks, AUkCompanyFileSetsTheCountryForTheRestOfTheRun) {
    StartWithCompanyFile(UkBooks());
    // Before the import, the run still has the US lexicon, the dollar sign and tab picture set 4.
    EXPECT_TRUE(State().Env.MainLexicon.endsWith("en_US"));
    EXPECT_EQ(State().Env.CurrencySign, "$");
    EXPECT_EQ(Main().TabImageSet(), 4);
    CompanyPage* page = ImportUkCompany();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->QuestionNumber(), 2);
    EXPECT_EQ(page->Text1()->text(), "Tea & Cake Ltd");
    EXPECT_EQ(State().Engine.CountryCode(), "UK");
    EXPECT_EQ(Plan().Plan.BusinessType, 4);
    EXPECT_TRUE(State().Env.MainLexicon.endsWith("en_GB"));
    EXPECT_EQ(State().Env.LedgrinProductName, "Ledgrin Premier Edition 2003");
    // U+00A3 is the pound sign.
    EXPECT_EQ(State().Env.CurrencySign, QString(QChar(0x00A3)));
    EXPECT_EQ(Store().Open()->value(QStringLiteral("Options/Country")).toString(), "UK");
    // The open plan now answers from the UK lists and records it; the tabs show the pound.
    EXPECT_EQ(Plan().Plan.RecordedCountry, CountryRecordByte("UK"));
    EXPECT_EQ(Main().TabImageSet(), 5);
}

TEST_F(LedgrinLinks, AUkPlanReopensInTheNextRunWithTheSameAnswersAndFigures) {
    StartWithCompanyFile(UkBooks());
    ASSERT_NE(ImportUkCompany(), nullptr);
    ASSERT_EQ(State().Engine.CountryCode(), "UK");
    MakeSmallCompanyPlan(Plan().Plan);
    const std::vector<long long> made = ForecastFigures(State());
    // The UK reducing balance: 25 % and 20 % of what is left each year.
    EXPECT_EQ(made[0], Currency::FromWhole(1800).Raw());
    // Worked figures for the second year, to be compared whole after the reopen.
    EXPECT_EQ(made[1], Currency::FromWhole(1680).Raw());
    EXPECT_EQ(made[2], Currency::FromWhole(1584).Raw());
    SaveAs(Doc("Tea Room"));

    // Quit and start again: the run begins with the remembered country.
    shell.reset();
    Start();
    EXPECT_EQ(State().Engine.CountryCode(), "UK");
    EXPECT_EQ(State().Env.CurrencySign, QString(QChar(0x00A3)));
    ASSERT_TRUE(File().OpenPlanFile(Doc("Tea Room.bp1")));
    EXPECT_EQ(Plan().Plan.BusinessType, 0);
    EXPECT_EQ(Plan().Plan.ItemsPurchased[1].Category, 8);
    EXPECT_EQ(Plan().Plan.ItemsPurchased[2].Category, 6);
    // The reopened plan must produce exactly the figures computed before saving, year for year.
    EXPECT_EQ(ForecastFigures(State()), made);
    EXPECT_FALSE(IsPlanModified(Plan())) << "the country changed nothing in the plan read";
}

// Thinking better of an import of a UK company file into a US plan: the plan, its country, its
// figures and the options stay as they were, and there is nothing to save.
TEST_F(LedgrinLinks, DecliningAnImportLeavesThePlanItsCountryAndTheOptionsAsTheyWere) {
    StartWithCompanyFile(UkCompanyFile());
    MakeUsPlan();
    SaveAs(Doc("Harbor"));
    // Raw bytes of the saved file, compared after each declined import to show nothing was
    // written.
    const QByteArray saved = Bytes(Doc("Harbor.bp1"));
    const std::vector<long long> figures = ForecastFigures(State());
    // 2,400 is the press's first-year write-off (12,000 over five years).
    ASSERT_EQ(figures[0], Currency::FromWhole(2400).Raw());
    struct Link {
        int Tab;
        const char* Window;
    };
    // Both links are checked in one test, each starting from question 1 with fresh snapshots.
    for (const Link link : {Link{2, "General"}, Link{5, "Launch"}}) {
        SCOPED_TRACE(link.Window);
        // The two page types are cast to their common base so one body checks both.
        QuestionPage* page = link.Tab == 2 ? static_cast<QuestionPage*>(Show<CompanyPage>(link.Tab, link.Window))
                                           : static_cast<QuestionPage*>(Show<InterviewPage>(link.Tab, link.Window));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->QuestionNumber(), 1);
        const PlanRecord before = Plan().Plan;
        const std::map<QString, QByteArray> options = SettingsFiles();
        ASSERT_FALSE(options.empty());
        fakes.Messages.Script({MessageAnswer::No});
        ClickLink(*page);
        EXPECT_EQ(fakes.Messages.Last().Title, "Import from Ledgrin?");
        EXPECT_EQ(page->QuestionNumber(), 1);
        // An empty country code is the state the run had before any UK import.
        EXPECT_EQ(State().Engine.CountryCode(), "");
        EXPECT_EQ(State().Env.CurrencySign, "$");
        EXPECT_EQ(Main().TabImageSet(), 4);
        EXPECT_TRUE(Plan().Plan == before);
        EXPECT_EQ(Plan().Plan.ItemsPurchased[1].Category, 12);
        EXPECT_EQ(Plan().Plan.BusinessType, 6);
        EXPECT_EQ(ForecastFigures(State()), figures);
        EXPECT_FALSE(IsPlanModified(Plan()));
        // No settings file was added, removed or changed by the declined import.
        EXPECT_EQ(SettingsFiles(), options);
        EXPECT_EQ(Bytes(Doc("Harbor.bp1")), saved);
    }
}

// Going ahead with it: the plan becomes a UK plan, and every asset category is carried to the
// UK entry that means the same thing, so every asset is still written off.
TEST_F(LedgrinLinks, AnImportFromAnotherCountryCarriesEveryAssetToItsCounterpart) {
    StartWithCompanyFile(UkCompanyFile());
    MakeUsPlan();
    PlanRecord& p = Plan().Plan;
    // One line of each category of the general list, 1,200 each.
    for (int c = 1; c <= 17; ++c) {
        p.ItemsPurchased[c].Description = "Item " + std::to_string(c);
        p.ItemsPurchased[c].Cost = Currency::FromWhole(1200);
        p.ItemsPurchased[c].Category = static_cast<Byte>(c);
    }
    // Item 12 takes the press's cost again, so category 12 still holds 12,000.
    p.ItemsPurchased[12].Cost = Currency::FromWhole(12000);
    const std::vector<long long> usFigures = ForecastFigures(State());
    ASSERT_GT(usFigures[0], 0);

    ASSERT_NE(ImportUkCompany(), nullptr);
    EXPECT_EQ(State().Engine.CountryCode(), "UK");
    EXPECT_EQ(Main().TabImageSet(), 5);
    EXPECT_EQ(Store().Open()->value(QStringLiteral("Options/Country")).toString(), "UK");
    EXPECT_EQ(p.RecordedCountry, CountryRecordByte("UK"));
    // Index 0 is blank so that `expected[c]` lines up with category `c`.
    const std::vector<std::string> expected{"",
                                            "Land",
                                            "Freehold Property",
                                            "Freehold Property",
                                            "Freehold Property",
                                            "Freehold Property",
                                            "Fixtures, Fittings & Equipment",
                                            "Motor Vehicles",
                                            "Plant & Machinery",
                                            "Fixtures, Fittings & Equipment",
                                            "Fixtures, Fittings & Equipment",
                                            "Fixtures, Fittings & Equipment",
                                            "Other Equipment",
                                            "Other Assets",
                                            "Other Assets",
                                            "Other Assets",
                                            "Other Assets",
                                            "Other Assets"};
    for (int c = 1; c <= 17; ++c) {
        SCOPED_TRACE(c);
        // Looks up the entry name of each carried category, so a category left without a
        // counterpart would fail here by name.
        EXPECT_EQ(AssetCategoryEntries(true).at(p.ItemsPurchased[c].Category), expected[static_cast<std::size_t>(c)]);
    }
    // Every category had a counterpart: no message but the confirmation.
    EXPECT_EQ(fakes.Messages.Last().Title, "Import from Ledgrin?");
    EXPECT_EQ(p.BusinessType, 4);
    const std::vector<long long> ukFigures = ForecastFigures(State());
    EXPECT_GT(ukFigures[0], 0);
    EXPECT_GT(ukFigures[1], 0);
    EXPECT_GT(ukFigures[2], 0);
    // Carrying the categories and the business type marks the plan as changed, unlike a declined
    // import.
    EXPECT_TRUE(IsPlanModified(Plan()));

    // The reproduction's plan alone: the press is written off at 200 a month.
    for (int c = 1; c <= 17; ++c) {
        // Clears every line but the press so its write-off can be compared with the 2,400 the US
        // plan gave.
        if (c != 12) p.ItemsPurchased[c] = AssetLine{};
    }
    EXPECT_EQ(ForecastFigures(State())[0], Currency::FromWhole(2400).Raw());
}

// An interview import keeps the company type: a sole proprietor becomes a sole trader, who pays
// income tax in the UK, and the user is told to check the rate.
TEST_F(LedgrinLinks, AnInterviewImportFromAnotherCountryCarriesTheCompanyType) {
    StartWithCompanyFile(UkCompanyFile());
    MakeUsPlan();
    InterviewPage* page = Show<InterviewPage>(5, "Launch");
    ASSERT_NE(page, nullptr);
    fakes.Messages.Script({MessageAnswer::Yes});
    ClickLink(*page);
    ASSERT_EQ(page->QuestionNumber(), 2);
    EXPECT_EQ(State().Engine.CountryCode(), "UK");
    // The sole proprietorship of `MakeUsPlan` (type 6) is carried to type 2 in the UK list.
    EXPECT_EQ(Plan().Plan.BusinessType, 2);
    EXPECT_EQ(Plan().Plan.TaxRate, Currency::FromRaw(2200));
    // `indexOf` returns -1 when the text is absent. The full message is printed on failure.
    EXPECT_NE(fakes.Messages.Last().Text.indexOf("Income tax rate: a Sole Trader pays income tax here"), -1)
        << fakes.Messages.Last().Text.toStdString();
}

// A company file chosen for an import that is then declined is not stored: the options stay
// as they were. The run keeps it for the next import, which stores it once it writes.
TEST_F(LedgrinLinks, ACompanyFileChosenForADeclinedImportIsStoredOnlyWhenAnImportWrites) {
    const QString books = CompanyFile();
    // An empty option makes the link ask for a company file.
    StartWithCompanyFile(QString());
    CompanyPage* page = Show<CompanyPage>(2, "General");
    ASSERT_NE(page, nullptr);
    const std::map<QString, QByteArray> options = SettingsFiles();
    // The dialog returns the file, but the confirmation that follows is declined.
    fakes.FileDialogs.ScriptPath(books);
    fakes.Messages.Script({MessageAnswer::No});
    ClickLink(*page);
    EXPECT_EQ(fakes.Messages.Last().Title, "Import from Ledgrin?");
    EXPECT_EQ(SettingsFiles(), options);
    EXPECT_EQ(CompanyFileOption(Store()), "");

    // Counted after the declined import, so any further dialog would show in the difference.
    const int dialogs = fakes.FileDialogs.Count();
    fakes.Messages.Script({MessageAnswer::Yes});
    ClickLink(*page);
    EXPECT_EQ(fakes.FileDialogs.Count(), dialogs) << "the file chosen before serves";
    ASSERT_EQ(page->QuestionNumber(), 2);
    EXPECT_EQ(CompanyFileOption(Store()), books);
}

TEST_F(LedgrinLinks, AGoneCompanyFileIsReportedAndNothingChanges) {
    const QString books = CompanyFile();
    StartWithCompanyFile(books);
    // The file is removed after start-up, so the stored option now names a missing file.
    QFile::remove(books);
    CompanyPage* page = Show<CompanyPage>(2, "General");
    ASSERT_NE(page, nullptr);
    ClickLink(*page);
    // The file is asked for again; cancelled, the package's message says why nothing came.
    EXPECT_EQ(fakes.FileDialogs.Count(), 1);
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Title, "Please open a Ledgrin company file.");
    EXPECT_EQ(page->QuestionNumber(), 1);
    EXPECT_FALSE(ReturnPictureShown());
}

TEST_F(LedgrinLinks, WithoutACompanyFileTheLinkAsksForItAndTheChoiceIsStored) {
    const QString books = CompanyFile();
    // Runs once with no stored path and once with a path to a file that does not exist. Both must
    // ask for the file.
    for (const QString& option : {QString(), Folder("nowhere.xml")}) {
        SCOPED_TRACE(option.toStdString());
        // Each pass begins a new run so the first pass's stored choice does not carry over.
        shell.reset();
        StartWithCompanyFile(option);
        EXPECT_TRUE(State().Env.LedgrinAvailable);
        InterviewPage* launch = Show<InterviewPage>(5, "Launch");
        ASSERT_NE(launch, nullptr);
        EXPECT_TRUE(launch->LedgrinImport()->isVisibleTo(launch));
        CompanyPage* page = Show<CompanyPage>(2, "General");
        ASSERT_NE(page, nullptr);

        // Cancelled: the package's own message, nothing stored or imported.
        fakes.FileDialogs.ScriptCancel();
        const int dialogs = fakes.FileDialogs.Count();
        const int messages = fakes.Messages.Count();
        ClickLink(*page);
        ASSERT_EQ(fakes.FileDialogs.Count(), dialogs + 1);
        EXPECT_EQ(fakes.FileDialogs.Last().Title, "Choose the company data file");
        EXPECT_EQ(fakes.FileDialogs.Last().Mode, FileDialogMode::Open);
        EXPECT_EQ(fakes.FileDialogs.Last().Filters.front().Patterns, QStringList{"*.xml"});
        ASSERT_EQ(fakes.Messages.Count(), messages + 1);
        EXPECT_EQ(fakes.Messages.Last().Title, "Please open a Ledgrin company file.");
        // The option still holds what the pass started with, empty or the missing path.
        EXPECT_EQ(CompanyFileOption(Store()), option);
        EXPECT_FALSE(ReturnPictureShown());

        // Chosen: stored in the options and imported; the next import does not ask again.
        fakes.FileDialogs.ScriptPath(books);
        fakes.Messages.Script({MessageAnswer::Yes});
        ClickLink(*page);
        EXPECT_EQ(CompanyFileOption(Store()), books);
        ASSERT_EQ(page->QuestionNumber(), 2);
        EXPECT_EQ(page->Text1()->text(), "Clearpath Advisory Group, Inc.");
        // The next import is declined. Only whether it asks for the file again is checked.
        fakes.Messages.Script({MessageAnswer::No});
        launch = Show<InterviewPage>(5, "Launch");
        ASSERT_NE(launch, nullptr);
        QTest::mouseClick(launch->LedgrinImport(), Qt::LeftButton);
        Settle();
        // One dialog for the cancelled click and one for the chosen file give `dialogs + 2`. The
        // launch page's import reuses the stored file and opens no third dialog.
        EXPECT_EQ(fakes.FileDialogs.Count(), dialogs + 2);
        EXPECT_EQ(fakes.Messages.Last().Title, "Import from Ledgrin?");
    }
}

}  // namespace
}  // namespace cindral::testing
