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

QString ChooseStartPlan(const MainMenus& menus, const QString& planFolder) {
    const QAction* first = menus.Item(QStringLiteral("File_Recent1"));
    if (first == nullptr) return {};
    const QString path = RecentFileCaptionPath(first->text(), planFolder);
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isFile()) return {};
    return path;
}

}  // namespace cindral
