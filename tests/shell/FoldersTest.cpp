/*
 * Tests for the shell's folder helpers and recent-file list. The SiblingPlans fixture builds a
 * sibling installation under Folder(), records its path in the settings store and checks how
 * ImportOtherEditionPlans copies that installation's plans into Documents. The remaining tests
 * check where help text and spelling lexicons are looked for, that the plan folder gets created,
 * and how recent-file captions, menu order and tips map back to paths.
 */
#include "ShellFixture.h"

#include "shell/Folders.h"
#include "shell/RecentFiles.h"

#include "platform/forms/MainMenus.h"
#include "shell/SettingsStore.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

namespace cindral::testing {
namespace {

class SiblingPlans : public ShellFixture {
protected:
    // Every test starts with an existing Documents folder and a Sibling/Components folder, so plan
    // files placed in Sibling sit beside Components.
    void SetUp() override {
        QDir().mkpath(Documents());
        QDir().mkpath(Folder("Sibling/Components"));
    }
    QString Documents() const { return Folder("Documents"); }
    // ASSERT_TRUE here only returns from this helper, so a file that cannot be opened fails the
    // test but the test body keeps running.
    void Make(const QString& path, const QByteArray& bytes = "plan") {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The tests point this setting at a Components subfolder, at a folder without one, and at
    // blank text.
    void SetSiblingFolder(const QString& folder) {
        Store().Open(SettingsStore::kSiblingAppKey)->setValue("Options/AppPath", folder);
    }
    // A file that cannot be opened reads as an empty array, so checking a missing file's contents
    // fails instead of crashing.
    QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Only Shop counts: readme.txt is not a plan, and Cafe is skipped because Documents already has
// Cafe.BP1, with the name compared without letter case and the user's bytes kept. The setting
// names COMPONENTS/Bin, yet the plans beside Components are still found.
TEST_F(SiblingPlans, CopiesEachPlanOnceAndNeverOverwrites) {
    Make(Folder("Sibling/Cafe.BPW"), "new");
    Make(Folder("Sibling/Shop.bpw"), "shop");
    Make(Folder("Sibling/readme.txt"));
    Make(Documents() + "/Cafe.BP1", "mine");  // the user's plan of that name, in other letters
    SetSiblingFolder(Folder("Sibling/COMPONENTS/Bin"));
    EXPECT_EQ(ImportOtherEditionPlans(Store(), Documents()), 1);
    EXPECT_EQ(Read(Documents() + "/Cafe.BP1"), "mine");
    EXPECT_FALSE(QFile::exists(Documents() + "/Cafe.bp1"));
    EXPECT_EQ(Read(Documents() + "/Shop.bp1"), "shop");
    EXPECT_FALSE(QFile::exists(Documents() + "/readme.bp1"));
    // Shop.bp1 now exists, so a second run copies nothing and returns 0.
    EXPECT_EQ(ImportOtherEditionPlans(Store(), Documents()), 0);  // at the next start nothing again
}

// Here the setting has no Components folder, and the plan is found in Documents and copied there
// with the .bp1 extension.
TEST_F(SiblingPlans, WithoutAComponentsFolderThePlanFolderItselfIsLooked) {
    Make(Documents() + "/Here.BPW", "here");
    SetSiblingFolder(Folder("Sibling/Program"));
    EXPECT_EQ(ImportOtherEditionPlans(Store(), Documents()), 1);
    EXPECT_EQ(Read(Documents() + "/Here.bp1"), "here");
}

TEST_F(SiblingPlans, OnlyTheFirstHundredNamesAreConsidered) {
    // The numbers are padded to three digits (P000 to P104), so name order matches number order.
    for (int i = 0; i < 105; ++i) Make(Folder(QStringLiteral("Sibling/P%1.BPW").arg(i, 3, 10, QChar('0'))));
    SetSiblingFolder(Folder("Sibling/Components"));
    // Of the 105 plans only 100 are copied: P099 is the last one, and P100 is left out.
    EXPECT_EQ(ImportOtherEditionPlans(Store(), Documents()), 100);
    EXPECT_TRUE(QFile::exists(Documents() + "/P099.bp1"));
    EXPECT_FALSE(QFile::exists(Documents() + "/P100.bp1"));
}

TEST_F(SiblingPlans, NothingWithoutASiblingInstallation) {
    EXPECT_EQ(ImportOtherEditionPlans(Store(), Documents()), 0);
    // A setting that holds only spaces counts as no installation.
    SetSiblingFolder("   ");
    EXPECT_EQ(ImportOtherEditionPlans(Store(), Documents()), 0);
}

TEST(Folders, TextFolderIsTheProgramFolderOnlyWithTheWelcomeTextBesideIt) {
    QTemporaryDir program;
    // Without INTRO.WTF in the program folder, the result is the shared folder with "text/"
    // appended.
    EXPECT_EQ(LocateTextFolder(program.path(), "/usr/share/cindral/"), "/usr/share/cindral/text/");
    QFile intro(QDir(program.path()).filePath("INTRO.WTF"));
    ASSERT_TRUE(intro.open(QIODevice::WriteOnly));
    intro.close();
    // An empty INTRO.WTF is enough, and the program folder comes back with a trailing slash.
    EXPECT_EQ(LocateTextFolder(program.path(), "/usr/share/cindral/"), program.path() + "/");
}

TEST(Folders, ThePlanFolderIsMadeWhenMissing) {
    QTemporaryDir home;
    const QString documents = QDir(home.path()).filePath("Documents");
    // The path comes back as given, and the folder now exists on disk.
    EXPECT_EQ(FindPlanFolder(documents), documents);
    EXPECT_TRUE(QDir(documents).exists());
}

TEST(Folders, SpellingLexiconsByCountry) {
    // An empty country gives en_US, UK gives en_GB and CA gives en_CA, each joined to the lexicon
    // folder with a slash. The user lexicon is userdic.txt in the user folder.
    EXPECT_EQ(ChooseSpellingLexicons("", "/u/", "/d").Main, "/d/en_US");
    EXPECT_EQ(ChooseSpellingLexicons("UK", "/u/", "/d").Main, "/d/en_GB");
    EXPECT_EQ(ChooseSpellingLexicons("CA", "/u/", "/d").Main, "/d/en_CA");
    EXPECT_EQ(ChooseSpellingLexicons("", "/u/", "/d").User, "/u/userdic.txt");
}

TEST(RecentFiles, CaptionsLeadBackToTheSamePath) {
    const QString planFolder = "/home/owner/Documents/";
    const struct {
        QString path;
        QString caption;
    } cases[] = {
        {"/home/owner/Documents/Bakery.bp1", "&1 Bakery "},
        {"/home/owner/DOCUMENTS/Bakery.bp1", "&1 /home/owner/DOCUMENTS/Bakery"},  // another folder
        {"/srv/plans/Cafe.bp1", "&1 /srv/plans/Cafe"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecentFileCaption(1, c.path, planFolder), c.caption);
        EXPECT_EQ(RecentFileCaptionPath(c.caption, planFolder), c.path);
    }
}

// Paths that differ in letter case are different files; only the extension's letter case is
// passed over.
TEST(RecentFiles, PathsAreComparedExactlyButTheExtensionWithoutCase) {
    QTemporaryDir settingsFolder;
    const SettingsStore store(settingsFolder.path());
    QMenuBar bar;
    MainMenus menus(&bar);
    const QString planFolder = "/home/owner/Documents/";
    // add does what the application does: it records the path and then rebuilds the menu.
    const auto add = [&](const QString& path) {
        AddRecentFile(store, menus, planFolder, path);
        BuildRecentFilesMenu(store, menus, planFolder);
    };
    // paths lists the visible File_Recent1 to File_Recent4 items from top to bottom.
    const auto paths = [&] {
        QStringList listed;
        for (int i = 1; i <= 4; ++i) {
            const QAction* item = menus.Item(QStringLiteral("File_Recent%1").arg(i));
            if (item->isVisible()) listed << RecentItemPath(*item, planFolder);
        }
        return listed;
    };
    add("/X/c.BP1");
    add("/x/C.bp1");
    // Paths that differ only in letter case are two entries, with the newest first.
    EXPECT_EQ(paths(), (QStringList{"/x/C.bp1", "/X/c.BP1"}));
    add("/X/c.bp1");  // the first entry again, its extension written otherwise
    // The path matches the older entry when the extension's case is ignored. That entry moves to
    // the top and takes the new spelling, and the list still holds two.
    EXPECT_EQ(paths(), (QStringList{"/X/c.bp1", "/x/C.bp1"}));
    add("/home/owner/documents/A.bp1");
    add("/home/owner/Documents/A.bp1");
    EXPECT_EQ(paths(),
              (QStringList{"/home/owner/Documents/A.bp1", "/home/owner/documents/A.bp1", "/X/c.bp1", "/x/C.bp1"}));
    // Both are shown by their name; their tips tell them apart.
    EXPECT_EQ(menus.Item("File_Recent1")->text(), "&1 A ");
    EXPECT_EQ(menus.Item("File_Recent2")->text(), "&2 A ");
    // Both captions read "A", so only the tip shows the full path, with its exact letter case.
    EXPECT_EQ(menus.Item("File_Recent1")->toolTip(), "/home/owner/Documents/A.bp1");
    EXPECT_EQ(menus.Item("File_Recent2")->toolTip(), "/home/owner/documents/A.bp1");
}

}  // namespace
}  // namespace cindral::testing
