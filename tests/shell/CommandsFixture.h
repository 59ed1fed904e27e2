#pragma once

#include "ShellFixture.h"

#include "model/PlanState.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainMenus.h"
#include "shell/FileCommands.h"
#include "shell/MenuCommands.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include <string>

namespace cindral::testing {

// A running program with helpers for the menu commands: plans saved under names in the test's
// documents folder, the File menu's recent items and the stored list, a file's bytes.
class CommandsFixture : public ShellFixture {
protected:
    FileCommands& File() { return shell->File(); }
    MenuCommands& Commands() { return shell->Commands(); }
    PlanState& Plan() { return shell->State().Plan(); }
    AppState& State() { return shell->State(); }
    QString Doc(const QString& name) const { return Folder(QStringLiteral("Documents")) + u'/' + name; }
    QString CurrentFile() { return QString::fromStdString(Plan().CurrentPlanFile); }
    std::string Company() { return Plan().Plan.CompanyName.Trimmed(); }

    // File > Save As under a path, as the user types it.
    void SaveAs(const QString& path) {
        fakes.FileDialogs.ScriptPath(path);
        File().FileSaveAs();
    }
    // An answer the user typed: the plan has unsaved changes.
    void Change(const char* company = "Changed Company") { Plan().Plan.CompanyName = company; }

    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The recent-files items shown, in order.
    QStringList RecentCaptions() {
        QStringList captions;
        for (int i = 1; i <= 5; ++i) {
            const QAction* item = Main().Menus().Item(QStringLiteral("File_Recent%1").arg(i));
            if (item->isVisible()) captions << item->text();
        }
        return captions;
    }
    // The stored list, "RecentFile1" to "RecentFile4" (empty values left out).
    QStringList StoredRecent() {
        QStringList values;
        const auto settings = Store().Open();
        for (int i = 1; i <= 4; ++i) {
            const QString value = settings->value(QStringLiteral("Recent Files/RecentFile%1").arg(i)).toString();
            if (!value.isEmpty()) values << value;
        }
        return values;
    }
    bool Enabled(const char* item) { return Main().Menus().Item(QLatin1String(item))->isEnabled(); }
    bool MenuEnabled(const char* menu) { return Main().Menus().Menu(QLatin1String(menu))->menuAction()->isEnabled(); }
};

}  // namespace cindral::testing
