#include "ShellFixture.h"

#include "model/Error.h"
#include "model/OutlineBlock.h"
#include "model/PlanFile.h"
#include "model/PlanFileHandle.h"
#include "model/PlanModified.h"
#include "model/PrivateFolders.h"
#include "platform/forms/AppState.h"
#include "shell/SingleInstance.h"
#include "shell/StoredPlanOutline.h"
#include "support/PlanFileSession.h"
#include "support/PlanFixtures.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <optional>

namespace cindral::testing {
namespace {

class Startup : public ShellFixture {
protected:
    void WriteRecent(const QStringList& paths) {
        const auto settings = Store().Open();
        for (int i = 0; i < paths.size(); ++i) {
            settings->setValue(QStringLiteral("Recent Files/RecentFile%1").arg(i + 1), paths[i]);
        }
    }
    // A plan file in the documents folder that was saved on the given section and report window,
    // with the outline given or the default one.
    QString WriteSavedPlan(const QString& name, const char* section, const char* report = "",
                           const std::optional<OutlineBlock>& outline = std::nullopt) {
        const QString path = Folder("Documents/" + name);
        QDir().mkpath(Folder("Documents"));
        PlanFileSession writer(MakeRichPlan());
        if (outline) writer.UseOutline(*outline);
        writer.State->CurrentPlanFile = path.toStdString();
        writer.State->Plan.SavedSectionForm = section;
        writer.State->Plan.SavedReportForm = report;
        const FileResult saved = writer.Files.SavePlanFile();
        EXPECT_TRUE(saved.Ok) << saved.Message;
        return path;
    }
    static QString Touch(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
};

TEST_F(Startup, ACleanProfileShowsTheMainWindowOnTheWelcomePage) {
    Start();
    const AppState& s = shell->State();
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(Main().windowTitle(), "Cindral");
    EXPECT_EQ(ActiveName(), "Intro");
    EXPECT_EQ(s.Window.CurrentSectionForm, "Intro");
    EXPECT_EQ(LoadedNames(), (QStringList{"Intro", "BPLAN"}));
    EXPECT_TRUE(Main().TopPanel()->isVisible());
    EXPECT_TRUE(Main().BannerPanel()->isVisible());
    EXPECT_TRUE(Main().BannerTimer()->isActive());
    EXPECT_EQ(fakes.Messages.Count(), 0);

    // The options of a first start.
    EXPECT_FALSE(s.Opts.PrintColor);
    EXPECT_EQ(s.Opts.PrintOrientation, 0);
    EXPECT_EQ(s.Opts.TipNumber, 1);
    EXPECT_EQ(s.Opts.PlanFontName, "Times New Roman");
    EXPECT_FALSE(s.Opts.PlanChartsInColor);
    EXPECT_FALSE(s.Opts.DoubleSpace);
    EXPECT_EQ(s.Opts.FontSizing, 0);
    EXPECT_EQ(s.Opts.BackupPath, "");
    EXPECT_FALSE(s.Opts.NoWebWarning);
    EXPECT_TRUE(s.Opts.ShowBanner);
    EXPECT_FALSE(s.Opts.TipsAtStartup);

    // The environment.
    EXPECT_EQ(s.Env.EditionCode, "KRT");
    EXPECT_EQ(s.Env.CurrencySign, "$");
    EXPECT_EQ(s.Env.DocumentsFolder, Folder("Documents"));
    EXPECT_EQ(s.Env.PlanFolder, Folder("Documents") + "/");
    EXPECT_TRUE(s.Env.TempFolder.startsWith(fakes.Temp.Folder() + "/"));
    EXPECT_TRUE(QDir(s.Env.TempFolder).exists());
    EXPECT_TRUE(QFile::exists(s.Env.TextFolder + "INTRO.WTF")) << s.Env.TextFolder.toStdString();
    EXPECT_TRUE(QFile::exists(s.Env.HelpFolder + "index.html")) << s.Env.HelpFolder.toStdString();
    EXPECT_TRUE(s.Env.UserLexicon.startsWith(Folder("data")));
    EXPECT_TRUE(s.Env.MainLexicon.endsWith("en_US"));
    EXPECT_FALSE(s.Window.FirstActivationPending);
    EXPECT_TRUE(s.Window.MainWindowActivated);

    // The new plan, unchanged.
    EXPECT_TRUE(s.Plan().CurrentPlanFile.empty());
    EXPECT_FALSE(IsPlanModified(shell->State().Plan()));
    EXPECT_EQ(Main().Menus().Item("Help_About")->text(), "&About Cindral...");
    EXPECT_EQ(Main().Menus().Item("Help_Res4")->text(), "Cindral &on-line...");
}

TEST_F(Startup, ASecondInstanceIsRefused) {
    SingleInstanceLock running(Folder("run"));
    ASSERT_TRUE(running.Acquired());
    EXPECT_EQ(RunStartup(Options()), nullptr);
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text, "Cindral is already running.");
    EXPECT_EQ(fakes.Messages.Last().Title, "Cindral");
    EXPECT_EQ(fakes.Messages.Last().Icon, MessageIcon::Warning);
    EXPECT_TRUE(fakes.Messages.Last().Beep);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "PGMStart");
}

TEST_F(Startup, TheLockIsFreeAgainAfterTheRun) {
    Start();
    shell.reset();
    SingleInstanceLock next(Folder("run"));
    EXPECT_TRUE(next.Acquired());
}

// A lock file that an instance which died left behind does not keep the program from starting;
// while the new instance runs, its lock refuses the next.
TEST_F(Startup, ALockFileLeftByAnEndedInstanceIsTakenOver) {
    QFile left(Touch(Folder("run/cindral.lock")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("99999\nCindral\n");
    left.close();
    Start();
    EXPECT_TRUE(Main().isVisible());
    SingleInstanceLock next(Folder("run"));
    EXPECT_FALSE(next.Acquired());
}

// Every start sweeps away the private folders that runs which died left in the temporary
// folder. A test's profile lives there too, for as long as the test runs, and must never be
// taken for one of them, whatever its age: tests running side by side would lose their files.
TEST_F(Startup, ASweepOfLeftOverFoldersLeavesTheTestsProfile) {
    ASSERT_TRUE(QDir(Folder("Documents")).mkpath("."));
    const std::filesystem::path profile = home.path().toStdString();
    std::filesystem::last_write_time(profile, std::filesystem::last_write_time(profile) - std::chrono::hours(1));
    RemoveStalePrivateFolders(profile.parent_path());
    EXPECT_TRUE(QDir(Folder("Documents")).exists());
}

// The start plan is the newest recent entry only, and only when its file exists.
TEST_F(Startup, TheStartPlanIsTheNewestRecentEntryOnlyWhenItExists) {
    const QString inPlanFolder = Touch(Folder("Documents/Bakery.bp1"));
    const QString elsewhere = Touch(Folder("Shared/Consulting.bp1"));
    const QString missing = Folder("Documents/Gone.bp1");
    const struct {
        QStringList recent;
        QString expected;
    } cases[] = {
        {{inPlanFolder, elsewhere}, inPlanFolder},
        {{elsewhere, inPlanFolder}, elsewhere},
        {{missing, inPlanFolder}, QString()},
        {{}, QString()},
        {{Folder("Documents/notes.txt"), inPlanFolder}, inPlanFolder},  // not a plan: no menu item
    };
    for (const auto& c : cases) {
        QFile::remove(Folder("settings/Brevant.conf"));
        WriteRecent(c.recent);
        shell = RunStartup(Options());
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(shell->State().Window.StartPlanFile, c.expected) << c.recent.join(", ").toStdString();
        // With a start plan the welcome page is not kept for the first activation.
        EXPECT_EQ(Main().Windows().IsLoaded("Intro"), c.expected.isEmpty());
        QStringList opened;
        Main().OpenPlanFile = [&opened](const QString& path) {
            opened << path;
            return true;
        };
        Settle();
        EXPECT_EQ(opened, c.expected.isEmpty() ? QStringList{} : QStringList{c.expected});
        EXPECT_TRUE(shell->State().Window.StartPlanFile.isEmpty());
        shell.reset();
    }
}

TEST_F(Startup, AStartPlanThatCannotBeOpenedFallsBackToTheWelcomePage) {
    WriteRecent({Touch(Folder("Documents/Broken.bp1"))});
    shell = RunStartup(Options());
    ASSERT_NE(shell, nullptr);
    Main().OpenPlanFile = [this](const QString&) {
        fakes.Messages.Show("Cannot open the plan file.");
        return false;
    };
    Settle();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(ActiveName(), "Intro");
    EXPECT_EQ(shell->State().Window.CurrentSectionForm, "Intro");
    EXPECT_TRUE(Main().TopPanel()->isVisible());
}

TEST_F(Startup, TheStartPlanIsReadAtTheFirstActivation) {
    const QString path = WriteSavedPlan("Bakery.bp1", "Sales");
    WriteRecent({path});
    Start();
    EXPECT_EQ(fakes.Messages.Count(), 0);
    EXPECT_EQ(shell->State().Plan().CurrentPlanFile, path.toStdString());
    EXPECT_EQ(shell->State().Plan().Plan.CompanyName.Trimmed(), "Harbour Lane Bakery");
    EXPECT_EQ(ActiveName(), "Sales");
    EXPECT_FALSE(Main().Windows().IsLoaded("Intro"));
    EXPECT_TRUE(shell->Files().OpenFile().IsOpen());
    EXPECT_TRUE(Main().close());
    EXPECT_FALSE(shell->Files().OpenFile().IsOpen());
}

// A run nobody sees (the publish tool) only reads its plan: another run reads it beside it, as
// beside a run that has it open as a sample; a plan open for editing is the run's alone.
TEST_F(Startup, AGivenStartPlanOpensAndARunNobodySeesMakesNoWindowForIt) {
    const QString path = WriteSavedPlan("Kept.bp1", "Sales", "RCash");
    struct Case {
        bool unseen;
        bool sample;  // the plan's folder is the samples' folder
        QStringList loaded;
        QString recent;  // the newest recent file afterwards
        bool shared;     // another run may read the plan meanwhile
    };
    for (const Case& c : {Case{false, false, {"BPLAN", "RCash", "Sales"}, path, false}, Case{true, false, {}, "", true},
                          Case{false, true, {"BPLAN", "RCash", "Sales"}, "", true}, Case{true, true, {}, "", true}}) {
        ASSERT_TRUE(QDir(Folder("settings")).removeRecursively());
        StartupOptions options = Options();
        options.StartPlanFile = path;
        options.Unseen = c.unseen;
        if (c.sample) options.SampleFolder = Folder("Documents");
        Start(options);
        EXPECT_EQ(fakes.Messages.Count(), 0);
        EXPECT_EQ(shell->State().Plan().CurrentPlanFile, path.toStdString());
        EXPECT_EQ(shell->State().Plan().PlanIsSample, c.sample);
        QStringList loaded = LoadedNames();
        loaded.sort();
        EXPECT_EQ(loaded, c.loaded) << c.unseen << c.sample;
        EXPECT_EQ(Store().Open()->value("Recent Files/RecentFile1").toString(), c.recent) << c.unseen << c.sample;
        std::string refused;
        try {
            (void)PlanFileHandle::Open(path.toStdString(), PlanFileLock::Shared);
        } catch (const Error& e) {
            refused = e.what();
        }
        EXPECT_EQ(refused.empty(), c.shared) << c.unseen << c.sample << refused;
        shell.reset();
    }
}

// What a binding without the plan editor reads: the editor's outline (but for the pictures that
// mark the shown topic and the open section) and the topic files the editor wrote.
TEST_F(Startup, TheStoredOutlineGivesTheBindingWhatThePlanEditorGives) {
    StartupOptions options = Options();
    options.StartPlanFile = WriteSavedPlan("Kept.bp1", "Sales", "", MakeRichOutline());
    Start(options);
    auto* editor = dynamic_cast<PlanEditorLink*>(Main().Windows().Find("BPLAN"));
    ASSERT_NE(editor, nullptr);
    const std::vector<TopicText> topics = ReadTopicFiles(shell->Temp());
    ASSERT_FALSE(topics.empty());
    for (const TopicText& topic : topics) ASSERT_TRUE(std::filesystem::remove(shell->Temp().TopicFile(topic.Key)));

    StoredPlanOutline stored(shell->Files(), shell->Temp(), shell->State().Plan(), fakes.Messages);
    stored.SaveCurrentRTF();
    EXPECT_EQ(ReadTopicFiles(shell->Temp()), topics);
    const auto withoutPictures = [](std::vector<OutlineSection> sections) {
        for (OutlineSection& section : sections) {
            section.Node.Image = 0;
            for (OutlineNode& topic : section.Topics) topic.Image = 0;
        }
        return sections;
    };
    EXPECT_EQ(withoutPictures(stored.Outline()), withoutPictures(editor->Outline()));
    EXPECT_EQ(fakes.Messages.Count(), 0);
}

TEST_F(Startup, AStartPlanThatIsNoPlanIsReportedAndTheWelcomePageShown) {
    WriteRecent({Touch(Folder("Documents/Empty.bp1"))});
    Start();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_TRUE(fakes.Messages.Last().Text.startsWith("Cannot open the plan file."));
    EXPECT_EQ(fakes.Messages.Last().Title, "Open");
    EXPECT_TRUE(shell->State().Plan().CurrentPlanFile.empty());
    EXPECT_EQ(ActiveName(), "Intro");
}

TEST_F(Startup, CopiesTheSiblingInstallationsPlansIntoThePlanFolder) {
    const QString sibling = Folder("Sibling");
    Touch(sibling + "/Store.BPW");
    Store().Open(SettingsStore::kSiblingAppKey)->setValue("Options/AppPath", sibling + "/Components/Bin");
    Start();
    EXPECT_TRUE(QFile::exists(Folder("Documents/Store.bp1")));
}

// A desktop of another country starts on a plan of the general rules: its sign is the dollar,
// not the desktop's currency.
TEST_F(Startup, TheCurrencySignIsThePlansNotTheDesktops) {
    StartupOptions options = Options();
    options.Locale = QLocale(QLocale::German, QLocale::Germany);
    Start(options);
    EXPECT_EQ(shell->State().Env.CurrencySign, "$");
    EXPECT_EQ(Main().TabImageSet(), 4);
}

TEST_F(Startup, TheCountryComesFromTheOptionsElseTheLocale) {
    const QString pound(QChar(0x00A3));
    const struct {
        QLocale::Territory territory;
        const char* stored;  // the options' "Country", nullptr for none
        const char* country;
        QString sign;
        int businessType;
        const char* lexicon;
    } cases[] = {
        {QLocale::UnitedKingdom, nullptr, "UK", pound, 4, "en_GB"},
        {QLocale::Canada, nullptr, "CA", "$", 7, "en_CA"},
        {QLocale::UnitedStates, nullptr, "", "$", 7, "en_US"},
        {QLocale::UnitedStates, "UK", "UK", pound, 4, "en_GB"},
        {QLocale::UnitedKingdom, "us", "", "$", 7, "en_US"},
        {QLocale::UnitedKingdom, "CA", "CA", "$", 7, "en_CA"},
        {QLocale::Canada, "Atlantis", "CA", "$", 7, "en_CA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(QLocale::territoryToString(c.territory).toStdString()) + " / " +
                     (c.stored ? c.stored : "nothing stored"));
        {
            const auto settings = Store().Open();
            if (c.stored) {
                settings->setValue(QStringLiteral("Options/Country"), QString::fromLatin1(c.stored));
            } else {
                settings->remove(QStringLiteral("Options/Country"));
            }
        }
        StartupOptions options = Options();
        options.Locale = QLocale(QLocale::English, c.territory);
        Start(options);
        EXPECT_EQ(shell->State().Engine.CountryCode(), c.country);
        EXPECT_EQ(shell->State().Env.CurrencySign, c.sign);
        EXPECT_EQ(shell->State().Plan().Plan.BusinessType, c.businessType);
        EXPECT_TRUE(shell->State().Env.MainLexicon.endsWith(QLatin1String(c.lexicon)))
            << shell->State().Env.MainLexicon.toStdString();
        shell.reset();
    }
}

}  // namespace
}  // namespace cindral::testing
