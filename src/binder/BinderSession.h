#pragma once

#include "binder/PdfOutput.h"
#include "binder/PlanPrinting.h"
#include "binder/PrintPlanChoice.h"
#include "platform/forms/DialogRunner.h"
#include "platform/forms/WindowContext.h"

#include <QObject>

#include <functional>
#include <optional>

namespace cindral {

class PlanEditorLink;

// The plan print loop's two windows and the PDF output of a run: the print-selection dialog,
// then the binder (previewing, or publishing when the dialog's Publish asked for it). Lives as
// long as the main window it is a child of.
class BinderSession final : public QObject {
    Q_OBJECT

public:
    BinderSession(const WindowContext& context, std::function<PlanEditorLink*()> editor, QObject* parent);

    PdfDriver& Pdf() { return pdf_; }

    // How the print-selection dialog and the binder window are shown (tests answer them).
    DialogRunner RunPrintPlan = ExecDialog();
    DialogRunner RunBinder = ExecDialog();
    // The plan review, shown by "Review Plan..." (the button is disabled while it is unset).
    std::function<void()> ShowReview;

    // The print-selection dialog: what the user chose in it.
    PrintPlanChoice ShowPrintPlan();
    // The binder, previewing the plan, or publishing it when the print-selection dialog's
    // Publish was chosen.
    void ShowBinder(bool publish = false);
    // Binds the plan as the print selection stands and publishes it to the path given (the
    // plan's own ".pdf" when empty), as the Publish button does; false when no PDF was written.
    bool PublishTo(const QString& path = QString());
    // Binds the plan as the print selection stands and writes what Export writes to the path
    // given; false, with the reason told to the user, when it was not written.
    bool ExportTo(const QString& path);

private:
    WindowContext context_;
    std::function<PlanEditorLink*()> editor_;
    PdfDriver pdf_;
};

// Export: writes the plan that bind binds (nothing when its binding was cancelled) to path as
// rich text. False, with the reason told to the user, when it was not written.
bool ExportBoundPlan(const WindowContext& context, const QString& path,
                     const std::function<std::optional<BoundPlan>()>& bind);

}  // namespace cindral
