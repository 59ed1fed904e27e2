#pragma once

#include <QString>

class QAction;

namespace cindral {

class MainMenus;
class SettingsStore;

// The recent-files items of the File menu ("File_Recent1" to "File_Recent5"), built from the
// settings store's section "Recent Files" ("RecentFile1" newest to "RecentFile4").

// "&n name": the stored path without its extension; a plan inside the plan folder (compared
// exactly: Linux file names tell letter case apart) is shown by its name relative to that
// folder followed by one blank.
QString RecentFileCaption(int n, const QString& path, const QString& planFolder);
// The plan a caption stands for: the caption from its fourth character on, put inside the
// plan folder when it ends with a blank, trimmed, with ".bp1" appended.
QString RecentFileCaptionPath(const QString& caption, const QString& planFolder);
// The plan an item stands for: the stored path it was built from, else its caption's.
QString RecentItemPath(const QAction& item, const QString& planFolder);
// Makes the path the newest stored entry. Its place in the list is found among the items as
// the menu shows them (paths compared exactly, the extension's letter case aside): the entries above it move down by
// one over it; a path not in the list pushes the oldest entry out. Nothing happens for an empty path or for the path
// that already is the newest.
void AddRecentFile(const SettingsStore& store, const MainMenus& menus, const QString& planFolder, const QString& path);
// The caption the menu shows, one form for every plan wherever it lies: "&n", a blank and the
// plan's name (the file's name without its extension) followed by one blank. The item's tip
// gives the full path.
QString RecentFileMenuCaption(int n, const QString& path);
// Rebuilds the items from the stored list; nothing changes while "RecentFile1" is empty.
void BuildRecentFilesMenu(const SettingsStore& store, MainMenus& menus, const QString& planFolder);
// The file a plan path stands for on disk: the path itself when it exists, else a file of the
// same folder and name whose extension differs from it in letter case only ("Budget.BP1" for
// "Budget.bp1"); the path unchanged when there is none.
QString ResolvePlanPath(const QString& path);
// The plan to open at start-up: the newest entry (menu item 1) only, and only when it names
// an existing file by its full path; "" otherwise.
QString ChooseStartPlan(const MainMenus& menus, const QString& planFolder);

}  // namespace cindral
