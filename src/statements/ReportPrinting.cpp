/*
 * PrtReport is the "Printing report..." dialog. Its constructor lays out the label and the Cancel
 * button and centres the dialog on the main window. The first showEvent queues PrintActiveReport
 * on a zero-delay timer. PrintActiveReport checks the printer and takes the active report window.
 * It then prints either the shown view or each view of the shared print range through PrintView,
 * which sets orientation, margins, copies, header and footer on the grid before each page. Cancel
 * only sets a flag that the view loop reads between pages. RunReportPrinting makes the dialog over
 * the main window and hands it to the runner.
 */
#include "statements/ReportPrinting.h"

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/UpdateLock.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrintService.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportPageSetup.h"
#include "statements/ReportWindow.h"
#include "statements/logic/PrintValues.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace cindral {

namespace {

// Design sizes in pixels of a standard display (15 twips a pixel).
constexpr int kWidth = 230;   // 3450 twips
constexpr int kHeight = 109;  // 1635 twips

// For a frame at (100, 50) sized 800x600 and the 230x109 dialog: x = 100 + 570/2 = 385 and y = 50
// + 491/2 = 295. Without a main window the dialog stays where it is.
void CentreOn(QWidget& dialog, const QWidget* main) {
    if (main == nullptr) return;
    const QRect frame = main->frameGeometry();
    dialog.move(frame.left() + (frame.width() - dialog.width()) / 2, frame.top() + (frame.height() - dialog.height()) / 2);
}

}  // namespace

PrtReport::PrtReport(const WindowContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), context_(context) {
    setObjectName(QStringLiteral("PrtReport"));
    setWindowTitle(context.State.Env.ProductName);
    setFixedSize(kWidth, kHeight);
    auto* label = new QLabel(QStringLiteral("Printing report..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont font = label->font();
    font.setPointSize(12);
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(56, 24, 137, 25);  // 840, 360, 2055 x 375 twips
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command1"));
    cancel_->setGeometry(72, 72, 89, 25);  // 1080, 1080, 1335 x 375 twips
    // The flag does not stop a page that is already printing; the loop reads it only before the
    // next view.
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelRequested_ = true; });
    CentreOn(*this, context.Main.Widget());
}

PrtReport::~PrtReport() = default;

void PrtReport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // started_ makes the print run happen once, even if the dialog is shown again.
    if (started_) return;
    started_ = true;
    // The zero-delay timer returns to the event loop first, so the dialog is painted before the
    // blocking print work starts.
    QTimer::singleShot(0, this, &PrtReport::PrintActiveReport);
}

void PrtReport::ShowPrinterError(const QString& text) {
    context_.Svc.Messages.Show(text, MessageIcon::Critical, context_.State.Env.ProductName);
}

void PrtReport::PrintActiveReport() {
    AppState& state = context_.State;
    MainFrame& main = context_.Main;
    PrintService& printer = context_.Svc.Printing;
    // However the run ends, the dialog closes and the printer is back in portrait.
    const ScopeGuard close([this, &printer] {
        printer.SetOrientation(PageOrientation::Portrait);
        accept();
        // Pending events are processed after accept so the closed dialog is handled before control
        // returns.
        QCoreApplication::processEvents();
    });
    if (const std::optional<QString> problem = PrinterProblem(printer)) {
        ShowPrinterError(*problem);
        return;
    }
    auto* window = qobject_cast<ReportWindow*>(main.Windows().ActiveWindow());
    // With no active report window nothing prints, and the guard still closes the dialog.
    if (window == nullptr) return;
    SpreadsheetGrid& grid = *window->Grid();

    bool failed = false;
    const int shownView = main.YearView();
    int pageNumber = state.Shared.StartPage;
    {
        const UpdateLock lock(*window);
        // This guard is declared after the lock, so it is destroyed first: grid redraw is turned
        // on before the window's update lock ends.
        const ScopeGuard redraw([&grid] { grid.SetRedraw(true); });
        QCoreApplication::processEvents();
        const int range = state.Shared.PrintRange;
        // A print range of 0, or a report without year views, prints only the view on screen.
        if (range == 0 || !window->Shown().HasYearViews) {
            failed = !PrintView(*window, shownView, pageNumber);
        } else {
            // The view the user had comes back whatever happens on the way.
            const ScopeGuard back([&] {
                main.PressYearButton(shownView);
                ApplyReportYearView(main, state, true, window);
            });
            // Page numbers advance one per view. From StartPage 5, three views print as 5, 6 and
            // 7; the counter then reaches 8 and is brought back to 7 below.
            for (const int view : ViewsOfPrintRange(range, shownView)) {
                QCoreApplication::processEvents();
                if (cancelRequested_) break;
                main.PressYearButton(view);
                ApplyReportYearView(main, state, true, window);
                if (!PrintView(*window, view, pageNumber)) {
                    failed = true;
                    break;
                }
                ++pageNumber;
            }
            // With a single view the counter stays at StartPage, so both paths leave it on the
            // last page printed. A failed view returns before it is used.
            --pageNumber;  // the last page printed; one is added below, as for a single view
        }
    }
    if (failed) {
        ShowPrinterError(QStringLiteral("The printer could not print the report. Please check its settings and try "
                                        "again. - 482"));
        return;
    }
    // In the example above StartPage becomes 8; a cancelled run leaves it unchanged.
    if (state.Shared.NumberPages && !cancelRequested_) state.Shared.StartPage = pageNumber + 1;
}

bool PrtReport::PrintView(ReportWindow& window, int view, int pageNumber) {
    AppState& state = context_.State;
    PrintService& printer = context_.Svc.Printing;
    SpreadsheetGrid& grid = *window.Grid();
    const ReportWindowId id = window.Id();

    // Orientation, quality, margin and copies are set again for every view, before the header and
    // footer are built.
    ApplyPrinterOrientation(state, printer);
    RaiseLandscapeQuality(printer);
    const int marginLeft = ReportLeftMargin(state, printer);
    printer.SetCopies(state.Shared.PrintCopies);

    ReportPageText text{CompanyLine(state), PrintHeading(window.Caption()), window.Subtitle().trimmed()};
    PageHeaderText footer;
    // The input summary gets the plan file's date line and a fixed page-number footer whatever
    // NumberPages says. In landscape, when the grid is long enough, it also gets a page break at
    // kInputDataPageBreakRow.
    if (id == ReportWindowId::RData) {
        text.DateLine = QString::fromStdString(PlanFileDateLine(state.Plan().CurrentPlanFile));
        if (printer.Orientation() == PageOrientation::Landscape && grid.RowCount() >= kInputDataPageBreakRow) {
            grid.SetRowPageBreak(kInputDataPageBreakRow, true);
        }
        footer = PageHeaderText::FromCodes(QString::fromUtf8(kGridPageNumberFooter.data(),
                                                             static_cast<qsizetype>(kGridPageNumberFooter.size())));
    } else if (state.Shared.NumberPages) {
        footer = ReportPageFooter(pageNumber);
    }
    grid.SetPrintOptions(ReportPrintOptions(marginLeft, ReportPageHeader(text), footer));

    std::optional<SmallSheetType> small;
    // View 4 is the Summary view. It and the beginning balance sheet keep their type size; any
    // other view printed in portrait is shrunk.
    if (id != ReportWindowId::BegBal && view != 4 && printer.Orientation() == PageOrientation::Portrait) {
        small.emplace(grid, PortraitFontSize(window.Shown().LargeNumbers));
    }
    // The optional guard lives until PrintGridJob returns and then restores the grid's font and
    // redraw.
    return PrintGridJob(grid, printer);
}

void RunReportPrinting(const WindowContext& context, const DialogRunner& run) {
    // The dialog lives on the stack only for the runner's call.
    PrtReport dialog(context, context.Main.Widget());
    run(dialog);
}

}  // namespace cindral
