#include "CommandsFixture.h"

#include "model/PlanFileFormat.h"
#include "model/PlanFileHandle.h"
#include "model/PlanModified.h"
#include "shell/MainWindow.h"
#include "shell/ShellDialogs.h"
#include "support/FatMount.h"
#include "support/FileSizeLimit.h"
#include "support/OldPlanFixtures.h"
#include "support/PlanFileSession.h"
#include "support/PlanFixtures.h"
#include "support/WindowTesting.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace cindral::testing {
namespace {

// Writes a plan file as another run of the program would have saved it.
void WritePlanFile(const QString& path, const char* company, const char* companyFile = "") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    PlanFileSession session(MakeDefaultPlan());
    session.State->Plan.CompanyName = company;
    session.State->Plan.LinkedCompanyFile = companyFile;
    session.State->CurrentPlanFile = path.toStdString();
    ASSERT_TRUE(session.Files.SavePlanFile());
    session.Files.ClosePlanFile();
}

// A folder the program cannot save into: write-protected, and since the tests may run as root
// (whom permissions do not stop) the process may not write files of a plan's size either.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& folder) : folder_(folder.toStdString()) {
        ::chmod(folder_.c_str(), 0555);
        if (::geteuid() == 0) limit_.emplace(8192);
    }
    ~UnwritableFolder() { ::chmod(folder_.c_str(), 0755); }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    std::string folder_;
    std::optional<FileSizeLimit> limit_;
};

class FileMenu : public CommandsFixture {
protected:
    void SetUp() override { Start(); }
};

TEST_F(FileMenu, TheSaveQuestionNamesThePlanAndCancelStopsTheCommand) {
    Change();
    fakes.Messages.Script({MessageAnswer::Cancel});
    File().FileNew();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    const MessageRequest& ask = fakes.Messages.Last();
    EXPECT_EQ(ask.Text, "Would you like to save the changes made to this plan?");
    EXPECT_EQ(ask.Title, "Cindral");
    EXPECT_EQ(ask.Icon, MessageIcon::Question);
    EXPECT_EQ(ask.Buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(ask.DefaultButton, MessageAnswer::Yes);
    EXPECT_EQ(Company(), "Changed Company");

    // Yes, then Cancel in Save As: the command stops without a second question.
    fakes.Messages.Script({MessageAnswer::Yes});
    fakes.FileDialogs.ScriptCancel();
    File().FileNew();
    EXPECT_EQ(fakes.Messages.Count(), 2);
    EXPECT_EQ(fakes.FileDialogs.Count(), 1);
    EXPECT_EQ(Company(), "Changed Company");

    SaveAs(Doc("Budget"));
    EXPECT_EQ(CurrentFile(), Doc("Budget.bp1"));
    EXPECT_EQ(Main().windowTitle(), "Budget - Cindral");
    Change("Changed Again");
    fakes.Messages.Clear();
    fakes.Messages.Script({MessageAnswer::Cancel});
    File().FileOpen();
    EXPECT_EQ(fakes.Messages.Last().Text, "Save changes to Budget?");
    EXPECT_EQ(fakes.FileDialogs.Count(), 2);  // the two Save As only: Open showed no dialog
    EXPECT_FALSE(File().SampleMode());
    EXPECT_EQ(Company(), "Changed Again");

    // No throws the changes away.
    fakes.Messages.Script({MessageAnswer::No});
    File().FileNew();
    EXPECT_TRUE(Plan().CurrentPlanFile.empty());
    EXPECT_EQ(Main().windowTitle(), "Cindral");
    EXPECT_EQ(Company(), "");
    EXPECT_FALSE(IsPlanModified(Plan()));
}

TEST_F(FileMenu, YesSavesANamedPlanBeforeTheCommandGoesOn) {
    SaveAs(Doc("Budget.bp1"));
    Change();
    fakes.Messages.Script({MessageAnswer::Yes});
    File().FileNew();
    EXPECT_TRUE(Plan().CurrentPlanFile.empty());
    fakes.FileDialogs.ScriptPath(Doc("Budget.bp1"));
    File().FileOpen();
    EXPECT_EQ(Company(), "Changed Company");
}

TEST_F(FileMenu, AnUnnamedPlanIsSavedThroughSaveAsAndACancelledSaveAsStopsTheCommand) {
    Change();
    fakes.FileDialogs.ScriptCancel();
    fakes.Messages.Script({MessageAnswer::Yes});
    File().FileNew();
    EXPECT_EQ(fakes.Messages.Count(), 1);  // not asked again
    EXPECT_EQ(Company(), "Changed Company");
    fakes.FileDialogs.ScriptPath(Doc("First Plan"));
    fakes.Messages.Script({MessageAnswer::Yes});
    File().FileNew();
    EXPECT_TRUE(QFile::exists(Doc("First Plan.bp1")));
    EXPECT_TRUE(Plan().CurrentPlanFile.empty());  // and then the new plan
}

TEST_F(FileMenu, TheOpenDialogAndItsRefusals) {
    File().FileOpen();
    const FileDialogRequest& open = fakes.FileDialogs.Last();
    EXPECT_EQ(open.Mode, FileDialogMode::Open);
    EXPECT_EQ(open.Title, "Open File");
    EXPECT_EQ(open.DefaultExtension, "bp1");
    EXPECT_EQ(open.InitialFolder, Folder("Documents"));
    EXPECT_EQ(open.Filters,
              FileFilter::ParseList("Cindral Files (*.bp1)|*.bp1|Old Korvane Files (*.udf)|*.udf|All Files (*.*)|*.*"));
    EXPECT_TRUE(open.FileMustExist && open.PathMustExist);

    // A file of another kind goes back to the dialog; so does one that cannot be read.
    QFile(Doc("Broken.bp1")).open(QIODevice::WriteOnly);
    fakes.FileDialogs.ScriptPath(Doc("Notes.txt"));
    fakes.FileDialogs.ScriptPath(Doc("Broken.bp1"));
    fakes.FileDialogs.ScriptCancel();
    File().FileOpen();
    ASSERT_EQ(fakes.Messages.Count(), 2);
    EXPECT_EQ(fakes.Messages.Calls()[0].Text,
              "The file selected is not a valid business plan file.  Extension must be .bp1 or udf");
    EXPECT_EQ(fakes.Messages.Calls()[0].Title, "Open File");
    EXPECT_TRUE(fakes.Messages.Calls()[0].Beep);
    EXPECT_TRUE(fakes.Messages.Calls()[1].Text.startsWith("Cannot open the plan file."));
    EXPECT_EQ(fakes.Messages.Calls()[1].Title, "Open");
    EXPECT_TRUE(Plan().CurrentPlanFile.empty());
    EXPECT_EQ(fakes.FileDialogs.Count(), 4);
}

TEST_F(FileMenu, SaveAsRefusesAnotherExtensionAndAddsTheDefaultOne) {
    fakes.FileDialogs.ScriptPath(Doc("Budget.txt"));
    fakes.FileDialogs.ScriptPath(Doc("Budget"));
    File().FileSaveAs();
    const FileDialogRequest& save = fakes.FileDialogs.Last();
    EXPECT_EQ(save.Title, "Save As...");
    EXPECT_EQ(save.Filters, FileFilter::ParseList("Cindral|*.bp1"));
    EXPECT_TRUE(save.OverwritePrompt);
    EXPECT_EQ(save.FileName, "");  // the second dialog proposes the name refused
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text, "The file selected is not a valid plan file.  Extension must be .bp1");
    EXPECT_EQ(fakes.Messages.Last().Title, "Save As");
    EXPECT_EQ(CurrentFile(), Doc("Budget.bp1"));
    EXPECT_TRUE(QFile::exists(Doc("Budget.bp1")));
    EXPECT_EQ(RecentCaptions(), QStringList{"&1 Budget "});
}

TEST_F(FileMenu, AFailedSaveKeepsThePlanAndSaysSo) {
    QDir().mkpath(Folder("Documents/Locked"));
    SaveAs(Folder("Documents/Locked/Budget.bp1"));
    const QByteArray saved = Bytes(CurrentFile());
    Change();
    {
        UnwritableFolder locked(Folder("Documents/Locked"));
        File().FileSave();
        ASSERT_EQ(fakes.Messages.Count(), 1);
        EXPECT_TRUE(fakes.Messages.Last().Text.startsWith("Error attempting to save plan file."));
        EXPECT_EQ(fakes.Messages.Last().Title, "Save As");

        // The save question's Yes: the save fails and New stops with the plan as it was.
        fakes.Messages.Script({MessageAnswer::Yes});
        File().FileNew();
        EXPECT_EQ(fakes.Messages.Count(), 3);
        EXPECT_TRUE(fakes.Messages.Last().Text.startsWith("Error attempting to save plan file."));
    }
    EXPECT_EQ(CurrentFile(), Folder("Documents/Locked/Budget.bp1"));
    EXPECT_EQ(Company(), "Changed Company");
    EXPECT_TRUE(IsPlanModified(Plan()));
    EXPECT_EQ(Bytes(CurrentFile()), saved);
    EXPECT_TRUE(Main().isEnabled());
    EXPECT_TRUE(Main().TopPanel()->isEnabled());  // the workspace is usable again
}

// Without the plan editor loaded, Save As first copies the old file, whose plan document the
// save does not write. A copy that fails (here the file size limit: room for the records but
// not the topics) stops Save As with the file and the reason; the old plan stays the open one
// and the new name is left as it was.
TEST_F(FileMenu, SaveAsThatCannotCopyTheOldPlanSaysSoAndKeepsTheOldPlan) {
    const QString sample = QDir(State().Env.SampleFolder).filePath("Bakery Cafe Sample.bp1");
    ASSERT_TRUE(QFile::copy(sample, Doc("Bakery.bp1")));
    ASSERT_TRUE(File().OpenPlanFile(Doc("Bakery.bp1")));
    // As in a program driven without windows: the plan editor is not loaded.
    if (Main().Windows().IsLoaded("BPLAN")) {
        ASSERT_TRUE(Main().Windows().Unload("BPLAN"));
    }
    const QByteArray old = Bytes(Doc("Bakery.bp1"));
    ASSERT_GT(old.size(), 150 * 1024);
    fakes.Messages.Clear();
    {
        const FileSizeLimit limit(100 * 1024);
        SaveAs(Doc("u"));
    }
    ASSERT_GE(fakes.Messages.Count(), 1);
    EXPECT_EQ(
        fakes.Messages.Calls().at(0).Text,
        QStringLiteral("Error attempting to save plan file.\n\nThe file \"%1\" could not be saved: File too large.")
            .arg(Doc("u.bp1")));
    EXPECT_EQ(fakes.Messages.Calls().at(0).Title, "Save As");
    EXPECT_FALSE(QFile::exists(Doc("u.bp1")));
    EXPECT_EQ(CurrentFile(), Doc("Bakery.bp1"));
    EXPECT_EQ(Bytes(Doc("Bakery.bp1")), old);

    // With room again the new file holds the old one's plan document.
    SaveAs(Doc("u"));
    EXPECT_EQ(CurrentFile(), Doc("u.bp1"));
    EXPECT_EQ(Bytes(Doc("u.bp1")).size(), old.size());
}

// A plan the user may not write (for root too: decided by its mode) is not saved over: the
// message names it as read-only, and the file and the plan's changes stay.
TEST_F(FileMenu, AReadOnlyPlanIsNotSavedOver) {
    SaveAs(Doc("Budget"));
    const QByteArray saved = Bytes(Doc("Budget.bp1"));
    ASSERT_EQ(::chmod(QFile::encodeName(Doc("Budget.bp1")).constData(), 0444), 0);
    Change();
    fakes.Messages.Clear();
    File().FileSave();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(
        fakes.Messages.Last().Text,
        QStringLiteral("Error attempting to save plan file.\n\nThe file \"%1\" is read-only; it was left as it is.")
            .arg(Doc("Budget.bp1")));
    EXPECT_EQ(Bytes(Doc("Budget.bp1")), saved);
    EXPECT_TRUE(IsPlanModified(Plan()));
    // Save As under another name saves it.
    SaveAs(Doc("Budget copy"));
    EXPECT_EQ(CurrentFile(), Doc("Budget copy.bp1"));
    EXPECT_FALSE(IsPlanModified(Plan()));
}

// On a FAT stick, which keeps no Unix modes: Save As, Save and Back Up write whole files there.
TEST_F(FileMenu, APlanOnAFatStickSavesAndBacksUp) {
    const FatMount fat;
    if (fat.Folder().empty()) GTEST_SKIP() << fat.Missing();
    const QString stick = QString::fromStdString(fat.Folder().string());
    SaveAs(stick + QStringLiteral("/plan.bp1"));
    ASSERT_EQ(CurrentFile(), stick + QStringLiteral("/plan.bp1"));
    EXPECT_EQ(fakes.Messages.Count(), 0) << fakes.Messages.Last().Text.toStdString();
    Change();
    File().FileSave();
    EXPECT_FALSE(IsPlanModified(Plan()));
    SaveAs(stick + QStringLiteral("/new.bp1"));
    EXPECT_EQ(CurrentFile(), stick + QStringLiteral("/new.bp1"));
    fakes.FileDialogs.ScriptPath(stick + QStringLiteral("/new backup"));
    File().FileBackup();
    EXPECT_EQ(fakes.Messages.Count(), 0) << fakes.Messages.Last().Text.toStdString();
    EXPECT_EQ(Bytes(stick + QStringLiteral("/new backup.bpb")), Bytes(stick + QStringLiteral("/new.bp1")));
    EXPECT_EQ(DecodePlanFile(Bytes(stick + QStringLiteral("/plan.bp1")).toStdString()).Plan->CompanyName.Trimmed(),
              "Changed Company");
    File().FileClose();
}

TEST_F(FileMenu, CloseLeavesThePlanInMemoryWithTheMenusDisabled) {
    SaveAs(Doc("Budget"));
    Main().ShowReportWindow("RCash");
    File().FileClose();
    Settle();
    EXPECT_TRUE(LoadedNames().isEmpty());
    EXPECT_TRUE(Main().TopPanel()->isHidden());
    EXPECT_EQ(Main().HelpContextId(), 1);
    for (const char* menu : {"Menu_Edit", "Menu_View", "Menu_Reports", "Menu_Charts", "Menu_Resources"}) {
        EXPECT_FALSE(MenuEnabled(menu)) << menu;
    }
    EXPECT_TRUE(MenuEnabled("Menu_Help"));  // as F1 works
    for (const char* item : {"File_Save", "File_SaveAs", "File_Print", "File_Close"})
        EXPECT_FALSE(Enabled(item)) << item;
    EXPECT_EQ(CurrentFile(), Doc("Budget.bp1"));
    EXPECT_EQ(Main().windowTitle(), "Cindral");  // the closed plan is not named

    // New brings the workspace back.
    File().FileNew();
    EXPECT_FALSE(Main().TopPanel()->isHidden());
    EXPECT_TRUE(Enabled("File_Save"));
    EXPECT_EQ(ActiveName(), "Intro");
}

TEST_F(FileMenu, TheRecentListMovesTheOpenedPlanToTheTop) {
    for (const char* name : {"A", "B", "C", "D"}) SaveAs(Doc(QLatin1String(name)));
    EXPECT_EQ(RecentCaptions(), (QStringList{"&1 D ", "&2 C ", "&3 B ", "&4 A "}));
    EXPECT_EQ(StoredRecent(), (QStringList{Doc("D.bp1"), Doc("C.bp1"), Doc("B.bp1"), Doc("A.bp1")}));

    // The third entry moves to the top; the fourth stays.
    File().FileRecent(3);
    EXPECT_EQ(CurrentFile(), Doc("B.bp1"));
    EXPECT_EQ(RecentCaptions(), (QStringList{"&1 B ", "&2 D ", "&3 C ", "&4 A "}));

    // The newest entry writes nothing; a new plan pushes the oldest out.
    File().FileRecent(1);
    EXPECT_EQ(StoredRecent(), (QStringList{Doc("B.bp1"), Doc("D.bp1"), Doc("C.bp1"), Doc("A.bp1")}));
    QDir().mkpath(Folder("Elsewhere"));
    SaveAs(Folder("Elsewhere/E"));
    // Wherever a plan lies, the menu shows it by its name; the tip gives the whole path.
    EXPECT_EQ(RecentCaptions(), (QStringList{"&1 E ", "&2 B ", "&3 D ", "&4 C "}));
    EXPECT_EQ(Main().Menus().Item(QStringLiteral("File_Recent1"))->toolTip(), Folder("Elsewhere/E.bp1"));
    EXPECT_EQ(Main().Menus().Item(QStringLiteral("File_Recent2"))->toolTip(), Doc("B.bp1"));

    // A path that differs only in letter case is the same entry.
    File().AddRecentFile(Doc("C.BP1"));
    File().BuildRecentFilesMenu();
    EXPECT_EQ(StoredRecent(), (QStringList{Doc("C.BP1"), Folder("Elsewhere/E.bp1"), Doc("B.bp1"), Doc("D.bp1")}));

    // Both kinds of entry lead back to their plans.
    File().FileRecent(2);
    EXPECT_EQ(CurrentFile(), Folder("Elsewhere/E.bp1"));
    EXPECT_EQ(RecentCaptions().at(1), "&2 C ");
    File().FileRecent(2);
    EXPECT_EQ(CurrentFile(), Doc("C.bp1"));
}

TEST_F(FileMenu, ARecentEntryAsksToSaveChangesFirst) {
    SaveAs(Doc("A"));
    SaveAs(Doc("B"));
    Change();
    fakes.Messages.Script({MessageAnswer::Cancel});
    File().FileRecent(2);
    EXPECT_EQ(fakes.Messages.Last().Text, "Save changes to B?");
    EXPECT_EQ(CurrentFile(), Doc("B.bp1"));
    fakes.Messages.Script({MessageAnswer::No});
    File().FileRecent(2);
    EXPECT_EQ(CurrentFile(), Doc("A.bp1"));
}

TEST_F(FileMenu, AnEntryWhoseExtensionIsUpperCaseIsFoundAndAMissingOneReported) {
    SaveAs(Doc("Budget.BP1"));
    SaveAs(Doc("Other"));
    EXPECT_EQ(RecentCaptions().at(1), "&2 Budget ");
    File().FileRecent(2);
    EXPECT_EQ(CurrentFile(), Doc("Budget.BP1"));

    QFile::remove(Doc("Other.bp1"));
    File().FileRecent(2);
    EXPECT_TRUE(fakes.Messages.Last().Text.startsWith("Cannot open the plan file."));
    EXPECT_EQ(CurrentFile(), Doc("Budget.BP1"));
    EXPECT_EQ(RecentCaptions().at(1), "&2 Other ");  // the entry stays
}

TEST_F(FileMenu, APlanReopensOnItsSavedSectionReportAndYearView) {
    Main().SelectSectionTab(3);
    Commands().RunReport("Report_Cash");
    Commands().ReportButtonClicked(1);  // Year 2
    SaveAs(Doc("Budget"));
    File().FileNew();
    EXPECT_EQ(ActiveName(), "Intro");
    EXPECT_EQ(Main().YearView(), 1);

    File().FileRecent(1);
    Settle();
    EXPECT_EQ(ActiveName(), "RCash");
    EXPECT_EQ(State().Window.CurrentSectionForm, "Sales");
    EXPECT_TRUE(Main().Windows().IsLoaded("Sales"));
    EXPECT_EQ(Main().YearView(), 2);

    // Saved after the report was closed: it reopens without it.
    Commands().ReportButtonClicked(5);
    File().FileSave();
    File().FileRecent(1);
    Settle();
    EXPECT_EQ(ActiveName(), "Sales");
    EXPECT_FALSE(Main().Windows().IsLoaded("RCash"));
}

TEST_F(FileMenu, BackupAndRestoreGiveTheSameBytes) {
    SaveAs(Doc("Budget"));
    fakes.FileDialogs.ScriptPath(Folder("Documents/Budget Backup"));
    File().FileBackup();
    const FileDialogRequest& backup = fakes.FileDialogs.Last();
    EXPECT_EQ(backup.Title, "Back Up...");
    EXPECT_EQ(backup.DefaultExtension, "bpb");
    EXPECT_EQ(backup.InitialFolder, Folder("Documents"));
    EXPECT_EQ(backup.FileName, "Budget.bpb");
    EXPECT_EQ(backup.Filters, FileFilter::ParseList("Cindral backup files (*.bpb)|*.bpb"));
    const QByteArray original = Bytes(Doc("Budget.bp1"));
    EXPECT_EQ(Bytes(Doc("Budget Backup.bpb")), original);
    EXPECT_EQ(State().Opts.BackupPath, Folder("Documents"));

    Change();
    File().FileSave();
    EXPECT_NE(Bytes(Doc("Budget.bp1")), original);

    // No goes back to the dialog, Yes restores.
    fakes.FileDialogs.ScriptPath(Doc("Budget Backup.bpb"));
    fakes.FileDialogs.ScriptPath(Doc("Budget Backup.bpb"));
    fakes.Messages.Script({MessageAnswer::No, MessageAnswer::Yes});
    File().FileRestore();
    ASSERT_EQ(fakes.Messages.Count(), 2);
    const MessageRequest& ask = fakes.Messages.Last();
    EXPECT_EQ(ask.Text,
              "Cindral is about to restore information from the file Budget Backup.bpb. This operation will "
              "overwrite the information in your current business plan. Do you wish to continue?");
    EXPECT_EQ(ask.Title, "Restore");
    EXPECT_EQ(ask.DefaultButton, MessageAnswer::No);
    EXPECT_EQ(Bytes(Doc("Budget.bp1")), original);
    EXPECT_EQ(Company(), "");
    EXPECT_FALSE(Main().TopPanel()->isHidden());
    EXPECT_EQ(ActiveName(), "Intro");
}

TEST_F(FileMenu, RestoreRefusesAnotherCompanysBackupAndCancelChangesNothing) {
    WritePlanFile(Doc("Other.bpb"), "Other Shop", "/books/other.dat");
    Plan().Plan.LinkedCompanyFile = "/books/mine.dat";
    SaveAs(Doc("Mine"));
    Change();
    fakes.FileDialogs.ScriptPath(Doc("Other.bpb"));
    fakes.FileDialogs.ScriptCancel();
    File().FileRestore();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text,
              "Cindral cannot restore because the selected backup file was created in a different company.");
    EXPECT_EQ(fakes.Messages.Last().Title, "Restore");
    EXPECT_EQ(Company(), "Changed Company");  // unsaved changes included
    EXPECT_TRUE(IsPlanModified(Plan()));

    // Cancel at the question ends with nothing changed either.
    WritePlanFile(Doc("Mine Copy.bpb"), "Copy", "/books/mine.dat");
    fakes.FileDialogs.ScriptPath(Doc("Mine Copy.bpb"));
    fakes.Messages.Script({MessageAnswer::Cancel});
    File().FileRestore();
    EXPECT_EQ(Company(), "Changed Company");
    EXPECT_EQ(fakes.Messages.Last().Title, "Restore");
}

TEST_F(FileMenu, BackUpAndRestoreOfAnUnnamedPlanAskForANameFirst) {
    fakes.FileDialogs.ScriptCancel();
    File().FileBackup();
    EXPECT_EQ(fakes.FileDialogs.Last().Title, "Save As...");
    EXPECT_EQ(fakes.FileDialogs.Count(), 1);

    fakes.FileDialogs.ScriptPath(Doc("Named"));
    fakes.FileDialogs.ScriptPath(Doc("Named.bpb"));
    File().FileBackup();
    EXPECT_EQ(Bytes(Doc("Named.bpb")), Bytes(Doc("Named.bp1")));
    EXPECT_FALSE(Bytes(Doc("Named.bpb")).isEmpty());
}

// A backup that cannot be written names the file by its whole path; the plan stays saved.
TEST_F(FileMenu, BackUpThatCannotWriteTheFileSaysWhereAndWhy) {
    SaveAs(Doc("Budget"));
    fakes.Messages.Clear();
    fakes.FileDialogs.ScriptPath(Doc("gone/Budget.bpb"));
    fakes.FileDialogs.ScriptCancel();
    File().FileBackup();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text,
              QStringLiteral("Error attempting to back up plan file. The file \"%1\" could not be saved: No such file "
                             "or directory.")
                  .arg(Doc("gone/Budget.bpb")));
    EXPECT_EQ(fakes.Messages.Last().Title, "Backup");
    EXPECT_EQ(CurrentFile(), Doc("Budget.bp1"));
}

TEST_F(FileMenu, BackupRefusesAnotherExtension) {
    SaveAs(Doc("Budget"));
    fakes.FileDialogs.ScriptPath(Doc("Budget.bak"));
    fakes.FileDialogs.ScriptCancel();
    File().FileBackup();
    EXPECT_EQ(fakes.Messages.Last().Text, "The file selected is not a valid plan backup file.  Extension must be .bpb");
    EXPECT_EQ(fakes.Messages.Last().Title, "Backup");
    EXPECT_FALSE(QFile::exists(Doc("Budget.bak")));
}

class ClearCommand : public FileMenu {
protected:
    // The "Clear Business Plan" dialog answered: Clear, with the text kept or not.
    void AnswerClear(bool keepText) {
        Main().RunDialog = [keepText](QDialog& dialog) {
            auto& clear = static_cast<ClearDataDialog&>(dialog);
            clear.KeepText()->setChecked(keepText);
            clear.ClearButton()->click();
            return 1;
        };
    }
};

TEST_F(ClearCommand, ClearingASavedPlanKeepsItsCompanyAndOptionallyItsText) {
    // A plan file with a plan document after its two blocks.
    PlanFileSession session(MakeRichPlan());
    session.State->CurrentPlanFile = Doc("Rich.bp1").toStdString();
    session.UseOutline(MakeRichOutline());
    ASSERT_TRUE(session.Files.SavePlanFile());
    session.Files.ClosePlanFile();
    const QByteArray original = Bytes(Doc("Rich.bp1"));
    ASSERT_GT(original.size(), 82592);

    fakes.FileDialogs.ScriptPath(Doc("Rich.bp1"));
    File().FileOpen();
    const auto company = Plan().Plan.LinkedCompanyFile;
    Plan().Plan.PlanOptions[50] = Currency();  // the plan tab opens the editor, not the introduction
    AnswerClear(true);
    File().FileClear();
    QByteArray cleared = Bytes(Doc("Rich.bp1"));
    EXPECT_EQ(cleared.mid(82592), original.mid(82592));
    EXPECT_EQ(Plan().Plan.LinkedCompanyFile, company);
    EXPECT_EQ(Company(), "");
    EXPECT_TRUE(Plan().Plan.PlanOptions[50].IsZero());
    EXPECT_EQ(CurrentFile(), Doc("Rich.bp1"));
    EXPECT_FALSE(IsPlanModified(Plan()));

    AnswerClear(false);
    File().FileClear();
    cleared = Bytes(Doc("Rich.bp1"));
    EXPECT_EQ(cleared.size(), 82592);
    EXPECT_EQ(Plan().Plan.LinkedCompanyFile, company);
    EXPECT_EQ(Plan().Plan.PlanOptions[50], CurrencyTrue);  // back to the default
}

TEST_F(ClearCommand, AnUnnamedPlanIsClearedInMemoryAndCancelKeepsIt) {
    Change();
    Plan().Plan.LinkedCompanyFile = "/books/mine.dat";
    Main().RunDialog = [](QDialog& dialog) {
        static_cast<ClearDataDialog&>(dialog).CancelButton()->click();
        return 0;
    };
    File().FileClear();
    EXPECT_EQ(Company(), "Changed Company");

    AnswerClear(true);
    File().FileClear();
    EXPECT_EQ(Company(), "");
    EXPECT_EQ(Plan().Plan.LinkedCompanyFile.Trimmed(), "/books/mine.dat");
    EXPECT_TRUE(Plan().CurrentPlanFile.empty());
    EXPECT_TRUE(QDir(Folder("Documents")).entryList(QDir::Files).isEmpty());  // nothing written
    EXPECT_EQ(fakes.FileDialogs.Count(), 0);
    EXPECT_EQ(ActiveName(), "Intro");
}

class SamplePlans : public CommandsFixture {
protected:
    void SetUp() override {
        WritePlanFile(Folder("samples/Bakery Cafe Sample.bp1"), "Hearthstone Bakery");
        StartupOptions options = Options();
        options.SampleFolder = Folder("samples");
        Start(options);
    }
    void OpenSample() {
        fakes.FileDialogs.ScriptPath(Folder("samples/Bakery Cafe Sample.bp1"));
        File().FileSample();
    }
};

TEST_F(SamplePlans, ASampleOpensAsACopyForTheDocumentsFolder) {
    const QByteArray shipped = Bytes(Folder("samples/Bakery Cafe Sample.bp1"));
    OpenSample();
    const FileDialogRequest& dialog = fakes.FileDialogs.Last();
    EXPECT_EQ(dialog.Title, "Sample Plans");
    EXPECT_EQ(dialog.InitialFolder, Folder("samples"));
    EXPECT_EQ(dialog.Filters, FileFilter::ParseList("Cindral Files (*.bp1)|*.bp1|All Files (*.*)|*.*"));
    EXPECT_TRUE(Plan().PlanIsSample);
    EXPECT_FALSE(File().SampleMode());
    EXPECT_EQ(Company(), "Hearthstone Bakery");
    EXPECT_EQ(CurrentFile(), Doc("Bakery Cafe Sample.bp1"));
    EXPECT_EQ(Main().windowTitle(), "Bakery Cafe Sample - Cindral");
    EXPECT_TRUE(RecentCaptions().isEmpty());
    File().FileMenuDropDown();
    EXPECT_TRUE(Enabled("File_Save")) << "Save asks for a name of the user's own";

    // Saved at the question: through Save As, which offers the sample's name in the documents
    // folder; nothing is written before the user has chosen.
    Change();
    fakes.Messages.Script({MessageAnswer::Yes});
    fakes.FileDialogs.ScriptPath(Doc("Bakery Cafe Sample.bp1"));
    const int dialogs = fakes.FileDialogs.Count();
    File().FileNew();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Calls()[0].Text, "Save changes to Bakery Cafe Sample?");
    ASSERT_EQ(fakes.FileDialogs.Count(), dialogs + 1);
    EXPECT_EQ(fakes.FileDialogs.Last().Title, "Save As...");
    EXPECT_EQ(fakes.FileDialogs.Last().FileName, Doc("Bakery Cafe Sample.bp1"));
    EXPECT_TRUE(QFile::exists(Doc("Bakery Cafe Sample.bp1")));
    EXPECT_EQ(Bytes(Folder("samples/Bakery Cafe Sample.bp1")), shipped);
    EXPECT_EQ(RecentCaptions(), QStringList{"&1 Bakery Cafe Sample "});
    File().FileRecent(1);
    EXPECT_EQ(Company(), "Changed Company");
}

TEST_F(SamplePlans, ASampleOpenedThroughOpenOrByItsPathIsReadOnlyToo) {
    const QString shipped = Folder("samples/Bakery Cafe Sample.bp1");
    const QByteArray bytes = Bytes(shipped);
    for (const bool byOpen : {true, false}) {
        SCOPED_TRACE(byOpen ? "File > Open" : "by path");
        File().FileNew();
        if (byOpen) {
            fakes.FileDialogs.ScriptPath(shipped);
            File().FileOpen();
            EXPECT_EQ(fakes.FileDialogs.Last().Title, "Open File");
        } else {
            ASSERT_TRUE(Main().OpenPlanFile(shipped));
        }
        EXPECT_EQ(Company(), "Hearthstone Bakery");
        EXPECT_TRUE(Plan().PlanIsSample);
        EXPECT_EQ(CurrentFile(), Doc("Bakery Cafe Sample.bp1"));
        // The shipped file is not offered again in the recent list.
        if (byOpen) {
            EXPECT_TRUE(RecentCaptions().isEmpty());
        }
        File().FileMenuDropDown();
        EXPECT_TRUE(Enabled("File_Save"));
        // Ctrl+S (File > Save) goes to Save As; the shipped file stays as it was.
        Change();
        fakes.FileDialogs.ScriptPath(Doc(byOpen ? "Opened Copy" : "Path Copy"));
        File().FileSave();
        EXPECT_EQ(Bytes(shipped), bytes);
        EXPECT_FALSE(Plan().PlanIsSample);
        EXPECT_NE(CurrentFile(), shipped);
        fakes.Messages.Script({MessageAnswer::No});
    }
}

TEST_F(SamplePlans, ASampleWhoseNameIsTakenIsSavedThroughSaveAs) {
    WritePlanFile(Doc("Bakery Cafe Sample.bp1"), "My Own Bakery");
    const QByteArray mine = Bytes(Doc("Bakery Cafe Sample.bp1"));
    OpenSample();
    Change();
    fakes.FileDialogs.ScriptPath(Doc("Bakery Copy"));
    File().FileSave();
    EXPECT_EQ(fakes.FileDialogs.Last().Title, "Save As...");
    EXPECT_EQ(fakes.FileDialogs.Last().FileName, Doc("Bakery Cafe Sample.bp1"));
    EXPECT_EQ(Bytes(Doc("Bakery Cafe Sample.bp1")), mine);
    EXPECT_EQ(CurrentFile(), Doc("Bakery Copy.bp1"));
    EXPECT_FALSE(Plan().PlanIsSample);
    File().FileMenuDropDown();
    EXPECT_TRUE(Enabled("File_Save"));
}

// Ctrl+S works whenever File > Save is enabled, also right after a sample was saved under a
// name of the user's own. A closing file dialog may leave no window active (the window manager
// does not always give the activation back), and the menu's shortcuts only work in the active
// main window: the file commands give it back.
TEST_F(SamplePlans, CtrlSSavesRightAfterSaveAsFromASample) {
    ASSERT_TRUE(ActivateWindow(Main()));
    OpenSample();
    {
        // What the dialog leaves behind: the activation went to a window that is gone.
        QWidget dialog;
        ASSERT_TRUE(ActivateWindow(dialog));
    }
    Settle();
    ASSERT_NE(QApplication::activeWindow(), &Main());
    SaveAs(Doc("Bakery Copy"));
    ASSERT_EQ(CurrentFile(), Doc("Bakery Copy.bp1"));
    EXPECT_TRUE(Enabled("File_Save"));
    EXPECT_EQ(QApplication::activeWindow(), &Main());

    Change("Saved With The Keyboard");
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &Main(), Qt::Key_S,
                    Qt::ControlModifier);
    Settle();
    const PlanFileContent saved = DecodePlanFile(ReadWholeFile(Doc("Bakery Copy.bp1").toStdString()));
    EXPECT_EQ(saved.Plan->CompanyName.Trimmed(), "Saved With The Keyboard");
}

// Ctrl+S on a changed sample asks for a name of the user's own; the shipped file stays as it was.
TEST_F(SamplePlans, CtrlSOnAChangedSampleGoesToSaveAs) {
    ASSERT_TRUE(ActivateWindow(Main()));
    const QByteArray shipped = Bytes(Folder("samples/Bakery Cafe Sample.bp1"));
    OpenSample();
    Settle();
    ASSERT_TRUE(Plan().PlanIsSample);
    Change("Saved With The Keyboard");
    fakes.FileDialogs.ScriptPath(Doc("Keyboard Copy"));
    const int dialogs = fakes.FileDialogs.Count();
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &Main(), Qt::Key_S,
                    Qt::ControlModifier);
    Settle();
    ASSERT_EQ(fakes.FileDialogs.Count(), dialogs + 1);
    EXPECT_EQ(fakes.FileDialogs.Last().Title, "Save As...");
    EXPECT_EQ(CurrentFile(), Doc("Keyboard Copy.bp1"));
    EXPECT_FALSE(Plan().PlanIsSample);
    EXPECT_EQ(Bytes(Folder("samples/Bakery Cafe Sample.bp1")), shipped);
}

TEST_F(SamplePlans, CancellingTheQuestionLeavesOpenAnOrdinaryOpen) {
    Change();
    fakes.Messages.Script({MessageAnswer::Cancel});
    File().FileSample();
    EXPECT_EQ(fakes.FileDialogs.Count(), 0);
    File().FileMenuDropDown();
    fakes.Messages.Script({MessageAnswer::No});
    File().FileOpen();
    EXPECT_EQ(fakes.FileDialogs.Last().Title, "Open File");
}

TEST_F(FileMenu, EveryShippedSampleOpensAsASample) {
    const QDir samples(State().Env.SampleFolder);
    const QStringList names = samples.entryList({"*.bp1"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << State().Env.SampleFolder.toStdString();
    for (const QString& name : names) {
        fakes.FileDialogs.ScriptPath(samples.filePath(name));
        File().FileSample();
        EXPECT_TRUE(Plan().PlanIsSample) << name.toStdString();
        EXPECT_FALSE(Company().empty()) << name.toStdString();
        EXPECT_EQ(CurrentFile(), Doc(name)) << name.toStdString();
        EXPECT_EQ(fakes.Messages.Count(), 0) << name.toStdString();
    }
}

TEST_F(FileMenu, AnOlderPlanIsConvertedBesideItselfAndAskedAboutTheSecondTime) {
    {
        QFile udf(Doc("Mill.udf"));
        ASSERT_TRUE(udf.open(QIODevice::WriteOnly));
        const std::string bytes = EncodeOldPlanFile(*MakeOldPlan(), "");
        udf.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    fakes.FileDialogs.ScriptPath(Doc("Mill.udf"));
    File().FileOpen();
    EXPECT_EQ(Company(), "Old Mill Joinery");
    EXPECT_TRUE(QFileInfo(CurrentFile()).fileName().compare("Mill.bp1", Qt::CaseInsensitive) == 0);
    EXPECT_TRUE(QFile::exists(CurrentFile()));

    fakes.FileDialogs.ScriptPath(Doc("Mill.udf"));
    fakes.FileDialogs.ScriptCancel();
    fakes.Messages.Script({MessageAnswer::No});
    File().FileOpen();
    ASSERT_GE(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text,
              "The file [Mill] has already been converted. Do you wish to overwrite the previously converted file?");
    EXPECT_EQ(fakes.FileDialogs.Count(), 3);  // No went back to the dialog
}

TEST_F(FileMenu, EditsOfAccountRowsAreOfferedForSaving) {
    SaveAs(Doc("Budget"));
    Plan().Accounts.Rows[1].Name = "Checking";
    fakes.Messages.Script({MessageAnswer::Cancel});
    File().FileNew();
    EXPECT_EQ(fakes.Messages.Count(), 1);
    EXPECT_TRUE(Plan().PlanChanged);
    fakes.Messages.Script({MessageAnswer::Yes});
    File().FileNew();
    fakes.Messages.Clear();
    File().FileRecent(1);
    EXPECT_EQ(Plan().Accounts.Rows[1].Name.Trimmed(), "Checking");
    File().FileNew();  // nothing changed since it was read: no question
    EXPECT_EQ(fakes.Messages.Count(), 0);
}

TEST(PlanDisplayName, IsTheFileNameLessItsExtensionOrTheWholePathOfAMissingFile) {
    QTemporaryDir dir;
    const QString budget = QDir(dir.path()).filePath("Budget.bp1");
    QFile(budget).open(QIODevice::WriteOnly);
    EXPECT_EQ(PlanDisplayName(budget), "Budget");
    EXPECT_EQ(PlanDisplayName(dir.path() + "/Gone.bp1"), dir.path() + "/Gone");
    EXPECT_EQ(PlanDisplayName(""), "");
}

}  // namespace
}  // namespace cindral::testing
