/*
 * Keeps the File menu's recent plans in the settings store under four keys, newest first.
 * AddRecentFile finds a path among the visible menu items and shifts the stored entries.
 * BuildRecentFilesMenu fills the items from the store and keeps each full path in the item's data,
 * which RecentItemPath prefers over parsing the caption. ChooseStartPlan reads menu item 1, so the
 * menu must be built before it is called.
 */
#include "shell/RecentFiles.h"

#include "platform/forms/MainMenus.h"
#include "shell/SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace cindral {

namespace {

// Two plan paths name the same file: the same path, letter case aside in the extension only
// (file names on Linux tell letter case apart).
bool SamePlanPath(const QString& a, const QString& b) {
    // "a/B.bp1" and "a/B.BP1" match, but "a/b.bp1" and "a/B.bp1" do not. Paths of different
    // lengths, or shorter than four characters, are compared exactly.
    if (a.size() != b.size() || a.size() < 4) return a == b;
    return a.left(a.size() - 4) == b.left(b.size() - 4) && a.right(4).compare(b.right(4), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString RecentFileCaption(int n, const QString& path, const QString& planFolder) {
    QString shown = path.left(path.size() - 4);
    if (!planFolder.isEmpty() && shown.startsWith(planFolder)) {
        // The trailing blank marks a folder-relative name. With planFolder "/p/", "/p/Shop.bp1"
        // gives "&2 Shop ", and RecentFileCaptionPath turns that back into "/p/Shop.bp1".
        shown = shown.mid(planFolder.size()) + u' ';
    }
    return u'&' + QString::number(n) + u' ' + shown;
}

QString RecentFileMenuCaption(int n, const QString& path) {
    const QString name = QFileInfo(path.left(path.size() - 4)).fileName();
    return u'&' + QString::number(n) + u' ' + name + u' ';
}

QString RecentFileCaptionPath(const QString& caption, const QString& planFolder) {
    // Skips "&n ", three characters, which holds while n has one digit.
    QString name = caption.mid(3);
    if (name.endsWith(u' ')) name = planFolder + name;
    return name.trimmed() + QStringLiteral(".bp1");
}

QString RecentItemPath(const QAction& item, const QString& planFolder) {
    const QString stored = item.data().toString();
    return stored.isEmpty() ? RecentFileCaptionPath(item.text(), planFolder) : stored;
}

void AddRecentFile(const SettingsStore& store, const MainMenus& menus, const QString& planFolder, const QString& path) {
    if (path.trimmed().isEmpty()) return;
    // k is the first visible item, from 1 to 4, whose path matches; it is 0 when the path is not
    // listed.
    int k = 0;
    for (int n = 1; n <= 4 && k == 0; ++n) {
        const QAction* item = menus.Item(QStringLiteral("File_Recent%1").arg(n));
        if (item != nullptr && item->isVisible() && SamePlanPath(RecentItemPath(*item, planFolder), path)) k = n;
    }
    if (k == 1) return;
    const auto settings = store.Open();
    settings->beginGroup(SettingsStore::kRecentFilesSection);
    const auto key = [](int n) { return QStringLiteral("RecentFile%1").arg(n); };
    // A new path moves every entry down and drops the fourth; a listed one moves the entries
    // above it down over its own place.
    for (int n = k == 0 ? 4 : k; n >= 2; --n) {
        const QString above = settings->value(key(n - 1)).toString();
        if (!above.isEmpty()) settings->setValue(key(n), above);
    }
    settings->setValue(key(1), path);
}

void BuildRecentFilesMenu(const SettingsStore& store, MainMenus& menus, const QString& /*planFolder*/) {
    const auto settings = store.Open();
    settings->beginGroup(SettingsStore::kRecentFilesSection);
    if (settings->value(QStringLiteral("RecentFile1")).toString().isEmpty()) return;
    QAction* separator = menus.Item(QStringLiteral("File_Recent0"));
    int j = 0;
    for (int n = 1; n <= 4; ++n) {
        const QString key = QStringLiteral("RecentFile%1").arg(n);
        // The separator shows once any key exists, but only values containing ".bp1", in any case,
        // become items. j numbers those items without gaps, and the separator is hidden again when
        // none was added.
        if (!settings->contains(key)) continue;
        const QString value = settings->value(key).toString();
        separator->setVisible(true);
        if (!value.contains(QLatin1String(".bp1"), Qt::CaseInsensitive)) continue;
        ++j;
        QAction* item = menus.Item(QStringLiteral("File_Recent%1").arg(j));
        item->setText(RecentFileMenuCaption(j, value));
        item->setToolTip(QDir::toNativeSeparators(value));
        item->setStatusTip(item->toolTip());
        // The item keeps its full path because this caption always ends with a blank, so parsing
        // it would place the plan inside the plan folder.
        item->setData(value);
        item->setVisible(true);
    }
    if (j == 0) separator->setVisible(false);
}

QString ResolvePlanPath(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() || path.size() <= 4) return path;
    const QString wanted = info.fileName();
    const QString stem = wanted.left(wanted.size() - 4);
    const QString extension = wanted.right(4);
    // Hidden files count too. A match needs the same length, the same stem in the same case, and
    // the extension matching without regard to case.
    const QStringList names = info.dir().entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (name.size() == wanted.size() && name.startsWith(stem) &&
            name.right(4).compare(extension, Qt::CaseInsensitive) == 0) {
            return info.dir().filePath(name);
        }
    }
    return path;
}

QString ChooseStartPlan(const MainMenus& menus, const QString& planFolder) {
    const QAction* first = menus.Item(QStringLiteral("File_Recent1"));
    if (first == nullptr) return {};
    const QString path = ResolvePlanPath(RecentItemPath(*first, planFolder));
    // Relative paths, and paths that do not name an existing file, yield an empty string.
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isFile()) return {};
    return path;
}

}  // namespace cindral
