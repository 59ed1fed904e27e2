/*
 * Runs the projection wizard for a sales or expense sheet and writes its result into the plan. Run
 * marks the wizard done, stores the grid and shows the dialog. The dialog receives a callback that
 * fetches history through an ImportLinks session into lists_. After Finish, Run calls Apply, which
 * builds the category rows in copies and stores them only when building succeeded. lists_ and
 * projectionMethod_ are members shared by the dialog, the fetch and Apply, so history fetched in
 * one run stays available to the next.
 */
#include "import/ProjectionWizard.h"

#include "import/ImportLinks.h"
#include "import/ProjectionWizardDialog.h"
#include "import/Projections.h"
#include "import/WizardRules.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/services/MessageService.h"

#include <QCoreApplication>

#include <exception>
#include <optional>

namespace cindral {

ProjectionWizard::ProjectionWizard(AppState& state, MessageService& messages, const Clock& clock, HelpOpener help,
                                   std::shared_ptr<ImportLinks> links)
    : state_(state), messages_(messages), clock_(clock), help_(std::move(help)), links_(std::move(links)) {}

ProjectionWizard::~ProjectionWizard() = default;

void ProjectionWizard::FetchHistory(HistorySide side, int startMonth) {
    // No session is tried when the package is unavailable or no links object was given.
    if (!state_.Env.LedgrinAvailable || !links_) return;
    links_->WithSession([this, side, startMonth](LedgrinSession& session) {
        std::string failure;
        AccountRowTable& rows = state_.Plan().Accounts;
        const bool done = side == HistorySide::Income
                              ? ImportIncomeHistory(session, startMonth, lists_, rows, failure)
                              : ImportExpenseHistory(session, startMonth, lists_, rows, failure);
        // On success the session's country is adopted by the links. The lambda's result is handed
        // back to WithSession.
        if (done) {
            links_->AdoptSessionCountry();
            return true;
        }
        // A failure text from the import is shown as a warning. Without one, the session's error
        // state is reported through the links under "history".
        if (!failure.empty()) {
            messages_.Show(QString::fromStdString(failure), MessageIcon::Warning, state_.Env.ProductName, true);
        } else {
            links_->ReportFailure(session.Errors(), "history");
        }
        return false;
    });
}

void ProjectionWizard::Run(HistorySide side, QWidget* parent, const std::function<void()>& storeGrid,
                           const std::function<void()>& reloadGrid) {
    QCoreApplication::processEvents();
    PlanRecord& plan = state_.Plan().Plan;
    {
        const BusyPointer busy;
        (side == HistorySide::Income ? plan.SalesWizardDone : plan.ExpenseWizardDone) = 1;
    }
    // projectionMethod_ is reset to kManualBasis on every run before it goes into the dialog's
    // setup. Apply later builds with whatever value it holds after the dialog closes.
    projectionMethod_ = kManualBasis;
    if (storeGrid) storeGrid();
    bool hasEntries = false;
    // Rows are numbered from 1 to kWizardRows, and any non-blank description on the chosen side
    // means the sheet has entries.
    for (int r = 1; r <= kWizardRows; ++r) {
        const bool blank = side == HistorySide::Income ? plan.SalesCategories[r].Description.IsBlank()
                                                       : plan.ExpenseCategories[r].Description.IsBlank();
        hasEntries = hasEntries || !blank;
    }

    {
        ProjectionWizardDialog wizard(
            WizardSetup{side, hasEntries, plan, state_.Plan().Accounts, state_.Session.FunctionPercent,
                        projectionMethod_, messages_, clock_, help_,
                        [this, side](int startMonth) { FetchHistory(side, startMonth); }},
            parent);
        // The dialog lives in its own scope, so it is destroyed before the plan is rewritten. A
        // cancelled wizard leaves only the done flag and the stored grid changed.
        RunDialog(wizard);
        if (!wizard.Finished()) return;
    }
    const std::optional<bool> held = Apply(side);
    // An empty result means the rows could not be built and a warning was already shown, so the
    // grid is not reloaded.
    if (!held) return;
    if (reloadGrid) reloadGrid();
    if (*held) {
        messages_.Show(QStringLiteral("Some projected amounts lay beyond the sheet's limit of 99,999,999 and were "
                                      "held at that limit. Please check the sheet."),
                       MessageIcon::Information, state_.Env.ProductName);
    }
    // Only the first sales category's material cost triggers this message, and it is shown after
    // the grid has been reloaded.
    if (side == HistorySide::Income && !plan.SalesCategories[1].MaterialCost.IsZero()) {
        messages_.Show(QString::fromStdString(MaterialCostMessage(plan.SalesCategories[1].MaterialCost)),
                       MessageIcon::Information, state_.Env.ProductName);
    }
}

std::optional<bool> ProjectionWizard::Apply(HistorySide side) {
    PlanState& planState = state_.Plan();
    bool held = false;
    // The rows are built in copies and stored only when every one of them was built.
    auto plan = std::make_unique<PlanRecord>(planState.Plan);
    auto accounts = std::make_unique<AccountRowTable>(planState.Accounts);
    try {
        const BusyPointer busy;
        held = BuildWizardRows(*plan, *accounts, side, projectionMethod_, state_.Session.FunctionPercent,
                               lists_.ImportedCostRatio);
    } catch (const std::exception& error) {
        messages_.Show(QStringLiteral("The projection could not be made (%1). The sheet was not changed.")
                           .arg(QString::fromUtf8(error.what())),
                       MessageIcon::Warning, state_.Env.ProductName, true);
        return std::nullopt;
    }
    // Only the chosen side's category rows are copied back, and the rest of the copied plan is
    // discarded. The whole account table, however, is replaced.
    for (int r = 1; r <= kWizardRows; ++r) {
        if (side == HistorySide::Income) {
            planState.Plan.SalesCategories[r] = plan->SalesCategories[r];
        } else {
            planState.Plan.ExpenseCategories[r] = plan->ExpenseCategories[r];
        }
    }
    planState.Accounts = *accounts;
    // The plan is marked changed only when rows were actually stored.
    planState.PlanChanged = true;
    return held;
}

}  // namespace cindral
