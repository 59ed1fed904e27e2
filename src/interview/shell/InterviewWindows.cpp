/*
 * Registers factories that build the interview windows on demand, each factory holding its own
 * copy of the window context.
 */
#include "interview/shell/InterviewWindows.h"

#include "interview/company/CompanyPage.h"
#include "interview/index/QuestionIndexWindow.h"
#include "interview/launch/InterviewPage.h"
#include "interview/shell/WelcomePage.h"
#include "pages/ShellPageHost.h"
#include "platform/forms/WindowRegistry.h"

namespace cindral {

namespace {

template <class Page>
WindowRegistry::Factory PageFactory(const WindowContext& context) {
    return [context]() -> std::unique_ptr<ChildWindow> {
        // The host starts without a parent, the page is built around it, and the host then becomes
        // the page's child, so deleting the page deletes the host too.
        auto* host = new ShellPageHost(context);
        auto page = std::make_unique<Page>(*host);
        host->setParent(page.get());
        return page;
    };
}

}  // namespace

void RegisterInterviewWindows(WindowRegistry& registry, const WindowContext& context) {
    registry.Register(WelcomePage::kWindowName, PageFactory<WelcomePage>(context));
    registry.Register(CompanyPage::kWindowName, PageFactory<CompanyPage>(context));
    registry.Register(InterviewPage::kWindowName, PageFactory<InterviewPage>(context));
    // The question index needs no host and takes the context directly.
    registry.Register(QuestionIndexWindow::kWindowName, [context]() -> std::unique_ptr<ChildWindow> {
        return std::make_unique<QuestionIndexWindow>(context);
    });
}

}  // namespace cindral
