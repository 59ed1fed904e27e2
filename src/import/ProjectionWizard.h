#pragma once

#include "import/HistoryAssembly.h"
#include "import/HistoryImport.h"
#include "platform/forms/DialogRunner.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace cindral {

struct AppState;
class Clock;
class ImportLinks;
class MessageService;

// The sheets' projection wizard: what a sheet's import link, and its first activation in a
// plan whose wizard was never run, start. It stores the sheet's grid, shows the wizard over
// the sheet and, after Finish, rewrites the sheet's 20 category rows (from the chosen history,
// projected over the 36 months with the growth percent) and reloads the grid.
//
// The history comes through a session with the accounting package, opened for each fetch and
// closed at once (the sessions of `links`, which report a package that cannot be reached);
// while no company file is available no session is tried and the history rows stored with the
// plan are offered. What the fetches read stays for the rest of the run.
class ProjectionWizard {
public:
    ProjectionWizard(AppState& state, MessageService& messages, const Clock& clock, HelpOpener help,
                     std::shared_ptr<ImportLinks> links);
    ~ProjectionWizard();

    // Runs the wizard for one sheet. `storeGrid` writes the sheet's grid into the plan before
    // the wizard opens; `reloadGrid` refills it after Finish.
    void Run(HistorySide side, QWidget* parent, const std::function<void()>& storeGrid,
             const std::function<void()>& reloadGrid);

    // How the wizard is shown: modally by default; tests drive it instead.
    DialogRunner RunDialog = ExecDialog();

    const HistoryLists& Lists() const { return lists_; }

private:
    void FetchHistory(HistorySide side, int startMonth);
    // Finish's rows into the plan; the result tells whether an amount was held at a limit, and
    // is empty (the plan unchanged) when the rows could not be built.
    std::optional<bool> Apply(HistorySide side);

    AppState& state_;
    MessageService& messages_;
    const Clock& clock_;
    HelpOpener help_;
    std::shared_ptr<ImportLinks> links_;
    HistoryLists lists_;
    int projectionMethod_ = 0;
};

}  // namespace cindral
