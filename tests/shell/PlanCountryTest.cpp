// A plan records the country it was made for and opens under it on any desktop; a plan that
// records none opens under the run's country; a new plan takes the run's.
#include "CommandsFixture.h"

#include "charts/ChartWindow.h"
#include "model/PlanDefaults.h"
#include "model/PlanFileFormat.h"
#include "model/PlanModified.h"
#include "platform/forms/ScopeGuard.h"
#include "shell/Pictures.h"
#include "statements/ReportWindow.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QFile>
#include <QRegularExpression>

namespace cindral::testing {
namespace {

const QString kPound(QChar(0x00A3));

// The texts the program shows a plan's money in: the money tab's picture, the User Input
// Summary and the Cash Plan, and the Income Projection graph's value axis.
struct MoneyTexts {
    QString TabGlyph;
    QStringList Reports;
    QStringList Axis;
};

class PlanCountry : public CommandsFixture {
protected:
    // The texts of the open plan's money as the program shows them.
    MoneyTexts ShownMoneyTexts() {
        MainWindow& main = Main();
        MoneyTexts shown{SectionTabGlyph(main.TabImageSet(), 3, main.TabSign()), {}, {}};
        for (const char* name : {"RData", "RCash"}) {
            main.ShowReportWindow(QLatin1String(name));
            Settle();
            const auto* report = qobject_cast<ReportWindow*>(main.Windows().ActiveWindow());
            if (report == nullptr) continue;
            const ReportTable& table = report->Shown().Table;
            for (int row = 1; row <= table.RowCount(); ++row) {
                for (int col = 1; col <= table.ColumnCount(); ++col)
                    shown.Reports << QString::fromStdString(table.Text(col, row));
            }
        }
        main.Menus().Item(QStringLiteral("Chart_MSales"))->trigger();
        Settle();
        const auto* chart = qobject_cast<ChartWindow*>(main.Windows().ActiveWindow());
        const auto* view = chart == nullptr ? nullptr : qobject_cast<QChartView*>(chart->GraphView(0));
        if (view == nullptr) return shown;
        for (QAbstractAxis* axis : view->chart()->axes(Qt::Vertical)) {
            if (auto* values = qobject_cast<QCategoryAxis*>(axis)) shown.Axis << values->categoriesLabels();
        }
        return shown;
    }
    // Starts the program on a desktop of that territory whose options name no country, on a
    // new plan (no recent plan to start on).
    void StartIn(QLocale::Territory territory) { StartIn(QLocale(QLocale::English, territory)); }
    void StartIn(const QLocale& desktop) {
        Store().Open()->remove(QStringLiteral("Recent Files"));
        StartupOptions options = Options();
        options.Locale = desktop;
        Start(options);
    }
    // The small company of MakeSmallCompanyPlan, from April 2027.
    void MakeCompanyPlan() {
        PlanRecord& p = Plan().Plan;
        MakeSmallCompanyPlan(p);
        p.CompanyName = "Thames Joinery Ltd";
        p.StartMonth = 4;
        p.StartYear = 2027;
    }
    // The country byte of a plan file as written.
    static Byte RecordedByte(const QString& path) {
        const QByteArray bytes = Bytes(path);
        return DecodePlanFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
            .Plan->RecordedCountry;
    }
    // Writes the plan record as it stands, country byte included, as a plan file.
    void WritePlanFile(const QString& path, const PlanRecord& plan) {
        const std::string bytes = EncodePlanBlocks(Plan().Accounts, plan);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }
};

TEST_F(PlanCountry, AUkPlanOpensWithItsAnswersAndFiguresOnAUsDesktop) {
    StartIn(QLocale::UnitedKingdom);
    ASSERT_EQ(State().Engine.CountryCode(), "UK");
    MakeCompanyPlan();
    const std::vector<long long> made = ForecastFigures(State());
    // The UK reducing balance: 25 % and 20 % of what is left each year.
    ASSERT_EQ(made[0], Currency::FromWhole(1800).Raw());
    ASSERT_EQ(made[1], Currency::FromWhole(1680).Raw());
    ASSERT_EQ(made[2], Currency::FromWhole(1584).Raw());
    SaveAs(Doc("Thames"));
    EXPECT_EQ(RecordedByte(Doc("Thames.bp1")), CountryRecordByte("UK"));

    shell.reset();
    StartIn(QLocale::UnitedStates);
    ASSERT_EQ(State().Engine.CountryCode(), "");
    ASSERT_EQ(Main().TabImageSet(), 4);
    ASSERT_TRUE(File().OpenPlanFile(Doc("Thames.bp1")));
    EXPECT_EQ(State().Engine.CountryCode(), "UK");
    EXPECT_EQ(State().Env.CurrencySign, kPound);
    EXPECT_TRUE(State().Env.MainLexicon.endsWith(QLatin1String("en_GB"))) << State().Env.MainLexicon.toStdString();
    EXPECT_EQ(Main().TabImageSet(), 5);
    EXPECT_EQ(Plan().Plan.BusinessType, 0);
    EXPECT_EQ(Plan().Plan.ItemsPurchased[1].Category, 8);
    EXPECT_EQ(Plan().Plan.ItemsPurchased[2].Category, 6);
    EXPECT_EQ(ForecastFigures(State()), made);
    EXPECT_FALSE(IsPlanModified(Plan())) << "opening under the plan's country changed nothing in it";

    // A new plan is the desktop's again.
    ASSERT_TRUE(File().NewPlan());
    EXPECT_EQ(State().Engine.CountryCode(), "");
    EXPECT_EQ(State().Env.CurrencySign, "$");
    EXPECT_TRUE(State().Env.MainLexicon.endsWith(QLatin1String("en_US")));
    EXPECT_EQ(Main().TabImageSet(), 4);
    EXPECT_EQ(Plan().Plan.BusinessType, 7);
    EXPECT_EQ(Plan().Plan.RecordedCountry, CountryRecordByte(""));
}

TEST_F(PlanCountry, APlanThatRecordsNoCountryOpensUnderTheRunsAndRecordsItWhenSaved) {
    const struct {
        QLocale::Territory desktop;
        const char* country;
        int businessType;  // a type the UK list does not hold is kept within it
    } cases[] = {
        {QLocale::UnitedStates, "", 6},
        {QLocale::UnitedKingdom, "UK", 4},
        {QLocale::Canada, "CA", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QLocale::territoryToString(c.desktop).toStdString());
        StartIn(c.desktop);
        MakeCompanyPlan();
        PlanRecord older = Plan().Plan;
        older.RecordedCountry = kNoRecordedCountry;
        older.BusinessType = 6;
        const QString path = Doc(QStringLiteral("Older.bp1"));
        WritePlanFile(path, older);
        ASSERT_TRUE(File().OpenPlanFile(path));
        EXPECT_EQ(State().Engine.CountryCode(), c.country);
        EXPECT_EQ(Plan().Plan.BusinessType, c.businessType);
        EXPECT_EQ(Plan().Plan.RecordedCountry, kNoRecordedCountry);
        EXPECT_FALSE(IsPlanModified(Plan()));
        File().FileSave();
        EXPECT_EQ(RecordedByte(path), CountryRecordByte(c.country));
        shell.reset();
        QFile::remove(path);
    }
}

TEST_F(PlanCountry, APlanOpenedAfterAnotherCountrysPlanFollowsItsOwn) {
    StartIn(QLocale::UnitedStates);
    MakeCompanyPlan();
    SaveAs(Doc("Shop"));
    ASSERT_EQ(RecordedByte(Doc("Shop.bp1")), CountryRecordByte(""));
    PlanRecord uk = Plan().Plan;
    uk.RecordedCountry = CountryRecordByte("UK");
    WritePlanFile(Doc("Thames.bp1"), uk);

    ASSERT_TRUE(File().OpenPlanFile(Doc("Thames.bp1")));
    ASSERT_EQ(State().Engine.CountryCode(), "UK");
    ASSERT_EQ(State().Env.CurrencySign, kPound);
    ASSERT_TRUE(File().OpenPlanFile(Doc("Shop.bp1")));
    EXPECT_EQ(State().Engine.CountryCode(), "");
    EXPECT_EQ(State().Env.CurrencySign, "$");
    EXPECT_EQ(Main().TabImageSet(), 4);
    EXPECT_FALSE(IsPlanModified(Plan()));
}

// A plan shows its country's currency sign everywhere, whatever the desktop's regional
// settings (the run's locale and the default one).
TEST_F(PlanCountry, EveryMoneyTextShowsThePlansSignOnAnyDesktop) {
    const QLocale before;
    const ScopeGuard restore([&before] { QLocale::setDefault(before); });
    StartIn(QLocale::UnitedStates);
    MakeCompanyPlan();
    Plan().Plan.BusinessType = 1;
    Plan().Plan.OwnerDistribution = Currency::FromWhole(4000);
    Plan().Plan.CreditLineLimit = Currency::FromWhole(25000);
    PlanRecord uk = Plan().Plan;
    uk.RecordedCountry = CountryRecordByte("UK");
    WritePlanFile(Doc("Thames.bp1"), uk);
    SaveAs(Doc("Shop"));
    shell.reset();

    const QLocale desktops[] = {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
                                QLocale(QLocale::English, QLocale::UnitedKingdom),
                                QLocale(QLocale::English, QLocale::UnitedStates)};
    const struct {
        const char* file;
        QString sign;
    } plans[] = {{"Shop.bp1", QStringLiteral("$")}, {"Thames.bp1", kPound}};
    static const QRegularExpression anySign(QStringLiteral("[$\u00a3\u20ac\u00a4]"));
    for (const QLocale& desktop : desktops) {
        QLocale::setDefault(desktop);
        for (const auto& plan : plans) {
            SCOPED_TRACE(desktop.name().toStdString() + " " + plan.file);
            StartIn(desktop);
            ASSERT_TRUE(File().OpenPlanFile(Doc(QLatin1String(plan.file))));
            Settle();
            const MoneyTexts shown = ShownMoneyTexts();
            EXPECT_EQ(shown.TabGlyph, plan.sign);
            EXPECT_TRUE(shown.Reports.contains(plan.sign + QStringLiteral("25,000")));
            EXPECT_TRUE(shown.Reports.contains(plan.sign + QStringLiteral("4,000")));
            ASSERT_GE(shown.Axis.size(), 2);
            for (const QString& label : shown.Axis) {
                EXPECT_TRUE(label.startsWith(plan.sign) || label.startsWith(u'-' + plan.sign)) << label.toStdString();
            }
            for (const QString& text : shown.Reports.filter(anySign)) {
                EXPECT_FALSE(QString(text).remove(plan.sign).contains(anySign)) << text.toStdString();
            }
            shell.reset();
        }
    }
}

}  // namespace
}  // namespace cindral::testing
