#include "binder/BinderSession.h"

#include "binder/AppBinding.h"
#include "binder/BinderWindow.h"
#include "binder/PlanBinder.h"
#include "binder/PlanExport.h"
#include "binder/PrintPlanDialog.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/services/MessageService.h"

#include <QDir>

namespace cindral {

BinderSession::BinderSession(const WindowContext& context, std::function<PlanEditorLink*()> editor, QObject* parent)
    : QObject(parent), context_(context), editor_(std::move(editor)) {
    setObjectName(QStringLiteral("BinderSession"));
}

PrintPlanChoice BinderSession::ShowPrintPlan() {
    PrintPlanDialog dialog(context_, editor_ ? editor_() : nullptr, *this, context_.Main.Widget());
    RunPrintPlan(dialog);
    if (dialog.Choice() == PrintPlanChoice::Publish) publishMode_ = true;
    return dialog.Choice();
}

void BinderSession::ShowBinder() {
    BinderWindow binder(context_, editor_ ? editor_() : nullptr, pdf_, publishMode_, context_.Main.Widget());
    if (!publishPath_.isEmpty()) binder.SetPublishPath(publishPath_);
    RunBinder(binder);
    publishMode_ = false;
}

bool BinderSession::PublishTo(const QString& path) {
    publishPath_ = path;
    publishMode_ = true;
    BinderWindow binder(context_, editor_ ? editor_() : nullptr, pdf_, true, context_.Main.Widget());
    if (!path.isEmpty()) binder.SetPublishPath(path);
    RunBinder(binder);
    publishMode_ = false;
    publishPath_.clear();
    return binder.Published();
}

bool BinderSession::ExportTo(const QString& path) {
    if (const QString refusal = OutputRefusal(context_.State, path); !refusal.isEmpty()) {
        context_.Svc.Messages.Show(QStringLiteral("The business plan could not be exported. %1").arg(refusal),
                                   MessageIcon::Warning);
        return false;
    }
    try {
        AppObjectBuilders builders(context_);
        PlanBinder binder(PlanBindInputFor(context_, editor_ ? editor_() : nullptr), builders);
        if (!binder.BuildPlanDocument()) return false;
        SavePlanExport(context_, BoundPlanOf(context_, binder), path);
        return true;
    } catch (const std::exception& error) {
        context_.Svc.Messages.Show(QStringLiteral("The business plan could not be exported to \"%1\". %2")
                                       .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what())),
                                   MessageIcon::Warning);
        return false;
    }
}

}  // namespace cindral
