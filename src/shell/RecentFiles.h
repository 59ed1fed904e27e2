#pragma once

#include <QString>

namespace cindral {

class MainMenus;
class SettingsStore;

// The recent-files items of the File menu ("File_Recent1" to "File_Recent5"), built from the
// settings store's section "Recent Files" ("RecentFile1" newest to "RecentFile4").

// "&n name": the stored path without its extension; a plan inside the plan folder is shown by
// its name relative to that folder followed by one blank.
QString RecentFileCaption(int n, const QString& path, const QString& planFolder);
// The plan a caption stands for: the caption from its fourth character on, put inside the
// plan folder when it ends with a blank, trimmed, with ".bp1" appended.
QString RecentFileCaptionPath(const QString& caption, const QString& planFolder);
// Rebuilds the items from the stored list; nothing changes while "RecentFile1" is empty.
void BuildRecentFilesMenu(const SettingsStore& store, MainMenus& menus, const QString& planFolder);
// The plan to open at start-up: the newest entry (menu item 1) only, and only when it names
// an existing file by its full path; "" otherwise.
QString ChooseStartPlan(const MainMenus& menus, const QString& planFolder);

}  // namespace cindral
