/*
 * Shows a read-only review of the plan and prints it. Each time the dialog is shown, Inputs
 * gathers the plan name, the date line, the outline, a topic-text test, the plan data and the
 * currency sign; plan::BuildReview turns them into formatted runs, which BuildReview writes into
 * the pane. Print Review asks for a print file, then draws the pane's pages one by one through the
 * PrintService.
 */
#include "plan/tools/PlanReviewDialog.h"

#include "model/FileNames.h"
#include "plan/tools/DialogPlacement.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/richtext/RichTextPane.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrintService.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

namespace cindral {

PlanReviewDialog::PlanReviewDialog(AppState& state, ReviewSources sources, PrintService& printing,
                                   MessageService& messages, FileDialogService& fileDialogs, QWidget* mainWindow)
    : QDialog(mainWindow),
      state_(state),
      sources_(std::move(sources)),
      printing_(printing),
      messages_(messages),
      fileDialogs_(fileDialogs),
      print_(new QPushButton(QStringLiteral("&Print Review"), this)),
      close_(new QPushButton(QStringLiteral("&Close"), this)) {
    setObjectName(PlanReviewDialog::kWindowName);
    setWindowTitle(QStringLiteral("Review Plan"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(632, 392);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Picture1"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(8, 8, 617, 345);
    text_ = new RichTextPane(frame);
    text_->setObjectName(QStringLiteral("TXTextControl1"));
    // The pane fills the frame inside its border.
    text_->setGeometry(frame->contentsRect());
    text_->SetReadOnly(true);
    text_->SetScrollBarMode(ScrollBarMode::Vertical);
    print_->setObjectName(QStringLiteral("Command1"));
    close_->setObjectName(QStringLiteral("Command3"));
    print_->setGeometry(456, 360, 81, 25);
    close_->setGeometry(544, 360, 81, 25);
    close_->setDefault(true);
    PlaceOnMainWindow(*this, mainWindow);
    connect(print_, &QPushButton::clicked, this, [this] { PrintReview(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

void PlanReviewDialog::showEvent(QShowEvent* event) {
    // The review is rebuilt on every show, so the date, outline and topic texts are current each
    // time the dialog opens.
    QDialog::showEvent(event);
    BuildReview();
}

plan::ReviewInputs PlanReviewDialog::Inputs() const {
    plan::ReviewInputs inputs;
    const std::string product = state_.Env.ProductName.toStdString();
    const QString caption = sources_.MainCaption ? sources_.MainCaption() : QString();
    // Whether a plan file is open, the main window's caption and the product name decide the name
    // shown.
    inputs.PlanName = plan::ReviewPlanName(!state_.Plan().CurrentPlanFile.empty(), caption.toStdString(), product);
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    inputs.DateLine = (locale.toString(now.date(), QLocale::LongFormat) + QStringLiteral(" - ") +
                       locale.toString(now.time(), QLocale::ShortFormat))
                          .toStdString();
    if (sources_.Outline) inputs.Sections = sources_.Outline();
    const QString folder = state_.Env.TempFolder;
    // A topic has text when its topic file exists in the temp folder; the folder is joined to the
    // file name directly, so it must end in a separator.
    inputs.TopicHasText = [folder](const std::string& key) {
        return QFileInfo::exists(folder + QString::fromStdString(TopicFileName(key)));
    };
    // This is a pointer into the app state, so the inputs must not outlive it.
    inputs.Plan = &state_.Plan().Plan;
    inputs.CurrencySign = state_.Env.CurrencySign.toStdString();
    return inputs;
}

void PlanReviewDialog::BuildReview() {
    RichTextDocument& document = text_->Document();
    document.SetText(QString());
    // Read after the text is cleared, this is the document's default size, used for runs whose
    // FontSize is 0 or below.
    const double initialSize = document.FontSize();
    for (const plan::ReviewRun& run : plan::BuildReview(Inputs())) {
        // Each run's format is set before its text goes in at the selection.
        document.SetLeftIndent(run.LeftIndent);
        document.SetBold(run.Bold);
        document.SetTextColor(run.DarkRed ? QColor(128, 0, 0) : QColor(0, 0, 0));
        document.SetFontSize(run.FontSize > 0 ? run.FontSize : initialSize);
        document.ReplaceSelection(QString::fromStdString(run.Text));
    }
    // The caret and scroll go back to the top, so the review opens at its start.
    document.SetSelectionStart(0);
    text_->SetVerticalScroll(0);
}

bool PlanReviewDialog::PrintReview() {
    // A cancelled or failed choice of print file returns false with no further message from this
    // method.
    if (!ChoosePrintFile(state_, fileDialogs_, printing_, messages_, QStringLiteral("Plan Review"))) return false;
    QPainter painter;
    const RichTextDocument& document = text_->Document();
    const int pages = document.PageCount();
    bool printed = printing_.BeginDocument(painter);
    for (int page = 1; printed && page <= pages; ++page) {
        // Each page after the first needs a new page; if that fails, the job is aborted and the
        // failure is reported below.
        if (page > 1 && !printing_.NewPage()) {
            printing_.AbortDocument(painter);
            printed = false;
            break;
        }
        document.DrawPage(painter, page);
    }
    // A failure at the end also counts as a failed print.
    if (printed) printed = printing_.EndDocument(painter);
    if (!printed) {
        messages_.Show(PrintJobFailureText(printing_, QStringLiteral("review")), MessageIcon::Warning,
                       state_.Env.ProductName);
    }
    return printed;
}

}  // namespace cindral
