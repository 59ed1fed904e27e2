/*
 * Connects the import commands to a company data file. The file is resolved each time a processor
 * is made: first the path stored in the settings, then a file chosen earlier in this run, and
 * otherwise a file dialog. A CompanyFileChoice shared between the factory and
 * StoreCompanyFileChoice carries a new choice until a caller persists it. ConnectImportLinks hands
 * the same ImportLinks to every company and interview page as it loads.
 */
#include "shell/LedgrinLinks.h"

#include "import/ImportLinks.h"
#include "import/LocalProcessor.h"
#include "interview/company/CompanyPage.h"
#include "interview/launch/InterviewPage.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/services/FileDialogService.h"
#include "shell/SettingsStore.h"

#include <QFileInfo>

#include <memory>

namespace cindral {

// Reads the same setting that StoreCompanyFileChoice writes under the section-prefixed key.
// Surrounding spaces are trimmed.
QString CompanyFileOption(const SettingsStore& store) {
    const auto settings = store.Open();
    settings->beginGroup(SettingsStore::kOptionsSection);
    const QString path = settings->value(QStringLiteral("CompanyFile")).toString().trimmed();
    settings->endGroup();
    return path;
}

ProcessorFactory CompanyFileProcessors(const SettingsStore& store, FileDialogService& dialogs, QString folder,
                                       std::shared_ptr<CompanyFileChoice> choice) {
    // The store and the dialog service are captured by reference, so they must outlive the
    // factory. The choice is shared, so the pending path survives across calls.
    return [&store, &dialogs, folder = std::move(folder), choice]() -> std::unique_ptr<IRequestProcessor> {
        QString path = CompanyFileOption(store);
        // The pending choice is used only when the stored path is empty or no longer a file.
        if ((path.isEmpty() || !QFileInfo(path).isFile()) && QFileInfo(choice->Pending).isFile())
            path = choice->Pending;
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            FileDialogRequest request;
            request.Mode = FileDialogMode::Open;
            request.Title = QStringLiteral("Choose the company data file");
            // When a named file is missing, the dialog opens in that file's folder instead of the
            // default one.
            request.InitialFolder = path.isEmpty() ? folder : QFileInfo(path).absolutePath();
            request.Filters = {{QStringLiteral("XML Files (*.xml)"), {QStringLiteral("*.xml")}},
                               {QStringLiteral("All Files (*.*)"), {QStringLiteral("*.*")}}};
            request.FileMustExist = true;
            request.PathMustExist = true;
            const FileDialogResult chosen = dialogs.Run(request);
            // On cancel, the path stays as it was (empty or missing) and Pending is left
            // unchanged.
            if (chosen.Accepted) {
                path = chosen.Path;
                choice->Pending = path;
            }
        }
        // Builds a one-off local factory for the resolved path and calls it at once for a single
        // processor.
        return LocalProcessorFactory(path.toStdString())();
    };
}

void StoreCompanyFileChoice(const SettingsStore& store, CompanyFileChoice& choice) {
    // Pending is cleared after writing, so a second call writes nothing.
    if (choice.Pending.isEmpty()) return;
    const auto settings = store.Open();
    settings->setValue(SettingsStore::kOptionsSection + QStringLiteral("/CompanyFile"), choice.Pending);
    choice.Pending.clear();
}

std::shared_ptr<ImportLinks> MakeImportLinks(const WindowContext& context, ProcessorFactory factory,
                                             std::function<void()> sessionOpened,
                                             std::function<void(const std::string&)> adoptCountry) {
    auto links =
        std::make_shared<ImportLinks>(context.State, context.Svc.Messages, context.Svc.Today, std::move(factory));
    links->SessionOpened = std::move(sessionOpened);
    links->AdoptCountry = std::move(adoptCountry);
    return links;
}

void ConnectImportLinks(WindowRegistry& registry, std::shared_ptr<ImportLinks> links) {
    // The registry is both sender and context, so the connection ends with the registry. The
    // captured shared pointer keeps the links alive for as long as the connection lasts.
    QObject::connect(&registry, &WindowRegistry::WindowLoaded, &registry, [links](ChildWindow* window) {
        // Every window that is neither page type is ignored. A page that is loaded again gets a
        // fresh command.
        if (auto* company = qobject_cast<CompanyPage*>(window)) {
            company->SetImportCommand([links] { return links->ImportCompanyInformation(); });
        } else if (auto* interview = qobject_cast<InterviewPage*>(window)) {
            interview->SetImportCommand([links] { return links->ImportAccountInformation(); });
        }
    });
}

}  // namespace cindral
