/*
 * Tests how options are written to the settings store as text and read back, which printer is
 * chosen at start-up and stored at exit, and that choices made in dialogs reach the settings file
 * on disk at once. OptionsStore and StoredPrinter write and read keys under the "Options/" group
 * directly, around calls to LoadOptions, SaveOptions or Start. OptionsChosen replaces each
 * dialog's run with a script through the RunDialog and RunPrintPlan hooks, makes a choice, then
 * reads a copy of the settings file. The last test pins the text rules of ParseStoredBoolean and
 * ParseStoredInteger.
 */
#include "CommandsFixture.h"
#include "ShellFixture.h"

#include "binder/BinderSession.h"
#include "platform/forms/AppState.h"
#include "shell/Options.h"
#include "shell/ShellDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace cindral::testing {
namespace {

// Never starts the shell: tests call LoadOptions and SaveOptions on their own AppState against the
// fixture's store.
class OptionsStore : public ShellFixture {
protected:
    // Writes raw text under "Options/", as a hand-edited settings file might hold it.
    void Store(const char* key, const QString& text) {
        ShellFixture::Store().Open()->setValue(QStringLiteral("Options/") + key, text);
    }
    // Returns the stored text, so tests check the written form ("True", "3") and not the converted
    // value.
    QString Stored(const char* key) {
        return ShellFixture::Store().Open()->value(QStringLiteral("Options/") + key).toString();
    }
    AppState state;
};

// With nothing stored, loading gives every default, including the session's guide tab.
TEST_F(OptionsStore, AFirstStartGetsTheDefaults) {
    LoadOptions(ShellFixture::Store(), state);
    const cindral::Options& o = state.Opts;
    EXPECT_FALSE(o.PrintColor);
    EXPECT_EQ(o.PrintOrientation, 0);
    EXPECT_TRUE(o.ShowBanner);
    EXPECT_FALSE(o.TipsAtStartup);
    EXPECT_EQ(o.TipNumber, 1);
    EXPECT_EQ(o.PlanFontName, "Times New Roman");
    EXPECT_FALSE(o.PlanChartsInColor);
    EXPECT_FALSE(o.DoubleSpace);
    EXPECT_EQ(o.FontSizing, 0);
    EXPECT_EQ(o.BackupPath, "");
    EXPECT_FALSE(o.NoWebWarning);
    EXPECT_EQ(o.PrinterName, "");  // the system's default printer
    EXPECT_TRUE(state.Session.GuideTabSelected);
}

// Saves every option and checks its text form (booleans as "True"/"False", whole numbers in
// decimal, the program folder under "AppPath"), then loads into a second AppState so that each
// value can only come from the store.
TEST_F(OptionsStore, RoundTripAsText) {
    cindral::Options& o = state.Opts;
    o.PrintColor = true;
    o.PrintOrientation = 3;
    o.TipNumber = 7;
    o.PlanFontName = "Liberation Serif";
    o.PlanChartsInColor = true;
    o.DoubleSpace = true;
    o.FontSizing = -2;
    o.BackupPath = "/home/owner/Backups";
    o.NoWebWarning = true;
    o.ShowBanner = false;
    o.TipsAtStartup = true;
    state.Env.ProgramFolder = "/opt/cindral";
    SaveOptions(ShellFixture::Store(), state);

    EXPECT_EQ(Stored("Color"), "True");
    EXPECT_EQ(Stored("Orient"), "3");
    EXPECT_EQ(Stored("Banner"), "False");
    EXPECT_EQ(Stored("FontSizing"), "-2");
    EXPECT_EQ(Stored("AppPath"), "/opt/cindral");
    // No printer name is set on this state, and the port is then stored as "None".
    EXPECT_EQ(Stored("PrinterPort"), "None");

    AppState loaded;
    LoadOptions(ShellFixture::Store(), loaded);
    const cindral::Options& l = loaded.Opts;
    EXPECT_TRUE(l.PrintColor);
    EXPECT_EQ(l.PrintOrientation, 3);
    EXPECT_EQ(l.TipNumber, 7);
    EXPECT_EQ(l.PlanFontName, "Liberation Serif");
    EXPECT_TRUE(l.PlanChartsInColor);
    EXPECT_TRUE(l.DoubleSpace);
    EXPECT_EQ(l.FontSizing, -2);
    EXPECT_EQ(l.BackupPath, "/home/owner/Backups");
    EXPECT_TRUE(l.NoWebWarning);
    // The banner is always shown and the tips never at start-up, whatever was stored.
    EXPECT_TRUE(l.ShowBanner);
    EXPECT_FALSE(l.TipsAtStartup);
}

// TipNumber ends at 0 here but at 1 on a first start, so text that does not convert skips the
// default as well and leaves the AppState's own value.
TEST_F(OptionsStore, AStoredTextThatDoesNotConvertLeavesTheValueUnset) {
    Store("Orient", "landscape");
    Store("TipNumber", "x");
    Store("Color", "1");
    Store("DoubleSpace", "maybe");
    Store("FontSizing", "2.5");
    Store("PrinterName", "No Such Printer");
    LoadOptions(ShellFixture::Store(), state);
    EXPECT_EQ(state.Opts.PrintOrientation, 0);
    EXPECT_EQ(state.Opts.TipNumber, 0);
    // "1" reads as true because numbers other than 0 count as true, as "-1" does in
    // BooleansAndWholeNumbers.
    EXPECT_TRUE(state.Opts.PrintColor);
    EXPECT_FALSE(state.Opts.DoubleSpace);
    // 2.5 goes to 2 because halves round to the even whole number; 3.5 goes to 4 in
    // BooleansAndWholeNumbers.
    EXPECT_EQ(state.Opts.FontSizing, 2);  // halves to even
    // A printer name that is not installed loads as empty, which means the system's default.
    EXPECT_EQ(state.Opts.PrinterName, "");
}

// The printer last used: selected at start-up when it is still installed, stored at exit.
class StoredPrinter : public ShellFixture {
protected:
    void SetUp() override {
        fakes.Printing.SetInstalledPrinters({{"Office", "LPT1:", "Laser"}, {"Studio", "usb://studio", "Inkjet"}});
    }
    // Writes the name and port together, as a save at exit does.
    void StorePrinter(const QString& name, const QString& port) {
        const auto settings = Store().Open();
        settings->setValue(QStringLiteral("Options/PrinterName"), name);
        settings->setValue(QStringLiteral("Options/PrinterPort"), port);
    }
    QString Stored(const char* key) { return Store().Open()->value(QStringLiteral("Options/") + key).toString(); }
};

TEST_F(StoredPrinter, AListedPrinterIsCurrentAfterStartUp) {
    StorePrinter("Studio", "usb://studio");
    Start();
    EXPECT_EQ(fakes.Printing.CurrentPrinter().DeviceName, "Studio");
    EXPECT_EQ(shell->State().Opts.PrinterName, "Studio");
    SaveOptions(Store(), shell->State());
    EXPECT_EQ(Stored("PrinterName"), "Studio");
    EXPECT_EQ(Stored("PrinterPort"), "usb://studio");
}

// Each pass restarts with Office selected. "Gone" is not installed, and "Studio" paired with
// "LPT1:" does not match Studio's own port, so in both passes Office stays current, and its name
// and port are what is stored.
TEST_F(StoredPrinter, AnUnknownPrinterLeavesTheDefaultWhichIsStoredAtExit) {
    for (const auto& [name, port] : {std::pair{"Gone", "LPT9:"}, std::pair{"Studio", "LPT1:"}}) {
        // Drops the previous pass's shell so that Start reads the newly stored printer.
        shell.reset();
        fakes.Printing.SelectPrinter("Office");
        StorePrinter(name, port);
        Start();
        EXPECT_EQ(fakes.Printing.CurrentPrinter().DeviceName, "Office") << name;
        SaveOptions(Store(), shell->State());
        EXPECT_EQ(Stored("PrinterName"), "Office");
        EXPECT_EQ(Stored("PrinterPort"), "LPT1:");
    }
}

TEST_F(StoredPrinter, ThePrinterChosenInAPrintDialogIsStoredAtExit) {
    Start();
    // The script stands in for running the dialog modally. It returns 0 for any dialog without a
    // "List1" combo box, and otherwise picks index 1 (Studio) and presses "Command1".
    shell->Main().RunDialog = [](QDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("List1"));
        if (printers == nullptr) return 0;
        printers->setCurrentIndex(1);
        dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        return dialog.result();
    };
    EXPECT_TRUE(shell->Main().RunPrintOptions(QStringLiteral("Print - Cash Plan")).has_value());
    SaveOptions(Store(), shell->State());
    EXPECT_EQ(Stored("PrinterName"), "Studio");
    EXPECT_EQ(Stored("PrinterPort"), "usb://studio");
}

// An option is in the settings file as soon as the user has chosen it in its dialog, before
// the program ends: a crash loses nothing, and the publish tool reads it.
class OptionsChosen : public CommandsFixture {
protected:
    // The same two printers as in StoredPrinter, so index 1 is Studio in every script.
    void SetUp() override {
        fakes.Printing.SetInstalledPrinters({{"Office", "LPT1:", "Laser"}, {"Studio", "usb://studio", "Inkjet"}});
    }
    // The value of a key of the options as the settings file on disk holds it now.
    QString OnDisk(const char* key) {
        // Reads a fresh copy of the file through its own QSettings, so the value is what is on
        // disk and not what the open settings object holds in memory. The old copy is removed
        // first because QFile::copy does not overwrite an existing file.
        const QString copy = Folder(QStringLiteral("on disk.conf"));
        QFile::remove(copy);
        // Without a settings file this returns a marker text, which fails every comparison in the
        // table.
        if (!QFile::copy(Store().Open()->fileName(), copy)) return QStringLiteral("(no settings file)");
        return QSettings(copy, QSettings::IniFormat).value(QStringLiteral("Options/") + key).toString();
    }
    // Looks up a child of the dialog by object name; findChild gives nullptr when there is none.
    template <typename Dialog>
    static Dialog* Find(QDialog& dialog, const char* name) {
        return dialog.findChild<Dialog*>(QLatin1String(name));
    }

public:
    // The choices, each in its dialog, as the test's table names them.
    // Ctrl+P: "Print Business Plan", Format: Large, 1.5 line spacing, charts in colour, the second
    // printer; Close.
    void PrintPlanFormat() {
        // The hook scripts the print plan dialog that FilePrint opens.
        Main().findChild<BinderSession*>()->RunPrintPlan = [](QDialog& dialog) {
            auto* sizes = Find<QComboBox>(dialog, "Combo1");
            sizes->setCurrentIndex(sizes->findText(QStringLiteral("Large")));
            Find<QCheckBox>(dialog, "Check2")->setChecked(true);
            Find<QCheckBox>(dialog, "Check1")->setChecked(true);
            // The signal is emitted by hand because setCurrentIndex does not send activated, which
            // only a user's pick does.
            Q_EMIT Find<QComboBox>(dialog, "List1")->activated(1);
            Find<QPushButton>(dialog, "Command3")->click();
            return dialog.result();
        };
        Commands().FilePrint();
    }
    // A report's "Print" dialog: the second printer, landscape, in colour; Print.
    void PrintOptions() {
        Main().RunDialog = [](QDialog& dialog) {
            Find<QComboBox>(dialog, "List1")->setCurrentIndex(1);
            // Index 3 of the orientation box is stored as "Orient" "3" in the table.
            Find<QComboBox>(dialog, "Combo1")->setCurrentIndex(3);
            Find<QCheckBox>(dialog, "Check1")->setChecked(true);
            Find<QPushButton>(dialog, "Command1")->click();
            return dialog.result();
        };
        ASSERT_TRUE(Main().RunPrintOptions(QStringLiteral("Print - Cash Plan")).has_value());
    }
    // Help > Business Plan Tips: tips at start-up ticked, two tips on; Close.
    void Tips() {
        Main().RunDialog = [](QDialog& dialog) {
            Find<QCheckBox>(dialog, "Check1")->setChecked(true);
            Find<QPushButton>(dialog, "Command1")->click();
            // "Command1" is pressed twice for the two tips, and the table expects TipNumber "4"
            // afterwards.
            Find<QPushButton>(dialog, "Command1")->click();
            Find<QPushButton>(dialog, "Command3")->click();
            return dialog.result();
        };
        Main().ShowPlanTips();
    }
    // The web warning before a web page: "Do not display this message in the future"; OK.
    void WebWarning() {
        Main().RunDialog = [](QDialog& dialog) {
            // The web warning is the only dialog this script expects to be given.
            auto& warning = static_cast<WebWarningDialog&>(dialog);
            warning.DontAsk()->setChecked(true);
            warning.OkButton()->click();
            return dialog.result();
        };
        Main().OpenWebAddress(State().Env.UpgradeAddress, true);
    }
    // File > Back Up into a folder of its own.
    void Backup() {
        // The folder is made first; the stored BackupPath is that folder, not the backup file's
        // path inside it.
        QDir().mkpath(Folder(QStringLiteral("Backups")));
        fakes.FileDialogs.ScriptPath(Folder(QStringLiteral("Backups/Budget Backup")));
        File().FileBackup();
    }
};

// Each case starts with no settings and no documents, saves a new plan as "Budget", makes its
// choice, and reads the keys from disk while the shell is still running.
TEST_F(OptionsChosen, AreInTheSettingsFileBeforeTheProgramEnds) {
    struct Case {
        const char* what;
        // A pointer to one of the scripting members above, called on the fixture itself.
        void (OptionsChosen::*choose)();
        std::vector<std::pair<const char*, QString>> stored;
    };
    const Case cases[] = {
        {"print plan format",
         &OptionsChosen::PrintPlanFormat,
         {{"FontSizing", "2"}, {"DoubleSpace", "True"}, {"PlanChartsInColor", "True"}, {"PrinterName", "Studio"}}},
        {"print options",
         &OptionsChosen::PrintOptions,
         {{"Orient", "3"}, {"Color", "True"}, {"PrinterName", "Studio"}, {"PrinterPort", "usb://studio"}}},
        {"tips", &OptionsChosen::Tips, {{"TipsAtStartup", "True"}, {"TipNumber", "4"}}},
        {"web warning", &OptionsChosen::WebWarning, {{"NoWebWarning", "True"}}},
        {"backup folder", &OptionsChosen::Backup, {{"BackupPath", Folder(QStringLiteral("Backups"))}}},
    };
    for (const Case& c : cases) {
        shell.reset();
        // QDir::removeRecursively returns true also when the folder does not exist, so these
        // asserts fail only when something is left behind.
        ASSERT_TRUE(QDir(Folder(QStringLiteral("settings"))).removeRecursively());
        ASSERT_TRUE(QDir(Folder(QStringLiteral("Documents"))).removeRecursively());
        Start();
        SaveAs(Doc(QStringLiteral("Budget")));
        (this->*c.choose)();
        for (const auto& [key, value] : c.stored) EXPECT_EQ(OnDisk(key), value) << c.what << ": " << key;
    }
}

// Booleans are read without regard to case, and "-1" and "0" stand for true and false. Whole
// numbers are trimmed and rounded. Input that is refused returns false and leaves the target as it
// was.
TEST(StoredValues, BooleansAndWholeNumbers) {
    const std::pair<const char*, bool> booleans[] = {
        {"True", true}, {"false", false}, {"TRUE", true}, {"-1", true}, {"0", false}};
    for (const auto& [text, expected] : booleans) {
        // Starts opposite to the expected value, so a parse that writes nothing fails the check.
        bool value = !expected;
        EXPECT_TRUE(ParseStoredBoolean(QString::fromLatin1(text), value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    bool unchanged = true;
    EXPECT_FALSE(ParseStoredBoolean("yes", unchanged));
    EXPECT_TRUE(unchanged);
    int n = 5;
    EXPECT_TRUE(ParseStoredInteger(" 12 ", n));
    EXPECT_EQ(n, 12);
    // 3.5 rounds half to even, to 4.
    EXPECT_TRUE(ParseStoredInteger("3.5", n));
    EXPECT_EQ(n, 4);
    // Eleven digits lie outside the range of int, so the text is refused and n keeps 4, as it does
    // for the empty text.
    EXPECT_FALSE(ParseStoredInteger("99999999999", n));
    EXPECT_FALSE(ParseStoredInteger("", n));
    EXPECT_EQ(n, 4);
}

}  // namespace
}  // namespace cindral::testing
