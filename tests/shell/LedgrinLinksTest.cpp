#include "CommandsFixture.h"

#include "interview/company/CompanyPage.h"
#include "interview/launch/InterviewPage.h"
#include "model/PlanDefaults.h"
#include "model/PlanModified.h"
#include "shell/LedgrinLinks.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace cindral::testing {
namespace {

// The company file shipped with the program, copied into the test's own folder.
class LedgrinLinks : public CommandsFixture {
protected:
    QString CompanyFile() {
        const QString copy = Folder(QStringLiteral("books/clearpath-advisory.xml"));
        QDir().mkpath(QFileInfo(copy).absolutePath());
        QFile::copy(QString::fromUtf8(qgetenv("CINDRAL_SOURCE_DIR")) + "/data/ledgrin/clearpath-advisory.xml", copy);
        return copy;
    }
    void StartWithCompanyFile(const QString& path) {
        {
            const auto settings = Store().Open();
            settings->setValue(QStringLiteral("Options/CompanyFile"), path);
        }
        Start();
    }
    template <class Page>
    Page* Show(int tab, const char* name) {
        Main().SelectSectionTab(tab);
        Settle();
        return qobject_cast<Page*>(Main().Windows().Find(QLatin1String(name)));
    }
    static void ClickLink(QuestionPage& page) {
        QLabel* link = page.LedgrinImport();
        EXPECT_TRUE(link->isVisibleTo(&page));
        QTest::mouseClick(link, Qt::LeftButton);
        Settle();
    }
    bool ReturnPictureShown() { return !Main().LedgrinReturnPicture()->isHidden(); }
    // A company file of the package's UK edition.
    QString UkBooks() {
        const QString books = Folder(QStringLiteral("books/uk.xml"));
        QDir().mkpath(Folder(QStringLiteral("books")));
        QFile file(books);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "<CompanyFile asOf=\"2025-12-31\" versions=\"2.0 UK2.0\"><Company><CompanyName>Tea &amp; Cake Ltd"
            "</CompanyName></Company></CompanyFile>");
        return books;
    }
    // The company page's import of the UK books, confirmed.
    CompanyPage* ImportUkCompany() {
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

    fakes.Messages.Script({MessageAnswer::No});
    ClickLink(*page);
    EXPECT_EQ(page->QuestionNumber(), 1);
    EXPECT_TRUE(Plan().Plan.CompanyName.IsBlank());

    fakes.Messages.Script({MessageAnswer::Yes});
    ClickLink(*page);
    EXPECT_EQ(fakes.Messages.Last().Title, "Import from Ledgrin?");
    ASSERT_EQ(page->QuestionNumber(), 2);
    EXPECT_EQ(page->Text1()->text(), "Clearpath Advisory Group, Inc.");
    EXPECT_EQ(Plan().TitlePageInfo,
              "Renee Caldwell, President\r\n900 Commerce Street, Suite 1210\r\nLakeport IL 60000\r\n(555) 017-8820\r\n"
              "rcaldwell@clearpathadvisory.example");
    EXPECT_TRUE(ReturnPictureShown());
    EXPECT_EQ(Main().LedgrinReturnPicture()->toolTip(), "Return to Ledgrin");
    EXPECT_EQ(State().Env.LedgrinProductName, "Ledgrin Pro 2025");

    // Back Up proposes the company file's folder and name.
    SaveAs(Doc("Clearpath"));
    fakes.FileDialogs.ScriptPath(QString());
    File().FileBackup();
    EXPECT_EQ(fakes.FileDialogs.Last().InitialFolder, Folder("books"));
    EXPECT_EQ(fakes.FileDialogs.Last().FileName, "clearpath-advisory.bpb");
}

TEST_F(LedgrinLinks, TheInterviewLinkImportsTheBalancesAndShowsPageTwo) {
    StartWithCompanyFile(CompanyFile());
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
    EXPECT_EQ(Plan().Accounts.Rows[1].Name.Trimmed(), "Operating checking");
    EXPECT_TRUE(ReturnPictureShown());
}

TEST_F(LedgrinLinks, AUkCompanyFileSetsTheCountryForTheRestOfTheRun) {
    StartWithCompanyFile(UkBooks());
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
    EXPECT_EQ(State().Env.CurrencySign, QString(QChar(0x00A3)));
    EXPECT_EQ(Store().Open()->value(QStringLiteral("Options/Country")).toString(), "UK");
    // The open plan now answers from the UK lists and records it; the tabs show the pound.
    EXPECT_EQ(Plan().Plan.SpareFlag1, CountryRecordByte("UK"));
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
    EXPECT_EQ(ForecastFigures(State()), made);
    EXPECT_FALSE(IsPlanModified(Plan())) << "the country changed nothing in the plan read";
}

TEST_F(LedgrinLinks, AGoneCompanyFileIsReportedAndNothingChanges) {
    const QString books = CompanyFile();
    StartWithCompanyFile(books);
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
    for (const QString& option : {QString(), Folder("nowhere.xml")}) {
        SCOPED_TRACE(option.toStdString());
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
        EXPECT_EQ(CompanyFileOption(Store()), option);
        EXPECT_FALSE(ReturnPictureShown());

        // Chosen: stored in the options and imported; the next import does not ask again.
        fakes.FileDialogs.ScriptPath(books);
        fakes.Messages.Script({MessageAnswer::Yes});
        ClickLink(*page);
        EXPECT_EQ(CompanyFileOption(Store()), books);
        ASSERT_EQ(page->QuestionNumber(), 2);
        EXPECT_EQ(page->Text1()->text(), "Clearpath Advisory Group, Inc.");
        fakes.Messages.Script({MessageAnswer::No});
        launch = Show<InterviewPage>(5, "Launch");
        ASSERT_NE(launch, nullptr);
        QTest::mouseClick(launch->LedgrinImport(), Qt::LeftButton);
        Settle();
        EXPECT_EQ(fakes.FileDialogs.Count(), dialogs + 2);
        EXPECT_EQ(fakes.Messages.Last().Title, "Import from Ledgrin?");
    }
}

}  // namespace
}  // namespace cindral::testing
