/*
 * Opens the plan print loop's windows and binds the plan for export. Each show or publish call
 * builds a fresh dialog or BinderWindow on the main window and runs it through RunPrintPlan or
 * RunBinder, which can be replaced. The editor is fetched through editor_ at call time, and is
 * null when that function is unset. ExportTo and ExportBoundPlan share one path. ExportBoundPlan
 * calls the bind callback under a busy pointer, writes what it returns, and turns any failure into
 * a single warning.
 */
#include "binder/BinderSession.h"

#include "binder/AppBinding.h"
#include "binder/BinderWindow.h"
#include "binder/PlanBinder.h"
#include "binder/PlanExport.h"
#include "binder/PrintPlanDialog.h"
#include "model/FileReplacement.h"
#include "model/PlanFileHandle.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/MainFrame.h"
#include "platform/services/MessageService.h"

#include <QDir>

#include <memory>

namespace cindral {

BinderSession::BinderSession(const WindowContext& context, std::function<PlanEditorLink*()> editor, QObject* parent)
    : QObject(parent), context_(context), editor_(std::move(editor)) {
    setObjectName(QStringLiteral("BinderSession"));
}

PrintPlanChoice BinderSession::ShowPrintPlan() {
    // editor_ is called again for each window, so the dialog sees whichever editor is current when
    // it opens.
    PrintPlanDialog dialog(context_, editor_ ? editor_() : nullptr, *this, context_.Main.Widget());
    RunPrintPlan(dialog);
    return dialog.Choice();
}

void BinderSession::ShowBinder(bool publish) {
    BinderWindow binder(context_, editor_ ? editor_() : nullptr, pdf_, publish, context_.Main.Widget());
    RunBinder(binder);
}

bool BinderSession::PublishTo(const QString& path) {
    // The window is told its mode and path.
    BinderWindow binder(context_, editor_ ? editor_() : nullptr, pdf_, true, context_.Main.Widget());
    if (!path.isEmpty()) binder.SetPublishPath(path);
    RunBinder(binder);
    // Published() is read after RunBinder returns, so it reports how the window's own publish run
    // ended: false when the PDF could not be begun, built or written.
    return binder.Published();
}

bool BinderSession::ExportTo(const QString& path) {
    // Both are declared outside the lambda so they outlive its return and last until
    // ExportBoundPlan has written the file. The binder is built on a reference to *builders, which
    // is declared first and so is destroyed last.
    std::unique_ptr<AppObjectBuilders> builders;
    std::unique_ptr<PlanBinder> binder;
    return ExportBoundPlan(context_, path, [&]() -> std::optional<BoundPlan> {
        PlanEditorLink* editor = editor_ ? editor_() : nullptr;
        // The topic being edited is bound as it stands.
        if (editor != nullptr) editor->SaveCurrentRTF();
        builders = std::make_unique<AppObjectBuilders>(context_);
        binder = std::make_unique<PlanBinder>(PlanBindInputFor(context_, editor), *builders);
        // A build that returns false gives nullopt, which ExportBoundPlan treats as a cancelled
        // binding: it returns false and shows no message.
        if (!binder->BuildPlanDocument()) return std::nullopt;
        return BoundPlanOf(context_, *binder);
    });
}

bool ExportBoundPlan(const WindowContext& context, const QString& path,
                     const std::function<std::optional<BoundPlan>()>& bind) {
    QString failure;
    try {
        BusyPointer busy;
        const std::optional<BoundPlan> plan = bind();
        if (!plan) return false;
        SavePlanExport(context, *plan, path);
        return true;
    } catch (const RefusedTarget& refusal) {
        failure = QStringLiteral("The business plan could not be exported. %1").arg(QString::fromUtf8(refusal.what()));
    } catch (const FileWriteError& error) {
        // An export writes a file; it saves nothing.
        failure = QStringLiteral("The business plan could not be exported: the file \"%1\" could not be written (%2).")
                      .arg(QDir::toNativeSeparators(path), QString::fromStdString(error.Reason()));
    } catch (const std::exception& error) {
        failure = QStringLiteral("The business plan could not be exported to \"%1\". %2")
                      .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what()));
    }
    context.Svc.Messages.Show(failure, MessageIcon::Warning);
    return false;
}

}  // namespace cindral
