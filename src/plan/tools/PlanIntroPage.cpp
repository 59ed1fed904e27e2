#include "plan/tools/PlanIntroPage.h"

#include "model/PlanModified.h"
#include "model/PlanState.h"
#include "platform/help/HelpIds.h"

#include <QPushButton>
#include <QTimer>

namespace cindral {

namespace {

constexpr int kPlanIntroTextHostSlot = 6;

}  // namespace

PlanIntroPage::PlanIntroPage(PageHost& host, QWidget* parent)
    : PageShell(
          host,
          PageShellOptions{PlanIntroPage::kWindowName, QStringLiteral(" Business Plan"), ExplanationStyle::Welcome,
                           PageMenus::Welcome, false, false, false, help::kPlanIntroduction, kPlanIntroTextHostSlot},
          parent) {
    NextButton()->setDefault(false);
    PrevButton()->setDefault(false);
    connect(NextButton(), &QPushButton::clicked, this, [this] { Next(); });
    connect(PrevButton(), &QPushButton::clicked, this, [this] { Previous(); });
    // A missing or unreadable text shows its message in the pane; the page works on.
    LoadGuidance(QStringLiteral("BPINTRO.WTF"));
    LayoutHost();
}

void PlanIntroPage::Next() {
    SetPlanTabOpensIntroduction(Host().Plan(), false);
    // The section switch closes this page: it runs once the click is over.
    QTimer::singleShot(0, this, [this] { Host().SelectSection(SectionTab::Plan); });
}

void PlanIntroPage::Previous() {
    QTimer::singleShot(0, this, [this] { Host().SelectSection(SectionTab::Launch); });
}

}  // namespace cindral
