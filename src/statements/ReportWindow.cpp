#include "statements/ReportWindow.h"

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/forms/WindowTitlePanel.h"
#include "platform/forms/WindowUtilities.h"
#include "statements/ReportGrid.h"
#include "statements/logic/ReportDesigns.h"
#include "statements/logic/ReportYearView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace cindral {

namespace {

// Design sizes in pixels of a standard display (15 twips a pixel).
constexpr int kTitleHeight = 26;  // 390 twips
constexpr int kIconSize = 16;

// The report icon of the title panel: a small ruled sheet.
QPixmap ReportIcon() {
    QPixmap icon(kIconSize, kIconSize);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 11, 13);
    p.setPen(QColor(0, 88, 78));
    for (int y = 4; y <= 12; y += 2) p.drawLine(4, y, 11, y);
    p.drawLine(7, 3, 7, 13);
    return icon;
}

}  // namespace

QString ReportWindowName(ReportWindowId id) {
    const std::string_view name = ReportWindowInfoOf(id).Name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

ReportWindow::ReportWindow(ReportWindowId id, const WindowContext& context, QWidget* parent)
    : ChildWindow(ReportWindowName(id), FormTags::Report, parent),
      id_(id),
      state_(context.State),
      main_(context.Main),
      report_(MakeReportDesign(id)) {
    SetHelpContextId(report_.HelpContextId);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const WindowTitlePanel panel = MakeWindowTitlePanel(this, state_, ReportIcon(), kTitleHeight, 0);
    titlePanel_ = panel.Panel;
    title_ = panel.Title;
    QHBoxLayout* row = panel.Row;
    period_ = new QLabel(titlePanel_);
    period_->setObjectName(QStringLiteral("Period"));
    period_->setTextFormat(Qt::PlainText);
    row->addWidget(period_);
    close_ = new QToolButton(titlePanel_);
    close_->setObjectName(QStringLiteral("Command1"));
    close_->setText(QStringLiteral("x"));
    close_->setToolTip(QStringLiteral("Close"));
    close_->setFixedSize(23, 21);  // 345 x 315 twips
    close_->setVisible(false);
    connect(close_, &QToolButton::clicked, this, &ReportWindow::Close);
    row->addWidget(close_);
    layout->addWidget(titlePanel_);

    grid_ = new SpreadsheetGrid(this);
    grid_->setObjectName(QStringLiteral("RPT"));
    // A statement on white: only its rules are drawn.
    grid_->SetGridLinesVisible(false);
    grid_->SetBackgroundColor(Qt::white);
    // Long labels in the narrow columns of the input summary run on over the empty cells.
    grid_->SetTextOverflow(id == ReportWindowId::RData);
    layout->addWidget(grid_, 1);
    connect(grid_, &SpreadsheetGrid::rightClicked, this, [this](int, int, QPoint globalPos) {
        if (QMenu* view = main_.Menus().Menu(QStringLiteral("Menu_View"))) view->popup(globalPos);
    });
    // Esc closes the window wherever the focus is inside it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &ReportWindow::Close);
    connect(grid_, &SpreadsheetGrid::keyDown, this, [this](GridKeyDown& key) {
        if (key.Key != Qt::Key_Escape) return;
        key.Handled = true;
        Close();
    });

    state_.Window.BestFitOrientation = ReportWindowInfoOf(id).BestFitOrientation;
    FillReportGrid(*grid_, report_);
    UpdateTitle();
}

ReportWindow::~ReportWindow() = default;

QWidget* ReportWindow::TitlePanel() const {
    return titlePanel_;
}

QString ReportWindow::Caption() const {
    return QString::fromStdString(report_.Title);
}

QString ReportWindow::ShownTitle() const {
    return title_->text();
}

QString ReportWindow::Subtitle() const {
    return FormatDateRange(report_.YearView, report_.StartMonth, report_.StartYear, !report_.HasYearViews);
}

void ReportWindow::ShowReport(Report report) {
    report_ = std::move(report);
    SetHelpContextId(report_.HelpContextId);
    FillReportGrid(*grid_, report_);
    UpdateTitle();
}

void ReportWindow::ApplyYearView(int yearView, bool redraw) {
    cindral::ApplyYearView(report_, yearView);
    {
        const bool wasRedraw = grid_->Redraw();
        if (redraw) grid_->SetRedraw(false);
        ApplyTableView(*grid_, report_.Table);
        if (redraw) grid_->SetRedraw(wasRedraw);
    }
    UpdateTitle();
    if (grid_->isVisible()) grid_->setFocus(Qt::OtherFocusReason);
}

void ReportWindow::UpdateTitle() {
    title_->setText(QString::fromStdString(TitleAsShown(report_.Title)));
    period_->setText(report_.StartYear > 0 ? Subtitle() : QString());
}

void ReportWindow::Activated() {
    MainMenus& menus = main_.Menus();
    menus.SetMenuVisible(QStringLiteral("Menu_View"), true);
    menus.SetMenuVisible(QStringLiteral("Menu_View2"), false);
    menus.SetMenuVisible(QStringLiteral("Menu_View3"), false);
    // A statement without year views: the year buttons (and the View menu's year items and the
    // print range choices that follow them) are off while it is active.
    const bool yearViews = report_.HasYearViews;
    if (!yearViews) main_.SetYearButtonsEnabled(false);
    main_.SetYearToolbarVisible(true);
    main_.SetTabStripVisible(false);
    main_.EnsureViewButton();
    main_.UpdateMenuPrint();
    // The input summary shows no report buttons; the beginning balance sheet only "Print..."
    // and "Close" enabled.
    if (id_ != ReportWindowId::RData) main_.SetReportButtonsVisible(true);
    if (id_ == ReportWindowId::BegBal) {
        for (int button = 0; button < 4; ++button) main_.SetReportButtonEnabled(button, false);
    }
    if (grid_->isVisible()) grid_->setFocus(Qt::OtherFocusReason);
}

void ReportWindow::Unload() {
    MainMenus& menus = main_.Menus();
    menus.SetMenuVisible(QStringLiteral("Menu_View"), false);
    menus.SetMenuVisible(QStringLiteral("Menu_View3"), false);
    menus.SetMenuVisible(QStringLiteral("Menu_View2"), true);
    main_.SetYearToolbarVisible(false);
    if (!report_.HasYearViews) main_.SetYearButtonsEnabled(true);
    // Closed by the program for another report, chart or page: the tabs stay hidden.
    if (state_.Window.ReportUnloadedByProgram) {
        state_.Window.ReportUnloadedByProgram = false;
    } else {
        main_.SetTabStripVisible(true);
    }
    main_.SetReportButtonsVisible(false);
    if (id_ == ReportWindowId::BegBal) {
        for (int button = 0; button < 4; ++button) main_.SetReportButtonEnabled(button, true);
    }
}

void ReportWindow::showEvent(QShowEvent* event) {
    ChildWindow::showEvent(event);
    if (grid_->isVisible() && !grid_->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
}

void ReportWindow::Close() {
    main_.Windows().Unload(this);
}

}  // namespace cindral
