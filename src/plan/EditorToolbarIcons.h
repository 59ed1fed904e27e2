#pragma once

#include <QIcon>
#include <QString>

namespace cindral {

// The plan editor toolbar's pictures: the desktop theme's icon of the standard name that says
// what the button does ("document-print", "edit-find" …), and where the theme has none, a
// picture of our own drawn to say the same. key is the button's key ("BOLD", "REPORT" …).
QIcon EditorToolbarIcon(const QString& key);

// The standard icon name the button asks the theme for ("" for an unknown key).
QString EditorToolbarIconName(const QString& key);

}  // namespace cindral
