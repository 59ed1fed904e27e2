#include "plan/PlanWindows.h"

#include "model/PlanRecord.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cindral {

namespace {

// The plan tab's introduction until its own page is built: a heading and "&Next >", which
// turns the introduction off and leads to the editor.
class PlanIntroStandIn final : public ChildWindow {
public:
    explicit PlanIntroStandIn(const WindowContext& context) : ChildWindow(QStringLiteral("BPIntro"), QString()) {
        auto* layout = new QVBoxLayout(this);
        auto* heading = new QLabel(QStringLiteral("Business Plan"), this);
        QFont font = heading->font();
        font.setPointSizeF(font.pointSizeF() * 1.6);
        font.setBold(true);
        heading->setFont(font);
        layout->addWidget(heading);
        layout->addStretch(1);
        next_ = new QPushButton(QStringLiteral("&Next >"), this);
        next_->setObjectName(QStringLiteral("NextButton"));
        layout->addWidget(next_, 0, Qt::AlignRight);
        AppState& state = context.State;
        MainFrame& main = context.Main;
        connect(next_, &QPushButton::clicked, this, [&state, &main] {
            state.Plan().Plan.PlanOptions[50] = Currency();
            main.SelectSectionTab(6);
        });
    }
    QAbstractButton* NextButton() override { return next_; }

private:
    QPushButton* next_ = nullptr;
};

}  // namespace

void RegisterPlanWindows(WindowRegistry& registry, const WindowContext& context, PlanEditorSources sources) {
    registry.Register(QStringLiteral("BPLAN"),
                      [context, sources] { return std::make_unique<PlanEditor>(context, sources); });
    registry.Register(QStringLiteral("BPIntro"), [context] { return std::make_unique<PlanIntroStandIn>(context); });
}

}  // namespace cindral
