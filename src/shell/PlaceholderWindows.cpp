#include "shell/PlaceholderWindows.h"

#include "platform/forms/WindowRegistry.h"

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
    page.setColor(QPalette::Window, page.color(QPalette::Base));
    setPalette(page);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);
    layout->addStretch(1);
    if (hasNextButton) {
        next_ = new QPushButton(QStringLiteral("&Next >"), this);
        next_->setObjectName(QStringLiteral("NextButton"));
        layout->addWidget(next_, 0, Qt::AlignRight);
    }
}

QAbstractButton* PlaceholderWindow::NextButton() { return next_; }

void RegisterPlaceholderWindows(WindowRegistry& registry) {
    struct Placeholder {
        const char* name;
        const QString& tag;
        const char* title;
        bool next;
        int help;
    };
    const QString none;
    const Placeholder windows[] = {
        {"Intro", none, "Welcome", true, 1},
        {"General", none, "Company", true, 0},
        {"Sales", FormTags::Sheet, "Income Projection", true, 21},
        {"Expense", FormTags::Sheet, "Expense Projection", true, 24},
        {"Launch", none, "Start-up and Operations", true, 0},
        {"BPIntro", none, "Business Plan", true, 0},
        {"BPLAN", FormTags::Plan, "Business Plan", false, 0},
        {"BegBal", FormTags::Report, "Beginning Balance Sheet", false, 0},
        {"RIncome", FormTags::Report, "Profit & Loss", false, 0},
        {"RSales", FormTags::Report, "Projection", false, 0},
        {"RCash", FormTags::Report, "Cash Plan", false, 0},
        {"RBal", FormTags::Report, "Balance Sheet", false, 0},
        {"RRatio", FormTags::Report, "Ratio Analysis", false, 0},
        {"RData", FormTags::Report, "Input Data", false, 0},
        {"ChtLine1", FormTags::Chart, "Projection", false, 0},
        {"ChtBrk1", FormTags::Chart, "Break-even", false, 0},
        {"ChtPL", FormTags::Chart, "Profit & Loss", false, 0},
        {"ChtBar1", FormTags::Chart, "Financial Position", false, 0},
        {"ChtPie1", FormTags::Chart, "By Category", false, 0},
        {"ResDoc", FormTags::Browser, "Resources", false, 0},
    };
    for (const Placeholder& w : windows) {
        const QString name = QLatin1String(w.name);
        const QString tag = w.tag;
        const QString title = QLatin1String(w.title);
        const bool next = w.next;
        const int help = w.help;
        registry.Register(name, [=] { return std::make_unique<PlaceholderWindow>(name, tag, title, next, help); });
    }
}

}  // namespace cindral
