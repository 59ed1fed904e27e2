#pragma once

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "shell/ShellFixture.h"

#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "statements/ReportWindow.h"
#include "support/StatementFixtures.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include <vector>

namespace cindral::testing {

// The text of each line of a page header or footer, its left, centre and right parts
// joined by "|" where a line has more than one.
inline QStringList HeaderLinesOf(const PageHeaderText& text) {
    QStringList lines;
    for (const HeaderLine& line : text.Lines(1, QStringLiteral("Arial"), 10)) {
        QStringList parts;
        for (const auto& part : line.Parts) {
            QString joined;
            for (const HeaderRun& run : part) joined += run.Text;
            if (!joined.isEmpty()) parts << joined;
        }
        lines << parts.join(u'|');
    }
    return lines;
}

// What the printer was given as a page started.
struct PageSeen {
    QStringList Header;
    QStringList Footer;
    double FontSize = 0;
    PageOrientation Orientation = PageOrientation::Portrait;
    int MarginLeft = 0;
    int Copies = 0;
};

// The program started on the statement test plan, its printer the fake that records each
// page of the grid being watched.
class PrintingFixture : public ShellFixture {
protected:
    void SetUp() override {
        Start();
        const std::unique_ptr<PlanState> plan = MakeStatementPlanUs();
        shell->State().Plan().Plan = plan->Plan;
        shell->State().Plan().Accounts = plan->Accounts;
        shell->State().Engine.SetCountryCode("");
        fakes.Printing.OnPageStart([this](int) { RecordPage(); });
    }
    AppState& State() { return shell->State(); }
    PlanRecord& Plan() { return shell->State().Plan().Plan; }
    WindowContext Context() { return WindowContext{shell->State(), Main(), shell->Svc()}; }
    ReportWindow* Active() { return qobject_cast<ReportWindow*>(Main().Windows().ActiveWindow()); }
    ReportWindow* Open(const char* item) {
        Main().Menus().Item(QLatin1String(item))->trigger();
        Settle();
        watched = Active() != nullptr ? Active()->Grid() : nullptr;
        return Active();
    }
    void RecordPage() {
        if (watched == nullptr) return;
        PageSeen page;
        page.Header = HeaderLinesOf(watched->PrintOptions().Header);
        page.Footer = HeaderLinesOf(watched->PrintOptions().Footer);
        page.FontSize = watched->GridFont().pointSizeF();
        page.Orientation = fakes.Printing.Orientation();
        page.MarginLeft = watched->PrintOptions().MarginLeft;
        page.Copies = fakes.Printing.Copies();
        pages.push_back(page);
    }
    QStringList Footers() const {
        QStringList footers;
        for (const PageSeen& page : pages) footers << page.Footer.join(u'/');
        return footers;
    }
    int Count(const QString& call) const { return static_cast<int>(fakes.Printing.Calls().count(call)); }

    SpreadsheetGrid* watched = nullptr;
    std::vector<PageSeen> pages;
};

}  // namespace cindral::testing
