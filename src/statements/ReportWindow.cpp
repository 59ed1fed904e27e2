/*
 * Builds the window that shows one statement: a title panel with a period label above a
 * spreadsheet grid, both drawn from the Report the window holds by value. Both constructors and
 * ShowReport fill the grid from report_ and then call UpdateTitle, so the grid, help topic, title
 * and period label follow the report held. ApplyYearView changes only the view of the report
 * already held and re-applies its table view to the grid. The grid gets the focus on activation,
 * on show and after a year view, but only while it is visible.
 */
#include "statements/ReportWindow.h"

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowUtilities.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportGrid.h"
#include "statements/logic/ReportDesigns.h"
#include "statements/logic/ReportYearView.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace cindral {

namespace {

// Design sizes in pixels of a standard display (15 twips a pixel).
constexpr int kTitleHeight = 26;  // 390 twips
// The drawing in ReportIcon is laid out for this 16-pixel square.
constexpr int kIconSize = 16;

// The report icon of the title panel: a small ruled sheet.
QPixmap ReportIcon() {
    // The pixmap starts transparent, so only the sheet's outline and rules are painted; the frame
    // at (2, 1), 11 by 13, fits inside the square.
    QPixmap icon(kIconSize, kIconSize);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 11, 13);
    p.setPen(QColor(0, 88, 78));
    // Five rules at y 4, 6, 8, 10 and 12, crossed by one vertical line at x 7.
    for (int y = 4; y <= 12; y += 2) p.drawLine(4, y, 11, y);
    p.drawLine(7, 3, 7, 13);
    return icon;
}

}  // namespace

QString ReportWindowName(ReportWindowId id) {
    const std::string_view name = ReportWindowInfoOf(id).Name;
    // A string_view need not end in a null, so its size is passed along with its data.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Delegates with the design-state report, so both constructors share one setup.
ReportWindow::ReportWindow(ReportWindowId id, const WindowContext& context, QWidget* parent)
    : ReportWindow(id, context, MakeReportDesign(id), parent) {}

ReportWindow::ReportWindow(ReportWindowId id, const WindowContext& context, Report report, QWidget* parent)
    : ReportFrameWindow(ReportWindowName(id), FormTags::Report, context,
                        TitlePanelDesign{ReportIcon(), kTitleHeight, 0, QSize(23, 21)}, parent),  // 345 x 315 twips
      id_(id),
      report_(std::move(report)) {
    SetHelpContextId(report_.HelpContextId);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The period label belongs to the title panel's title row; UpdateTitle sets its text.
    period_ = new QLabel(TitlePanel());
    period_->setObjectName(QStringLiteral("Period"));
    period_->setTextFormat(Qt::PlainText);
    AddToTitleRow(period_);
    layout->addWidget(TitlePanel());

    grid_ = new SpreadsheetGrid(this);
    grid_->setObjectName(QStringLiteral("RPT"));
    // A statement on white: only its rules are drawn.
    grid_->SetGridLinesVisible(false);
    grid_->SetBackgroundColor(Qt::white);
    // Long labels in the narrow columns of the input summary run on over the empty cells.
    grid_->SetTextOverflow(id == ReportWindowId::RData);
    layout->addWidget(grid_, 1);
    // The clicked row and column are ignored; only the screen position places the menu.
    connect(grid_, &SpreadsheetGrid::rightClicked, this,
            [this](int, int, QPoint globalPos) { PopUpViewMenu(globalPos); });
    // The grid takes Esc before the window's shortcut sees it.
    connect(grid_, &SpreadsheetGrid::keyDown, this, [this](GridKeyDown& key) {
        // Any other key is left unhandled, so the grid processes it as usual.
        if (key.Key != Qt::Key_Escape) return;
        key.Handled = true;
        Close();
    });

    // The grid is filled before the title is set, and both come from the same report.
    FillReportGrid(*grid_, report_);
    UpdateTitle();
}

ReportWindow::~ReportWindow() = default;

QString ReportWindow::Caption() const {
    return QString::fromStdString(report_.Title);
}

QString ReportWindow::Subtitle() const {
    return FormatDateRange(report_.YearView, report_.StartMonth, report_.StartYear, !report_.HasYearViews);
}

int ReportWindow::BestFitOrientation() const {
    return report_.HasYearViews ? BestFitOrientationFor(report_.YearView) : ReportWindowInfoOf(id_).BestFitOrientation;
}

void ReportWindow::ShowReport(Report report) {
    // The report is replaced first, so the help topic, grid and title that follow all read the new
    // one.
    report_ = std::move(report);
    SetHelpContextId(report_.HelpContextId);
    FillReportGrid(*grid_, report_);
    UpdateTitle();
}

void ReportWindow::ApplyYearView(int yearView, bool redraw) {
    // The call is qualified because the member of the same name would otherwise hide the free
    // function.
    cindral::ApplyYearView(report_, yearView);
    {
        // The earlier redraw state is restored rather than switched on, so a caller that had
        // already held painting back keeps it held back; with redraw false the state is never
        // touched.
        const bool wasRedraw = grid_->Redraw();
        if (redraw) grid_->SetRedraw(false);
        ApplyTableView(*grid_, report_.Table);
        if (redraw) grid_->SetRedraw(wasRedraw);
    }
    UpdateTitle();
    // A window that is never shown, such as the plan document's, gets no focus call.
    if (grid_->isVisible()) grid_->setFocus(Qt::OtherFocusReason);
}

void ReportWindow::ShowPressedYearView() {
    ApplyReportYearView(main_, true, *this);
}

void ReportWindow::UpdateTitle() {
    SetShownTitle(QString::fromStdString(TitleAsShown(report_.Title)));
    // With no start year (0 or less) the period label is cleared instead of showing a date range.
    period_->setText(report_.StartYear > 0 ? Subtitle() : QString());
}

void ReportWindow::Activated() {
    ReportFrameWindow::Activated();
    if (grid_->isVisible()) grid_->setFocus(Qt::OtherFocusReason);
}

void ReportWindow::showEvent(QShowEvent* event) {
    ReportFrameWindow::showEvent(event);
    // No focus call is made when the grid already has the focus.
    if (grid_->isVisible() && !grid_->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
}

}  // namespace cindral
