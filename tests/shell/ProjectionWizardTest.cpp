#include "CommandsFixture.h"

#include "import/ProjectionWizardDialog.h"
#include "import/Projections.h"
#include "platform/grid/SpreadsheetGrid.h"
#include "sheets/SheetPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace cindral::testing {
namespace {

// The sheets' projection wizard in the running program, over the shipped company file copied
// into the test's own folder and named in the test's own settings.
class SheetWizard : public CommandsFixture {
protected:
    void StartWithShippedBooks() {
        const QString copy = Folder(QStringLiteral("books/clearpath-advisory.xml"));
        QDir().mkpath(QFileInfo(copy).absolutePath());
        ASSERT_TRUE(QFile::copy(
            QString::fromUtf8(qgetenv("CINDRAL_SOURCE_DIR")) + "/data/ledgrin/clearpath-advisory.xml", copy));
        {
            const auto settings = Store().Open();
            settings->setValue(QStringLiteral("Options/CompanyFile"), copy);
        }
        Start();
        ASSERT_TRUE(State().Env.LedgrinAvailable);
    }
    // Plays `script` in the wizard as soon as it is shown (the sheet lets pending events run
    // before it opens the wizard, so the test looks until it is there); `shown` counts the
    // wizards seen.
    void WhenTheWizardShows(std::function<void(ProjectionWizardDialog&)> script) {
        watcher = std::make_unique<QTimer>();
        watcher->setInterval(5);
        QObject::connect(watcher.get(), &QTimer::timeout, [this, script = std::move(script)] {
            auto* wizard = qobject_cast<ProjectionWizardDialog*>(QApplication::activeModalWidget());
            if (wizard == nullptr) return;
            watcher->stop();
            ++shown;
            script(*wizard);
        });
        watcher->start();
    }
    void TearDown() override { watcher.reset(); }
    SheetPage* ShowExpenseSheet() {
        Main().SelectSectionTab(4);
        Settle();
        return qobject_cast<SheetPage*>(Main().Windows().Find(QStringLiteral("Expense")));
    }
    // January 2026, the last twelve months at 10 % a year, every item the wizard offers.
    static void FinishFromJanuary(ProjectionWizardDialog& w) {
        w.NextStep();
        w.MonthList()->setCurrentIndex(0);
        w.YearBox()->setText(QStringLiteral("2026"));
        for (int i = 0; i < 4; ++i) w.NextStep();
        w.FinishWizard();
    }

    int shown = 0;
    std::unique_ptr<QTimer> watcher;
};

TEST_F(SheetWizard, TheExpenseLinkProjectsTheHistoryAndTheRowsSurviveSaveAndReopen) {
    StartWithShippedBooks();
    SheetPage* page = ShowExpenseSheet();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->ImportLink()->isVisibleTo(page));
    EXPECT_EQ(shown, 0);  // a new plan has run its wizards

    WhenTheWizardShows(FinishFromJanuary);
    QTest::mouseClick(page->ImportLink(), Qt::LeftButton);
    Settle();
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(fakes.Messages.Count(), 0);
    EXPECT_EQ(Plan().Accounts.Rows[201].Name.Trimmed(), "Salaries and wages");
    const ExpenseCategory& salaries = Plan().Plan.ExpenseCategories[1];
    EXPECT_EQ(salaries.Amount[1], 79618);   // 72,380 grown by 10 %
    EXPECT_EQ(salaries.Amount[13], 87580);  // 79,618 grown by 10 %
    EXPECT_TRUE(page->Grid()->Text(0, 1).endsWith("Salaries and wages"));
    EXPECT_EQ(page->Grid()->Text(1, 1).remove(u','), "79618");
    EXPECT_EQ(page->Grid()->Text(13, 1).remove(u','), "87580");
    EXPECT_EQ(Plan().Plan.StartYear, 2026);
    EXPECT_EQ(Plan().Plan.StartMonth, 1);

    SaveAs(Doc(QStringLiteral("Clearpath")));
    const QString saved = CurrentFile();
    File().FileNew();
    EXPECT_TRUE(Plan().Plan.ExpenseCategories[1].Description.IsBlank());
    ASSERT_TRUE(File().OpenPlanFile(saved));
    Settle();
    EXPECT_EQ(Plan().Plan.ExpenseCategories[1].Description.Trimmed(), "Salaries and wages");
    EXPECT_EQ(Plan().Plan.ExpenseCategories[1].Amount[13], 87580);
    EXPECT_EQ(Plan().Accounts.Rows[201].SheetRow, 1);
    page = ShowExpenseSheet();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Grid()->Text(13, 1).remove(u','), "87580");
    EXPECT_EQ(shown, 1);
}

TEST_F(SheetWizard, APlanWhoseWizardNeverRanStartsItOnceOnTheSheetsFirstActivation) {
    StartWithShippedBooks();
    Plan().Plan.ExpenseWizardDone = 0;
    WhenTheWizardShows([this](ProjectionWizardDialog& w) {
        fakes.Messages.Script({MessageAnswer::Yes});
        w.reject();
    });
    ASSERT_NE(ShowExpenseSheet(), nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(fakes.Messages.Last().Text, "Are you sure you want to exit?");
    EXPECT_EQ(Plan().Plan.ExpenseWizardDone, 1);
    EXPECT_TRUE(Plan().Plan.ExpenseCategories[1].Description.IsBlank());

    Main().SelectSectionTab(3);
    Settle();
    WhenTheWizardShows([](ProjectionWizardDialog& w) { w.FinishWizard(); });
    // The sheet's activation would have run the wizard before the sheet is shown.
    ASSERT_NE(ShowExpenseSheet(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace cindral::testing
