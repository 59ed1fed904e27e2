#include "shell/LedgrinLinks.h"

#include "import/ImportLinks.h"
#include "interview/company/CompanyPage.h"
#include "interview/launch/InterviewPage.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "shell/SettingsStore.h"

#include <memory>

namespace cindral {

QString CompanyFileOption(const SettingsStore& store) {
    const auto settings = store.Open();
    settings->beginGroup(SettingsStore::kOptionsSection);
    const QString path = settings->value(QStringLiteral("CompanyFile")).toString().trimmed();
    settings->endGroup();
    return path;
}

std::shared_ptr<ImportLinks> MakeImportLinks(const WindowContext& context, ProcessorFactory factory,
                                             std::function<void()> sessionOpened) {
    auto links =
        std::make_shared<ImportLinks>(context.State, context.Svc.Messages, context.Svc.Today, std::move(factory));
    links->SessionOpened = std::move(sessionOpened);
    return links;
}

void ConnectImportLinks(WindowRegistry& registry, std::shared_ptr<ImportLinks> links) {
    QObject::connect(&registry, &WindowRegistry::WindowLoaded, &registry, [links](ChildWindow* window) {
        if (auto* company = qobject_cast<CompanyPage*>(window)) {
            company->SetImportCommand([links] { return links->ImportCompanyInformation(); });
        } else if (auto* interview = qobject_cast<InterviewPage*>(window)) {
            interview->SetImportCommand([links] { return links->ImportAccountInformation(); });
        }
    });
}

}  // namespace cindral
