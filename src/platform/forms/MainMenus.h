#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace cindral {

// The main window's one menu bar. Every menu and item is found by its name:
//   menus: "Menu_File", "Menu_Edit", "Menu_Edit2", "Menu_View", "Menu_View2", "Menu_View3",
//          "Menu_Reports", "Menu_Charts", "Menu_Resources", "Menu_Help", and the submenus
//          "Edit_Insert", "View3_Outline", "Chart_Breakeven";
//   items: "File_New" ... "File_Exit", "File_Recent0" (the separator) and "File_Recent1" to
//          "File_Recent5", "Edit_Undo" ... "Edit_SpellCheck", "Edit2_Add", "View_Year0" to
//          "View_Year3", "View2_QA", "View2_QOnly", "View3_Split", "View3_Guide", "View3_Editor",
//          "View3_Expand", "Report_Sales" ..., "Report_Inputs",
//          "Chart_MSales" ..., "Help_Res0" to "Help_Res4", "Help_Topics" ... "Help_About";
//          separators by their names too ("File_Line0", "Edit_Line1" ...).
// A menu's own item (to show, hide or disable the whole menu) is Menu(name)->menuAction().
// The commands are connected by whoever owns them (the shell and the subsystems).
class MainMenus {
public:
    explicit MainMenus(QMenuBar* bar);

    QAction* Item(const QString& name) const;  // nullptr for an unknown name
    QMenu* Menu(const QString& name) const;    // nullptr for an unknown name
    // Shows or hides, enables or disables a whole menu.
    void SetMenuVisible(const QString& name, bool visible) const;
    void SetMenuEnabled(const QString& name, bool enabled) const;
    QStringList ItemNames() const { return items_.keys(); }

private:
    QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption);
    QMenu* AddSubmenu(QMenu* menu, const QString& name, const QString& caption);
    QAction* Add(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut = {});
    QAction* Separator(QMenu* menu, const QString& name);

    QHash<QString, QAction*> items_;
    QHash<QString, QMenu*> menus_;
};

}  // namespace cindral
