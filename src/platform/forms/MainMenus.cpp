/*
 * Builds the main window's whole menu bar once, in the constructor, and indexes every menu,
 * submenu, item and separator by name in two hashes, so that commands and windows can later find,
 * show, hide or disable them. Each of the four private helpers creates one entry, gives it its
 * name as object name, and registers it; Item and Menu only look names up. The Edit and View menus
 * each have variants, and all of them are built here. Only Menu_Edit and Menu_View2 start visible,
 * and a top-level title drops its access letter while it is hidden.
 */
#include "platform/forms/MainMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace cindral {

// The helpers append, so the order of these calls is the on-screen order, and moving a line moves
// the item. Shortcuts are given as portable key text such as "Ctrl+N".
MainMenus::MainMenus(QMenuBar* bar) {
    QMenu* file = AddMenu(bar, QStringLiteral("Menu_File"), QStringLiteral("&File"));
    Add(file, QStringLiteral("File_New"), QStringLiteral("&New"), QStringLiteral("Ctrl+N"));
    Add(file, QStringLiteral("File_Open"), QStringLiteral("&Open..."), QStringLiteral("Ctrl+O"));
    Add(file, QStringLiteral("File_Sample"), QStringLiteral("Sa&mple Plans..."));
    Add(file, QStringLiteral("File_Close"), QStringLiteral("&Close"));
    Separator(file, QStringLiteral("File_Line0"));
    Add(file, QStringLiteral("File_Save"), QStringLiteral("&Save"), QStringLiteral("Ctrl+S"));
    Add(file, QStringLiteral("File_SaveAs"), QStringLiteral("Save &As..."));
    Separator(file, QStringLiteral("File_Line1"));
    Add(file, QStringLiteral("File_Print"), QStringLiteral("&Print..."), QStringLiteral("Ctrl+P"));
    Separator(file, QStringLiteral("File_Line3"));
    Add(file, QStringLiteral("File_Backup"), QStringLiteral("&Back Up..."));
    Add(file, QStringLiteral("File_Restore"), QStringLiteral("&Restore..."));
    Add(file, QStringLiteral("File_Clear"), QStringLiteral("C&lear..."));
    // The recent-files list: a separator and five items, shown only while files are listed.
    // Each item's tip gives the whole path of the plan it names.
    file->setToolTipsVisible(true);
    // A hidden separator opens the recent-files block; it is registered by name so that it can be
    // shown once a file is listed.
    Separator(file, QStringLiteral("File_Recent0"))->setVisible(false);
    // Creates File_Recent1 to File_Recent5 with captions "&1" to "&5", so the digit is each item's
    // access key; each item stays hidden until it is shown by name.
    for (int i = 1; i <= 5; ++i) {
        Add(file, QStringLiteral("File_Recent%1").arg(i), QStringLiteral("&%1").arg(i))->setVisible(false);
    }
    Separator(file, QStringLiteral("File_Line2"));
    Add(file, QStringLiteral("File_Upgrade"), QStringLiteral("Learn About &Upgrade..."));
    Separator(file, QStringLiteral("File_Line5"));
    Add(file, QStringLiteral("File_Exit"), QStringLiteral("E&xit"));

    QMenu* edit = AddMenu(bar, QStringLiteral("Menu_Edit"), QStringLiteral("&Edit"));
    // Undo and the separator after it exist from the start but stay hidden until they are shown by
    // name.
    Add(edit, QStringLiteral("Edit_Undo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"))->setVisible(false);
    Separator(edit, QStringLiteral("Edit_Line1"))->setVisible(false);
    Add(edit, QStringLiteral("Edit_Cut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
    Add(edit, QStringLiteral("Edit_Copy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
    Add(edit, QStringLiteral("Edit_Paste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
    Add(edit, QStringLiteral("Edit_Delete"), QStringLiteral("&Delete"));
    Separator(edit, QStringLiteral("Edit_Line2"));
    Add(edit, QStringLiteral("Edit_RowProperties"), QStringLiteral("&Row Properties..."), QStringLiteral("Ctrl+R"));
    // Ctrl+F is Functions on the sheets and Find in the plan editor: the two items are never
    // enabled together (the Edit menu's state follows the focus).
    Add(edit, QStringLiteral("Edit_Functions"), QStringLiteral("&Functions..."), QStringLiteral("Ctrl+F"));
    Separator(edit, QStringLiteral("Edit_Line3"));
    QMenu* insert = AddSubmenu(edit, QStringLiteral("Edit_Insert"), QStringLiteral("&Insert"));
    // AddSubmenu registers only in menus_. Putting the submenu's own action into items_ as well
    // lets Item("Edit_Insert") hide or disable it like any other item.
    items_.insert(QStringLiteral("Edit_Insert"), insert->menuAction());
    Add(insert, QStringLiteral("Edit_Insert_Report"), QStringLiteral("&Summary Report..."));
    Add(insert, QStringLiteral("Edit_Insert_Chart"), QStringLiteral("&Graph..."));
    Add(insert, QStringLiteral("Edit_Insert_Picture"), QStringLiteral("&Picture..."));
    Add(insert, QStringLiteral("Edit_Insert_ExampleText"), QStringLiteral("&Example Text"));
    Separator(edit, QStringLiteral("Edit_Line4"));
    // Uses the same Ctrl+F as Edit_Functions. Qt treats a shortcut held by two enabled actions as
    // ambiguous and triggers neither, so the two must not be enabled together.
    Add(edit, QStringLiteral("Edit_Find"), QStringLiteral("Fi&nd..."), QStringLiteral("Ctrl+F"));
    Add(edit, QStringLiteral("Edit_SpellCheck"), QStringLiteral("&Spell Check..."));

    // The plan editor's outline variant of the Edit menu; shown instead of Menu_Edit while the
    // outline has the focus.
    QMenu* edit2 = AddMenu(bar, QStringLiteral("Menu_Edit2"), QStringLiteral("&Edit"));
    Add(edit2, QStringLiteral("Edit2_Add"), QStringLiteral("&Add New Section"));
    Add(edit2, QStringLiteral("Edit2_Delete"), QStringLiteral("&Remove Section"));
    Add(edit2, QStringLiteral("Edit2_Rename"), QStringLiteral("&Change Section Name"));
    // Hidden at start. AddMenu connected visibleChanged before this call, so the title also
    // changes from "&Edit" to "Edit" now, and Alt+E reaches Menu_Edit.
    edit2->menuAction()->setVisible(false);

    // Three View menus: reports and charts, pages, the plan editor. The active window shows one.
    QMenu* view = AddMenu(bar, QStringLiteral("Menu_View"), QStringLiteral("&View"));
    // These are the captions for View_Year0 to View_Year3; the index both names the item and picks
    // its caption, so Year 1 is View_Year0.
    const char* years[] = {"Year &1", "Year &2", "Year &3", "&Summary"};
    for (int i = 0; i < 4; ++i) {
        QAction* year = Add(view, QStringLiteral("View_Year%1").arg(i), QLatin1String(years[i]));
        // The items are checkable but belong to no action group, so checking one here does not
        // uncheck the others; only Year 1 starts checked.
        year->setCheckable(true);
        year->setChecked(i == 0);
    }
    // The report and chart View menu starts hidden; Menu_View2 is the View menu shown at start.
    view->menuAction()->setVisible(false);
    QMenu* view2 = AddMenu(bar, QStringLiteral("Menu_View2"), QStringLiteral("&View"));
    // A doubled ampersand shows as a literal "&", so this item reads "Text & Entry Area" with E as
    // its access key. It starts checked, while Text only starts unchecked.
    QAction* qa = Add(view2, QStringLiteral("View2_QA"), QStringLiteral("Text && &Entry Area"));
    qa->setCheckable(true);
    qa->setChecked(true);
    Add(view2, QStringLiteral("View2_QOnly"), QStringLiteral("&Text only"))->setCheckable(true);
    QMenu* view3 = AddMenu(bar, QStringLiteral("Menu_View3"), QStringLiteral("&View"));
    // The plan editor's views; hidden until the editor offers them.
    Add(view3, QStringLiteral("View3_Split"), QStringLiteral("&Guide && Editor"))->setVisible(false);
    Add(view3, QStringLiteral("View3_Guide"), QStringLiteral("Guide &only"))->setVisible(false);
    Add(view3, QStringLiteral("View3_Editor"), QStringLiteral("&Editor only"))->setVisible(false);
    // The separator before the Outline submenu is hidden along with the three views above it, but
    // the submenu itself stays visible inside the hidden menu.
    Separator(view3, QStringLiteral("View3_Line1"))->setVisible(false);
    QMenu* outline = AddSubmenu(view3, QStringLiteral("View3_Outline"), QStringLiteral("O&utline"));
    // Registered as an item for the same reason as Edit_Insert.
    items_.insert(QStringLiteral("View3_Outline"), outline->menuAction());
    Add(outline, QStringLiteral("View3_Expand"), QStringLiteral("&Expand All"));
    Add(outline, QStringLiteral("View3_Collapse"), QStringLiteral("&Collapse All"));
    view3->menuAction()->setVisible(false);

    QMenu* reports = AddMenu(bar, QStringLiteral("Menu_Reports"), QStringLiteral("&Reports"));
    Add(reports, QStringLiteral("Report_Sales"), QStringLiteral("&Income Projection"));
    Add(reports, QStringLiteral("Report_Expenses"), QStringLiteral("&Expense Projection"));
    Separator(reports, QStringLiteral("Report_Line1"));
    Add(reports, QStringLiteral("Report_Begin"), QStringLiteral("&Beginning Balance Sheet"));
    Add(reports, QStringLiteral("Report_Income"), QStringLiteral("&Profit && Loss"));
    Add(reports, QStringLiteral("Report_Balance"), QStringLiteral("B&alance Sheet"));
    Add(reports, QStringLiteral("Report_Cash"), QStringLiteral("&Cash Plan"));
    Add(reports, QStringLiteral("Report_Ratios"), QStringLiteral("&Ratio Analysis"));
    // Shown once the input summary report exists.
    Add(reports, QStringLiteral("Report_Inputs"), QStringLiteral("&User Input Summary"))->setVisible(false);
    Separator(reports, QStringLiteral("Report_Line2"));
    Add(reports, QStringLiteral("Report_BP"), QStringLiteral("Bu&siness Plan..."));

    QMenu* charts = AddMenu(bar, QStringLiteral("Menu_Charts"), QStringLiteral("&Graphs"));
    Add(charts, QStringLiteral("Chart_MSales"), QStringLiteral("&Income Projection"));
    Add(charts, QStringLiteral("Chart_OpExpense"), QStringLiteral("&Expense Projection"));
    Separator(charts, QStringLiteral("Chart_Line1"));
    Add(charts, QStringLiteral("Chart_ProfitLoss"), QStringLiteral("&Profit && Loss"));
    Add(charts, QStringLiteral("Chart_FinPos"), QStringLiteral("&Financial Position"));
    Add(charts, QStringLiteral("Chart_CashSum"), QStringLiteral("&Cash Summary"));
    QMenu* breakeven = AddSubmenu(charts, QStringLiteral("Chart_Breakeven"), QStringLiteral("&Break-even"));
    // The Break-even submenu's title is also made reachable through Item(), like Edit_Insert.
    items_.insert(QStringLiteral("Chart_Breakeven"), breakeven->menuAction());
    Add(breakeven, QStringLiteral("Chart_BreakSales"), QStringLiteral("&Income Analysis"));
    Add(breakeven, QStringLiteral("Chart_BreakCash"), QStringLiteral("&Cash Analysis"));
    Add(charts, QStringLiteral("Chart_Sales"), QStringLiteral("I&ncome by Category"));
    Add(charts, QStringLiteral("Chart_Expenses"), QStringLiteral("E&xpenses by Category"));

    QMenu* resources = AddMenu(bar, QStringLiteral("Menu_Resources"), QStringLiteral("Re&sources"));
    Add(resources, QStringLiteral("Help_Res0"), QStringLiteral("&General Small-Business Resources"));
    Add(resources, QStringLiteral("Help_Res1"), QStringLiteral("Business Plan &Samples"));
    Add(resources, QStringLiteral("Help_Res2"), QStringLiteral("SBA &Loan Programs"));
    Separator(resources, QStringLiteral("Help_Res3"));
    Add(resources, QStringLiteral("Help_Res4"), QStringLiteral("&on-line..."));

    QMenu* help = AddMenu(bar, QStringLiteral("Menu_Help"), QStringLiteral("&Help"));
    Add(help, QStringLiteral("Help_Topics"), QStringLiteral("&Help Topics"));
    Add(help, QStringLiteral("Help_BPTips"), QStringLiteral("Business Plan &Tips..."));
    Separator(help, QStringLiteral("Help_Line2"));
    Add(help, QStringLiteral("Help_Upgrade"), QStringLiteral("Learn About &Upgrade..."));
    Separator(help, QStringLiteral("Help_Line5"));
    Add(help, QStringLiteral("Help_About"), QStringLiteral("&About..."));
}

// Creates a top-level menu at the end of the bar. The menu and its title action both carry the
// name, which maps to the menu in menus_ but not to any item, so the title is reached through
// Menu(name)->menuAction().
QMenu* MainMenus::AddMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    QAction* title = menu->menuAction();
    title->setObjectName(name);
    // The bar takes every title's Alt+letter, shown or not; the Edit and View variants share
    // theirs, and the presses would go round the hidden ones. A hidden title lends out its
    // letter until it shows again.
    QObject::connect(title, &QAction::visibleChanged, title, [title, caption] {
        // The caption is captured by value, so every toggle rebuilds the text from the original:
        // "&View" while visible, "View" while hidden, and back again.
        title->setText(title->isVisible() ? caption : QString(caption).remove(QLatin1Char('&')));
    });
    // QHash::insert replaces any earlier entry under the same name.
    menus_.insert(name, menu);
    return menu;
}

// Unlike AddMenu, this adds no visibility hook, so a submenu title keeps its access letter while
// hidden; it is registered only in menus_.
QMenu* MainMenus::AddSubmenu(QMenu* menu, const QString& name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(name);
    menus_.insert(name, sub);
    return sub;
}

// An empty shortcut leaves the action without one. The action is returned so that the caller can
// hide it or make it checkable in the same statement.
QAction* MainMenus::Add(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
    items_.insert(name, action);
    return action;
}

// Separators are registered like items, so that they can be hidden by name together with the items
// they divide.
QAction* MainMenus::Separator(QMenu* menu, const QString& name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    items_.insert(name, action);
    return action;
}

// An unknown name yields nullptr, so callers check the result before use.
QAction* MainMenus::Item(const QString& name) const {
    return items_.value(name, nullptr);
}

QMenu* MainMenus::Menu(const QString& name) const {
    return menus_.value(name, nullptr);
}

// Unknown names are ignored. Acting on the title action means a top-level menu also gets AddMenu's
// caption switch, while a submenu only vanishes from its parent.
void MainMenus::SetMenuVisible(const QString& name, bool visible) const {
    if (QMenu* menu = Menu(name)) menu->menuAction()->setVisible(visible);
}

// A disabled title stays visible but cannot be opened; unknown names are ignored.
void MainMenus::SetMenuEnabled(const QString& name, bool enabled) const {
    if (QMenu* menu = Menu(name)) menu->menuAction()->setEnabled(enabled);
}

}  // namespace cindral
