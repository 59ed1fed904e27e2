/*
 * Builds the simple child windows the registry creates by name: PlaceholderWindow shows a large
 * bold heading on the palette's Base colour, with an optional Next button. ReportPlaceholder adds
 * the report and chart behaviour. When it is activated it shows the main frame's report frame,
 * turns off buttons for BegBal and RData, and rewrites its heading for the main frame's year view;
 * Unload undoes those steps. RegisterPlaceholderWindows reads two tables and registers one factory
 * per name, and the registry may call a factory at any later time.
 */
#include "shell/PlaceholderWindows.h"

#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/help/HelpIds.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cindral {

PlaceholderWindow::PlaceholderWindow(const QString& name, const QString& formTag, const QString& title,
                                     bool hasNextButton, int helpContextId)
    : ChildWindow(name, formTag) {
    SetHelpContextId(helpContextId);
    setAutoFillBackground(true);
    QPalette page = palette();
    // The page takes the Base colour as its window colour, and setAutoFillBackground above makes
    // Qt paint it.
    page.setColor(QPalette::Window, page.color(QPalette::Base));
    setPalette(page);
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(title, this);
    QFont font = heading_->font();
    // The heading is 1.6 times the default point size, so a 10 pt font becomes 16 pt.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    heading_->setFont(font);
    layout->addWidget(heading_);
    layout->addStretch(1);
    // Without a Next button, next_ stays null and NextButton returns nullptr.
    if (hasNextButton) {
        next_ = new QPushButton(QStringLiteral("&Next >"), this);
        next_->setObjectName(QStringLiteral("NextButton"));
        layout->addWidget(next_, 0, Qt::AlignRight);
    }
}

QAbstractButton* PlaceholderWindow::NextButton() { return next_; }

ReportPlaceholder::ReportPlaceholder(const QString& name, const QString& formTag, const QString& title,
                                     MainFrame& main, WindowState& window)
    : PlaceholderWindow(name, formTag, title, false, 0), main_(main), window_(window) {
    Heading()->setObjectName(QStringLiteral("SSPanel1"));
    // The heading starts with six blanks and ends with " (Year 1)"; later calls pass this text to
    // CaptionForYearView with the main frame's year view.
    Heading()->setText(QStringLiteral("      ") + title + QStringLiteral(" (Year 1)"));
}

// Only these two report names turn the year buttons off while shown.
bool ReportPlaceholder::WithoutYearViews() const {
    return Name() == QLatin1String("BegBal") || Name() == QLatin1String("RData");
}

void ReportPlaceholder::ApplyReportYearView(bool redraw) {
    (void)redraw;
    Heading()->setText(CaptionForYearView(Heading()->text(), main_.YearView()));
}

void ReportPlaceholder::SelectChartView() {
    Heading()->setText(CaptionForYearView(Heading()->text(), main_.YearView()));
}

// The report frame is shown before the buttons are turned off. For BegBal all four report buttons,
// 0 to 3, are turned off.
void ReportPlaceholder::Activated() {
    ShowReportFrame(main_);
    if (WithoutYearViews()) main_.SetYearButtonsEnabled(false);
    if (Name() == QLatin1String("BegBal")) {
        for (int button = 0; button < 4; ++button) main_.SetReportButtonEnabled(button, false);
    }
    Heading()->setText(CaptionForYearView(Heading()->text(), main_.YearView()));
}

// Mirrors Activated: the buttons are turned back on before the report frame is hidden with the
// window state.
void ReportPlaceholder::Unload() {
    if (WithoutYearViews()) main_.SetYearButtonsEnabled(true);
    if (Name() == QLatin1String("BegBal")) {
        for (int button = 0; button < 4; ++button) main_.SetReportButtonEnabled(button, true);
    }
    HideReportFrame(main_, window_);
}

void RegisterPlaceholderWindows(WindowRegistry& registry, MainFrame& main, WindowState& window) {
    struct Placeholder {
        const char* name;
        // This is a reference into `none` or a FormTags value, so `none` must live as long as the
        // table is read.
        const QString& tag;
        const char* title;
        bool next;
        int help;
    };
    // An empty tag for the windows that have no form tag.
    const QString none;
    const Placeholder windows[] = {
        {"Intro", none, "Welcome", true, help::kWelcome},
        {"General", none, "Company", true, 0},
        {"Sales", FormTags::Sheet, "Income Projection", true, help::kIncomeSheet},
        {"Expense", FormTags::Sheet, "Expense Projection", true, help::kExpenseSheet},
        {"Launch", none, "Start-up and Operations", true, 0},
        {"BPIntro", none, "Business Plan", true, 0},
        {"BPLAN", FormTags::Plan, "Business Plan", false, 0},
        {"ResDoc", FormTags::Browser, "Resources", false, 0},
    };
    for (const Placeholder& w : windows) {
        const QString name = QLatin1String(w.name);
        // The tag is copied into a QString here, so the factory keeps its own value rather than a
        // reference to `none`, which ends with this function.
        const QString tag = w.tag;
        const QString title = QLatin1String(w.title);
        const bool next = w.next;
        const int help = w.help;
        // The lambda captures everything by value, so it can run after this function returns.
        registry.Register(name, [=] { return std::make_unique<PlaceholderWindow>(name, tag, title, next, help); });
    }
    const std::pair<const char*, const char*> reports[] = {
        {"BegBal", "Beginning Balance Sheet"}, {"RIncome", "Profit & Loss"}, {"RSales", "Projection"},
        {"RCash", "Cash Plan"}, {"RBal", "Balance Sheet"}, {"RRatio", "Ratio Analysis"},
        {"RData", "User Input Summary"},
    };
    const std::pair<const char*, const char*> charts[] = {
        {"ChtLine1", "Projection"}, {"ChtBrk1", "Break-even"}, {"ChtPL", "Profit & Loss"},
        {"ChtBar1", "Financial Position"}, {"ChtPie1", "By Category"},
    };
    // One generic lambda serves both pair arrays; only the form tag differs between them.
    const auto addReports = [&](const auto& list, const QString& tag) {
        for (const auto& [rawName, rawTitle] : list) {
            const QString name = QLatin1String(rawName);
            const QString title = QLatin1String(rawTitle);
            // Names and strings are copied, while main and window are captured by reference, so
            // both must outlive every use of these factories.
            registry.Register(name, [name, tag, title, &main, &window] {
                return std::make_unique<ReportPlaceholder>(name, tag, title, main, window);
            });
        }
    };
    addReports(reports, FormTags::Report);
    addReports(charts, FormTags::Chart);
}

}  // namespace cindral
