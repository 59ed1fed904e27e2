#include "shell/RecentFiles.h"

#include "platform/forms/MainMenus.h"
#include "shell/SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace cindral {

QString RecentFileCaption(int n, const QString& path, const QString& planFolder) {
    QString shown = path.left(path.size() - 4);
    if (!planFolder.isEmpty() && shown.left(planFolder.size()).compare(planFolder, Qt::CaseInsensitive) == 0) {
        shown = shown.mid(planFolder.size()) + u' ';
    }
    return u'&' + QString::number(n) + u' ' + shown;
}

QString RecentFileCaptionPath(const QString& caption, const QString& planFolder) {
    QString name = caption.mid(3);
    if (name.endsWith(u' ')) name = planFolder + name;
    return name.trimmed() + QStringLiteral(".bp1");
}

void AddRecentFile(const SettingsStore& store, const MainMenus& menus, const QString& planFolder, const QString& path) {
    if (path.trimmed().isEmpty()) return;
    int k = 0;
    for (int n = 1; n <= 4 && k == 0; ++n) {
        const QAction* item = menus.Item(QStringLiteral("File_Recent%1").arg(n));
        if (item != nullptr && RecentFileCaptionPath(item->text(), planFolder).toUpper() == path.toUpper()) k = n;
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

void BuildRecentFilesMenu(const SettingsStore& store, MainMenus& menus, const QString& planFolder) {
    const auto settings = store.Open();
    settings->beginGroup(SettingsStore::kRecentFilesSection);
    if (settings->value(QStringLiteral("RecentFile1")).toString().isEmpty()) return;
    QAction* separator = menus.Item(QStringLiteral("File_Recent0"));
    int j = 0;
    for (int n = 1; n <= 4; ++n) {
        const QString key = QStringLiteral("RecentFile%1").arg(n);
        if (!settings->contains(key)) continue;
        const QString value = settings->value(key).toString();
        separator->setVisible(true);
        if (!value.contains(QLatin1String(".bp1"), Qt::CaseInsensitive)) continue;
        ++j;
        QAction* item = menus.Item(QStringLiteral("File_Recent%1").arg(j));
        item->setText(RecentFileCaption(j, value, planFolder));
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
    const QString path = ResolvePlanPath(RecentFileCaptionPath(first->text(), planFolder));
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isFile()) return {};
    return path;
}

}  // namespace cindral
