#pragma once

#include "ShellFixture.h"

#include "engine/CashPlan.h"
#include "engine/MonthSums.h"
#include "model/PlanState.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainMenus.h"
#include "shell/FileCommands.h"
#include "shell/MenuCommands.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include <string>
#include <vector>

namespace cindral::testing {

// The depreciation of each year and the ending cash of every month of the open plan, as the
// run's country reckons them.
inline std::vector<long long> ForecastFigures(const AppState& state) {
    const EngineContext context = MakeEngineContext(state.Plan(), state.Engine);
    std::vector<long long> figures;
    for (int year = 0; year < 3; ++year) {
        figures.push_back(DepreciationForMonths(context, year * 12 + 1, year * 12 + 12).Raw());
    }
    const CashPlan cash = ComputeCashPlan(context);
    for (int month = 1; month <= 36; ++month) figures.push_back(cash.Lines.EndingCash[month].Raw());
    return figures;
}

// A small limited company (type 0, "Limited Company" in the UK, tax 19 %): 5,000 of sales and
// 1,500 of rent a month, 10,000 invested, shop fittings (category 8, "Fixtures, Fittings &
// Equipment" in the UK) for 6,000 and a lathe (category 6, "Plant & Machinery") for 3,000
// bought at the start.
inline void MakeSmallCompanyPlan(PlanRecord& p) {
    p.BusinessType = 0;
    p.TaxRate = Currency::FromDouble(0.19);
    p.CashInvestment = Currency::FromWhole(10000);
    p.SalesCategories[1].UnitPrice = Currency::FromWhole(1);
    p.ExpenseCategories[1].Description = "Rent";
    for (int month = 1; month <= 36; ++month) {
        p.SalesCategories[1].Amount[month] = 5000;
        p.ExpenseCategories[1].Amount[month] = 1500;
    }
    const auto asset = [&p](int line, const char* name, long long cost, Byte category) {
        p.ItemsPurchased[line].Description = name;
        p.ItemsPurchased[line].Cost = Currency::FromWhole(cost);
        p.ItemsPurchased[line].Category = category;
    };
    asset(1, "Shop fittings", 6000, 8);
    asset(2, "Lathe", 3000, 6);
}

// A running program with helpers for the menu commands: plans saved under names in the test's
// documents folder, the File menu's recent items and the stored list, a file's bytes.
class CommandsFixture : public ShellFixture {
protected:
    FileCommands& File() { return shell->File(); }
    MenuCommands& Commands() { return shell->Commands(); }
    PlanState& Plan() { return shell->State().Plan(); }
    AppState& State() { return shell->State(); }
    QString Doc(const QString& name) const { return Folder(QStringLiteral("Documents")) + u'/' + name; }
    QString CurrentFile() { return QString::fromStdString(Plan().CurrentPlanFile); }
    std::string Company() { return Plan().Plan.CompanyName.Trimmed(); }

    // File > Save As under a path, as the user types it.
    void SaveAs(const QString& path) {
        fakes.FileDialogs.ScriptPath(path);
        File().FileSaveAs();
    }
    // An answer the user typed: the plan has unsaved changes.
    void Change(const char* company = "Changed Company") { Plan().Plan.CompanyName = company; }

    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The recent-files items shown, in order.
    QStringList RecentCaptions() {
        QStringList captions;
        for (int i = 1; i <= 5; ++i) {
            const QAction* item = Main().Menus().Item(QStringLiteral("File_Recent%1").arg(i));
            if (item->isVisible()) captions << item->text();
        }
        return captions;
    }
    // The stored list, "RecentFile1" to "RecentFile4" (empty values left out).
    QStringList StoredRecent() {
        QStringList values;
        const auto settings = Store().Open();
        for (int i = 1; i <= 4; ++i) {
            const QString value = settings->value(QStringLiteral("Recent Files/RecentFile%1").arg(i)).toString();
            if (!value.isEmpty()) values << value;
        }
        return values;
    }
    bool Enabled(const char* item) { return Main().Menus().Item(QLatin1String(item))->isEnabled(); }
    bool MenuEnabled(const char* menu) { return Main().Menus().Menu(QLatin1String(menu))->menuAction()->isEnabled(); }
};

}  // namespace cindral::testing
