#include "interview/shell/InterviewWindows.h"

#include "interview/company/General.h"
#include "interview/index/Jumper.h"
#include "interview/launch/Launch.h"
#include "interview/shell/Intro.h"
#include "pages/ShellPageHost.h"
#include "platform/forms/WindowRegistry.h"

namespace cindral {

namespace {

template <class Page>
WindowRegistry::Factory PageFactory(const WindowContext& context) {
    return [context]() -> std::unique_ptr<ChildWindow> {
        auto* host = new ShellPageHost(context);
        auto page = std::make_unique<Page>(*host);
        host->setParent(page.get());
        return page;
    };
}

}  // namespace

void RegisterInterviewWindows(WindowRegistry& registry, const WindowContext& context) {
    registry.Register(QStringLiteral("Intro"), PageFactory<Intro>(context));
    registry.Register(QStringLiteral("General"), PageFactory<General>(context));
    registry.Register(QStringLiteral("Launch"), PageFactory<Launch>(context));
    registry.Register(QStringLiteral("Jumper"), [context]() -> std::unique_ptr<ChildWindow> {
        return std::make_unique<Jumper>(context);
    });
}

}  // namespace cindral
