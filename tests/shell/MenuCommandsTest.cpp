// The grid's header first: its cell types must not meet the plan record's names before it.
#include "platform/grid/SpreadsheetGrid.h"

#include "CommandsFixture.h"

#include "pages/PageShell.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/WindowOperations.h"
#include "platform/forms/WindowUtilities.h"
#include "sheets/SheetPage.h"
#include "shell/EditMenu.h"
#include "shell/MainWindow.h"
#include "shell/ResourcesWindow.h"
#include "support/EngineFixtures.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace cindral::testing {
namespace {

// Counts the key presses a widget receives.
class KeyCounter : public QObject {
public:
    // Number of KeyPress events seen so far; the tests read it after a command to tell whether the
    // command reached the control as a keystroke.
    int Presses = 0;

protected:
    // Counts only KeyPress events and then defers to the base filter, which does not consume them,
    // so the watched widget still receives every key it is sent.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++Presses;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// A child window with one control of each kind the Edit menu tells apart, recording the sheet
// and plan editor operations the main window calls on it. The real windows' sets of operations
// are checked in WindowOperationsTest.cpp.
class ProbeWindow : public ChildWindow, public SheetEditing, public PlanEditing {
    Q_OBJECT

public:
    // Builds one control of each kind: a line edit, three 3 by 3 grids, a text editor, a button
    // and a tree view. Only the tags tell the grids apart: Sheet is WORKSHEET, Report is REPORT,
    // and Plain gets no tag, so it stands for any other grid.
    explicit ProbeWindow(const QString& name, const QString& formTag = {}) : ChildWindow(name, formTag) {
        auto* layout = new QVBoxLayout(this);
        Line = new QLineEdit(this);
        Sheet = new SpreadsheetGrid(this);
        Report = new SpreadsheetGrid(this);
        Plain = new SpreadsheetGrid(this);
        Editor = new QTextEdit(this);
        Button = new QPushButton(QStringLiteral("OK"), this);
        Outline = new QTreeView(this);
        Outline->setObjectName(QStringLiteral("Outline"));
        // Each grid gets three columns and three rows, so it has cells to hold the focus.
        for (SpreadsheetGrid* grid : {Sheet, Report, Plain}) {
            grid->SetColumnCount(3);
            grid->SetRowCount(3);
        }
        SetControlTag(Sheet, QStringLiteral("WORKSHEET"));
        SetControlTag(Report, QStringLiteral("REPORT"));
        SetControlTag(Editor, QStringLiteral("EDITOR"));
        // Every control goes into the window's layout, so each one can take the focus in the cases
        // below.
        for (QWidget* w : std::initializer_list<QWidget*>{Line, Sheet, Report, Plain, Editor, Button, Outline}) {
            layout->addWidget(w);
        }
    }

    // Records the numeric code the main window passes. The sheet test expects 22, 24, 3, 6 and 18
    // for Paste, Cut, Copy, Functions and Row Properties, in that order.
    void EditFunctions(int code) override { Calls << QStringLiteral("EditFunctions(%1)").arg(code); }
    // The answer comes from CanEditAnswer, so a case can make the editor refuse editing without a
    // real object in the selection.
    bool CanEdit() const override { return CanEditAnswer; }
    // Each insert, find and outline operation only appends its name to Calls, so a test can check
    // which operations ran and in what order.
    void InsertReport() override { Calls << QStringLiteral("InsertReport"); }
    void InsertChart() override { Calls << QStringLiteral("InsertChart"); }
    void InsertPic() override { Calls << QStringLiteral("InsertPic"); }
    void InsertExample() override { Calls << QStringLiteral("InsertExample"); }
    void FindText() override { Calls << QStringLiteral("FindText"); }
    void SpellCheck() override { Calls << QStringLiteral("SpellCheck"); }
    void SyncToOutline() override { Calls << QStringLiteral("SyncToOutline"); }
    // The command is logged as its integer value; OutlineCommand::Remove shows up as
    // "OutlineEdit(1)".
    void OutlineEdit(OutlineCommand command) override {
        Calls << QStringLiteral("OutlineEdit(%1)").arg(static_cast<int>(command));
    }
    // The view is logged as an integer, like the outline command above.
    void SetViewState(EditorView view) override {
        Calls << QStringLiteral("SetViewState(%1)").arg(static_cast<int>(view));
    }

    QLineEdit* Line;
    SpreadsheetGrid* Sheet;
    SpreadsheetGrid* Report;
    SpreadsheetGrid* Plain;
    QTextEdit* Editor;
    QPushButton* Button;
    QTreeView* Outline;
    // Log of the operations called on this window, in call order; it is never cleared, so later
    // checks compare against the whole list.
    QStringList Calls;
    // Starts true; the focus test resets it to true before each case, because only one case turns
    // it off.
    bool CanEditAnswer = true;
};

namespace {

// Fixture that starts the application's command layer before each test and adds helpers for probe
// windows, menu state and the clipboard.
class Menus : public CommandsFixture {
protected:
    // Start() runs before every test, so each test begins from a freshly started main window.
    void SetUp() override { Start(); }
    WindowRegistry& Windows() { return Main().Windows(); }

    // Shows a probe window as the section page of a tab (2 "General", 3 "Sales", 4 "Expense").
    ProbeWindow& ShowProbe(int tab, const char* name) {
        // The factory has to be registered before the tab is selected, because selecting the tab
        // is what creates the window. The static_cast holds because Find returns the window that
        // factory built.
        const QString window = QLatin1String(name);
        Windows().Register(window, [window] { return std::make_unique<ProbeWindow>(window); });
        Main().SelectSectionTab(tab);
        return *static_cast<ProbeWindow*>(Windows().Find(window));
    }
    // Puts a probe in the place of the plan editor.
    ProbeWindow& ProbeEditor() {
        // The existing plan editor is unloaded, and Settle runs so the unload finishes before a
        // factory for BPLAN is registered again. Showing tab 6 after that builds the probe in its
        // place.
        Windows().Unload(QStringLiteral("BPLAN"));
        Settle();
        Windows().Register(QStringLiteral("BPLAN"),
                           [] { return std::make_unique<ProbeWindow>(QStringLiteral("BPLAN"), FormTags::Plan); });
        // Option 50 is set while the welcome tab is shown, then tab 6 is selected. The print test
        // later asserts that tab 6 brings up the window with the Plan form tag.
        Main().SelectSectionTab(1);
        State().Plan().Plan.PlanOptions[50] = Currency();
        Main().SelectSectionTab(6);
        return *static_cast<ProbeWindow*>(Windows().Find(QStringLiteral("BPLAN")));
    }
    // Runs the Edit menu's drop-down handler first so the item states are recomputed for the
    // current focus. It then reads each item's enabled state into a value that EXPECT_EQ can
    // compare and print.
    EditMenuState EditItems() {
        Commands().EditMenuDropDown();
        EditMenuState items;
        items.Undo = Enabled("Edit_Undo");
        items.Cut = Enabled("Edit_Cut");
        items.Copy = Enabled("Edit_Copy");
        items.Paste = Enabled("Edit_Paste");
        items.Delete = Enabled("Edit_Delete");
        items.RowProperties = Enabled("Edit_RowProperties");
        items.Functions = Enabled("Edit_Functions");
        items.Insert = Enabled("Edit_Insert");
        items.SpellCheck = Enabled("Edit_SpellCheck");
        items.Find = Enabled("Edit_Find");
        return items;
    }
    // Empty text clears the clipboard instead of setting an empty string, so the "clipboard empty"
    // cases see no content at all.
    static void SetClipboard(const QString& text) {
        if (text.isEmpty()) {
            QGuiApplication::clipboard()->clear();
        } else {
            QGuiApplication::clipboard()->setText(text);
        }
    }
    // Caption of the named window's title panel; the year-view tests check its suffix.
    QString Title(const char* window) { return TitlePanelCaption(Windows().Find(QLatin1String(window))); }
    bool TabStripShown() { return !Main().TabStrip()->isHidden(); }
};

}  // namespace
}  // namespace cindral::testing

namespace cindral {
// Google Test finds this overload by argument-dependent lookup in EditMenuState's namespace. With
// it, a failed comparison prints every flag instead of raw bytes.
void PrintTo(const EditMenuState& s, std::ostream* out) {
    *out << "Undo " << s.Undo << " Cut " << s.Cut << " Copy " << s.Copy << " Paste " << s.Paste << " Delete "
         << s.Delete << " RowProperties " << s.RowProperties << " Functions " << s.Functions << " Insert " << s.Insert
         << " SpellCheck " << s.SpellCheck << " Find " << s.Find;
}
}  // namespace cindral

namespace cindral::testing {
namespace {

// Drives one probe page through focus, selection, clipboard and undo-block combinations. Each case
// compares the full set of enabled Edit items.
TEST_F(Menus, TheEditMenuFollowsTheFocusedControl) {
    ProbeWindow& page = ShowProbe(2, "General");
    // The Undo item is made visible so its enabled state counts in the comparisons below.
    Main().Menus().Item("Edit_Undo")->setVisible(true);  // as the plan editor shows it
    // One table row: how to focus the control, what to put on the clipboard, whether editor undo
    // is blocked, and the expected items. Fields left out of the designated initializer are false.
    struct Case {
        const char* control;
        std::function<void(ProbeWindow&)> focus;
        const char* clipboard;
        bool undoBlocked;
        EditMenuState expected;
    };
    const Case cases[] = {
        {"text box without selection",
         [](ProbeWindow& p) {
             // setText leaves nothing to undo and deselect removes any selection. With "7" on the
             // clipboard only Paste should be enabled.
             p.Line->setText("125");
             p.Line->setFocus();
             p.Line->deselect();
         },
         "7",
         false,
         {.Paste = true}},
        {"text box without selection, clipboard empty",
         [](ProbeWindow& p) {
             // The same focus as the row above but with an empty clipboard, so Paste drops out and
             // nothing is enabled.
             p.Line->setText("125");
             p.Line->setFocus();
             p.Line->deselect();
         },
         "",
         false,
         {}},
        {"text box with selection",
         [](ProbeWindow& p) {
             // A full selection turns on Cut, Copy and Delete next to Paste.
             p.Line->setText("125");
             p.Line->setFocus();
             p.Line->selectAll();
         },
         "7",
         false,
         {.Cut = true, .Copy = true, .Paste = true, .Delete = true}},
        {"text box after typing",
         [](ProbeWindow& p) {
             // Typing through insert gives the line edit an undo step, so Undo is enabled. The
             // clipboard is empty and nothing is selected, so Undo is the only enabled item.
             p.Line->clear();
             p.Line->setFocus();
             p.Line->insert("4");
         },
         "",
         false,
         {.Undo = true}},
        {"sheet grid",
         [](ProbeWindow& p) { p.Sheet->setFocus(); },
         "7",
         false,
         {.Cut = true, .Copy = true, .Paste = true, .Delete = true, .RowProperties = true, .Functions = true}},
        {"sheet grid, clipboard empty",
         [](ProbeWindow& p) { p.Sheet->setFocus(); },
         "",
         false,
         {.Cut = true, .Copy = true, .Delete = true, .RowProperties = true, .Functions = true}},
        {"beginning balance grid", [](ProbeWindow& p) { p.Report->setFocus(); }, "7", false, {}},
        {"other grid",
         [](ProbeWindow& p) { p.Plain->setFocus(); },
         "7",
         false,
         {.Cut = true, .Copy = true, .Paste = true, .Delete = true}},
        {"editor with selection",
         [](ProbeWindow& p) {
             // With a selection in the editor, the editing items and Insert, Spell Check and Find
             // are all enabled. Paste is expected on even though the clipboard is empty.
             p.Editor->setPlainText("Our market");
             p.Editor->setFocus();
             p.Editor->selectAll();
         },
         "",
         false,
         {.Cut = true, .Copy = true, .Paste = true, .Delete = true, .Insert = true, .SpellCheck = true, .Find = true}},
        {"editor, selection holding an object",
         [](ProbeWindow& p) {
             // With CanEdit answering false, a selection no longer enables Cut, Copy, Paste or
             // Delete, while Insert, Spell Check and Find stay on.
             p.CanEditAnswer = false;
             p.Editor->setPlainText("Our market");
             p.Editor->setFocus();
             p.Editor->selectAll();
         },
         "7",
         false,
         {.Insert = true, .SpellCheck = true, .Find = true}},
        {"editor after typing",
         [](ProbeWindow& p) {
             // The editor keeps Paste on with an empty clipboard, unlike the line edit in the
             // typing case above, and typing adds Undo.
             p.Editor->clear();
             p.Editor->setFocus();
             p.Editor->insertPlainText("x");
         },
         "",
         false,
         {.Undo = true, .Paste = true, .Insert = true, .SpellCheck = true, .Find = true}},
        {"editor after typing, undo blocked",
         [](ProbeWindow& p) {
             // The same typing as the row above, but EditorUndoBlocked removes Undo and leaves
             // every other item as it was.
             p.Editor->clear();
             p.Editor->setFocus();
             p.Editor->insertPlainText("x");
         },
         "",
         true,
         {.Paste = true, .Insert = true, .SpellCheck = true, .Find = true}},
        {"button", [](ProbeWindow& p) { p.Button->setFocus(); }, "7", false, {}},
    };
    // For each case, CanEditAnswer is reset, then the focus is set, the clipboard filled and the
    // undo flag set, all before the menu state is read. This way no case inherits the previous
    // one's setup.
    for (const Case& c : cases) {
        page.CanEditAnswer = true;
        c.focus(page);
        SetClipboard(QLatin1String(c.clipboard));
        State().Window.EditorUndoBlocked = c.undoBlocked;
        EXPECT_EQ(EditItems(), c.expected) << c.control;
    }
    // Without an active window nothing is enabled.
    Windows().Hide(&page);
    // The plan editor is hidden as well as the page, so no child window can remain active.
    Windows().Hide(Windows().Find("BPLAN"));
    // ASSERT stops the test here if a window is still active, since the comparison below only
    // makes sense without one.
    ASSERT_EQ(Windows().ActiveWindow(), nullptr);
    EXPECT_EQ(EditItems(), EditMenuState{});
}

// A menu item shows the key that triggers it where the user is: Ctrl+F is Functions on a sheet
// and Find in the plan text. The items' states follow the focus without the menu being opened,
// and no two enabled items share a key.
TEST_F(Menus, ShortcutsShownAreTheOnesThatWorkAndNoneIsShared) {
    // Functions and Find are both bound to Ctrl+F, so at most one of them may be enabled wherever
    // the focus is.
    ProbeWindow& page = ShowProbe(2, "General");
    EXPECT_EQ(Main().Menus().Item("Edit_Functions")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    EXPECT_EQ(Main().Menus().Item("Edit_Find")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    // Gathers every enabled, visible action under the main window that has a shortcut. A key
    // string met a second time goes into the shared list, so an empty result means no key triggers
    // two items.
    const auto sharedKeys = [this] {
        QStringList seen;
        QStringList shared;
        for (QAction* action : Main().findChildren<QAction*>()) {
            // Actions without a shortcut, disabled or hidden, cannot clash and are skipped.
            if (action->shortcut().isEmpty() || !action->isEnabled() || !action->isVisible()) continue;
            const QString key = action->shortcut().toString();
            (seen.contains(key) ? shared : seen) << key;
        }
        return shared;
    };
    // Where the focus goes and whether Functions and Find are expected on there. On the button
    // both are off.
    const struct {
        const char* where;
        QWidget* focus;
        bool functions;
        bool find;
    } cases[] = {{"sheet grid", page.Sheet, true, false},
                 {"plan text", page.Editor, false, true},
                 {"button", page.Button, false, false}};
    // Settle lets the focus change take effect, and the drop-down is never called. This checks
    // that the item states follow the focus on their own.
    for (const auto& c : cases) {
        c.focus->setFocus();
        Settle();
        EXPECT_EQ(Enabled("Edit_Functions"), c.functions) << c.where;
        EXPECT_EQ(Enabled("Edit_Find"), c.find) << c.where;
        // sharedKeys runs again only to list the clashing keys in the failure message.
        EXPECT_TRUE(sharedKeys().isEmpty()) << c.where << ": " << sharedKeys().join(", ").toStdString();
    }
}

// EditMenuEnabling is checked directly: a focused editor control with a selection, called with
// arguments true and false, yields only Insert, Spell Check and Find. This matches the "selection
// holding an object" row above.
TEST(EditMenuEnabling, AnEditorThatCannotBeAskedEnablesNoEditing) {
    EditFocus focus;
    focus.HasControl = true;
    focus.Tag = ControlTags::Editor;
    focus.HasSelection = true;
    EXPECT_EQ(EditMenuEnabling(focus, true, false), (EditMenuState{.Insert = true, .SpellCheck = true, .Find = true}));
}

// On a WORKSHEET grid the Edit commands become EditFunctions calls with distinct codes, and no key
// press reaches the grid's focus proxy. On a line edit they act on the control itself.
TEST_F(Menus, EditCommandsGoToTheSheetOrAsKeysToTheControl) {
    ProbeWindow& page = ShowProbe(4, "Expense");
    KeyCounter keys;
    page.Sheet->focusProxy()->installEventFilter(&keys);
    page.Sheet->setFocus();
    SetClipboard("12");
    Commands().EditPaste();
    Commands().EditCut();
    Commands().EditCopy();
    Commands().EditFunctions();
    Commands().EditRowProperties();
    // One code per command in the order the commands ran: Paste 22, Cut 24, Copy 3, Functions 6,
    // Row Properties 18.
    EXPECT_EQ(page.Calls, (QStringList{"EditFunctions(22)", "EditFunctions(24)", "EditFunctions(3)", "EditFunctions(6)",
                                       "EditFunctions(18)"}));
    EXPECT_EQ(keys.Presses, 0);

    // The whole text is selected, so Cut empties the line edit and leaves "hello" on the
    // clipboard. Paste brings it back, and Undo takes back the paste, leaving the field empty.
    page.Line->setText("hello");
    page.Line->setFocus();
    page.Line->selectAll();
    Commands().EditCut();
    EXPECT_EQ(page.Line->text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello");
    Commands().EditPaste();
    EXPECT_EQ(page.Line->text(), "hello");
    Commands().EditUndo();
    EXPECT_EQ(page.Line->text(), "");
    // With the cursor at 0, Delete removes the character after it: "abc" becomes "bc".
    page.Line->setText("abc");
    page.Line->setCursorPosition(0);
    Commands().EditDelete();
    EXPECT_EQ(page.Line->text(), "bc");

    // Outside a sheet Row Properties is the keystroke Ctrl+R, which reaches the control
    // rather than the menu's own shortcut.
    KeyCounter lineKeys;
    // Exactly one key press reaches the line edit, and Calls still has its five entries, so Row
    // Properties did not become an EditFunctions call here.
    page.Line->installEventFilter(&lineKeys);
    Commands().EditRowProperties();
    EXPECT_EQ(lineKeys.Presses, 1);
    EXPECT_EQ(page.Calls.size(), 5);
}

// In the plan editor, Paste leaves the clipboard's rich data untouched, and Undo and the editor
// operations go to the plan editor window.
TEST_F(Menus, PastingIntoThePlanTextIsTheEditorsPasteKeyAndLeavesTheClipboard) {
    ProbeWindow& editor = ProbeEditor();
    // setMimeData hands ownership of the data to the clipboard, so it is not deleted here. The
    // data carries both an HTML and a plain form.
    auto* rich = new QMimeData;
    rich->setHtml("<b><i>Strong</i></b> words");
    rich->setText("Strong words");
    QGuiApplication::clipboard()->setMimeData(rich);
    editor.Editor->setFocus();
    // The plan editor's Ctrl+V rule makes the text plain (its own tests); the menu only presses
    // the key, and the clipboard stays as it was.
    Commands().EditPaste();
    // The clipboard still holds the HTML form after pasting.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml());
    // The editor's plain text matches the words of both forms.
    EXPECT_EQ(editor.Editor->toPlainText(), "Strong words");

    // Undo takes back the paste, leaving the editor empty.
    Commands().EditUndo();
    EXPECT_EQ(editor.Editor->toPlainText(), "");
    // EditorOperation calls the given PlanEditing member on the plan editor, which records
    // "InsertReport".
    Commands().EditorOperation(&PlanEditing::InsertReport);
    // The second Edit drop-down records SyncToOutline before Remove is sent as OutlineEdit(1); the
    // expected list fixes that order.
    Commands().Edit2DropDown();
    Commands().Edit2Command(OutlineCommand::Remove);
    EXPECT_EQ(editor.Calls, (QStringList{"InsertReport", "SyncToOutline", "OutlineEdit(1)"}));
}

TEST_F(Menus, ReportCommandsCheckTheLoansWhereTheySayAndReplaceTheWindowShown) {
    // Vendor loan 1 is filled in. The test then shows which reports and charts check it: each
    // check that fails adds one "Invalid Loan" message.
    State().Plan().Plan.VendorFinancing[1] = MakeLoan("Delivery van", "12000", "12", 12, "5");
    Commands().RunReport("Report_Sales");
    EXPECT_EQ(fakes.Messages.Count(), 0);
    EXPECT_EQ(ActiveName(), "RSales");
    EXPECT_EQ(State().Window.ReportVariant, 0);
    EXPECT_EQ(State().Window.CurrentReportForm, "RSales");
    Commands().RunReport("Report_Expenses");
    EXPECT_EQ(State().Window.ReportVariant, 1);

    // The cash plan checks the loans. The bad loan gives exactly one message whose text names the
    // loan and its amount, yet the report is still built.
    Commands().RunReport("Report_Cash");
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Title, "Invalid Loan");
    EXPECT_TRUE(fakes.Messages.Last().Text.startsWith("The loan, [Delivery van,$12,000], contains invalid values."));
    EXPECT_EQ(ActiveName(), "RCash");  // built all the same
    // A new report unloads the previous one, and the section tab strip stays hidden while a report
    // is shown.
    EXPECT_FALSE(Windows().IsLoaded("RSales"));
    EXPECT_FALSE(TabStripShown());

    // The same report again is built anew; a chart replaces it only once the chart is shown.
    int loads = 0;
    // The connection counts WindowLoaded signals, so asking for the cash plan again must load it
    // exactly once more.
    QObject::connect(&Windows(), &WindowRegistry::WindowLoaded, [&loads] { ++loads; });
    Commands().RunReport("Report_Cash");
    EXPECT_EQ(loads, 1);
    fakes.Messages.Clear();
    // The monthly sales chart adds no message, and it unloads the cash plan only once the chart
    // window is shown.
    Commands().RunChart("Chart_MSales");
    EXPECT_EQ(fakes.Messages.Count(), 0);
    EXPECT_EQ(ActiveName(), "ChtLine1");
    EXPECT_FALSE(Windows().IsLoaded("RCash"));
    EXPECT_FALSE(TabStripShown());

    // The chart already shown stays; the profit and loss chart keeps the variant.
    State().Window.ChartVariant = 1;
    Commands().RunChart("Chart_ProfitLoss");
    EXPECT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(State().Window.ChartVariant, 1);
    ChildWindow* chart = Windows().Find("ChtPL");
    // Asking for the chart already shown keeps the same window object.
    Commands().RunChart("Chart_ProfitLoss");
    EXPECT_EQ(Windows().Find("ChtPL"), chart);
    // Expenses by category keeps variant 1 and checks the loans again; sales by category sets
    // variant 0 and does not check. That brings the count to 3.
    Commands().RunChart("Chart_Expenses");
    EXPECT_EQ(State().Window.ChartVariant, 1);
    Commands().RunChart("Chart_Sales");
    EXPECT_EQ(State().Window.ChartVariant, 0);
    EXPECT_EQ(fakes.Messages.Count(), 3);  // Expenses by Category checks, Income by Category does not

    // Closing the window shows the sections again.
    Commands().ReportButtonClicked(5);
    EXPECT_TRUE(Windows().ActiveWindow() != nullptr && ActiveName() != "ChtPie1");
    EXPECT_TRUE(TabStripShown());
    EXPECT_FALSE(Main().Menus().Menu("Menu_View")->menuAction()->isVisible());
}

// The year views can be set from ViewYear, from the View menu's checked item and from the toolbar,
// and each shows in the window title.
TEST_F(Menus, YearViewsFromTheViewMenuTheButtonsAndTheHiddenToolbar) {
    Commands().RunChart("Chart_CashSum");
    // Index 1 selects YearView 2 and the "(Year 2)" suffix, so indexes count from zero while years
    // count from one.
    Commands().ViewYear(1);
    EXPECT_EQ(Main().YearView(), 2);
    EXPECT_TRUE(Title("ChtBar1").endsWith("(Year 2)"));
    Commands().ViewMenuDropDown();
    // After the drop-down, only View_Year1 is checked, and all four items are enabled while a
    // chart is shown.
    for (int i = 0; i < 4; ++i) {
        const QAction* item = Main().Menus().Item(QStringLiteral("View_Year%1").arg(i));
        EXPECT_EQ(item->isChecked(), i == 1) << i;
        EXPECT_TRUE(item->isEnabled()) << i;
    }
    // The YEAR3 toolbar button switches the shown chart's title to "(Year 3)".
    Main().YearToolbarButton("YEAR3")->trigger();
    EXPECT_TRUE(Title("ChtBar1").endsWith("(Year 3)"));
    Commands().RunReport("Report_Balance");
    // Report button 3 gives the summary view, shown as "(Summary)" in the balance sheet's title.
    Commands().ReportButtonClicked(3);
    EXPECT_TRUE(Title("RBal").endsWith("(Summary)"));

    // Without a report window the items are disabled.
    Commands().ReportButtonClicked(5);
    // With no report window left the items are disabled, yet View_Year3 keeps its check mark.
    Commands().ViewMenuDropDown();
    EXPECT_FALSE(Enabled("View_Year0"));
    EXPECT_TRUE(Main().Menus().Item("View_Year3")->isChecked());
}

TEST_F(Menus, TheBeginningBalanceSheetHasNoYearViews) {
    // The plan starts in month 3. The shown strings put the beginning in March and each year's end
    // in February of the following year.
    PlanRecord& plan = State().Plan().Plan;
    plan.StartMonth = 3;
    plan.StartYear = 2025;
    // The beginning balance report gives only a start date and disables report button 0 and the
    // year items; the cash plan enables button 0 again.
    Commands().RunReport("Report_Begin");
    EXPECT_EQ(FormatDateRange(State(), Main(), 2), "For year beginning March 2025");
    EXPECT_FALSE(Main().ReportButton(0)->isEnabled());
    Commands().ViewMenuDropDown();
    EXPECT_FALSE(Enabled("View_Year1"));
    Commands().RunReport("Report_Cash");
    EXPECT_TRUE(Main().ReportButton(0)->isEnabled());
    // Range 1 names the single year ending February. Range 4 names three consecutive year ends,
    // one line for the whole span.
    EXPECT_EQ(FormatDateRange(State(), Main(), 1), "For year ending February 2026");
    EXPECT_EQ(FormatDateRange(State(), Main(), 4), "For years ending February - 2026, 2027, 2028");
}

// PrintHeading trims leading spaces, drops trailing "(Year n)" and "(Summary)" parts, even both
// together, and turns "&&" into "&". The lowercase "(year 1)" is kept, so the match is
// case-sensitive.
TEST(PrintHeading, TakesTheTitleWithoutItsViewAndFirstAmpersand) {
    const std::pair<const char*, const char*> cases[] = {
        {"      Cash Plan (Year 1)", "Cash Plan"},      {"  Profit && Loss (Summary)", "Profit & Loss"},
        {"Ratio Analysis", "Ratio Analysis"},           {"Balance (Summary) (Year 2)", "Balance"},
        {"Break-even (year 1)", "Break-even (year 1)"},
    };
    // Each caption is shown in the failure message so a failing row can be found.
    for (const auto& [caption, heading] : cases) EXPECT_EQ(PrintHeading(caption), heading) << caption;
}

// Print asks the options hook first with the caption "Print - " plus the heading. A cancelled
// dialog prints nothing, and a chart goes to the chart printer.
TEST_F(Menus, PrintingAskedForTheOptionsFirst) {
    QStringList calls;
    bool confirm = false;
    // The hook records each caption and returns nullopt, which stands for Cancel, until confirm is
    // set.
    Main().RunPrintOptions = [&](const QString& caption) -> std::optional<PrintJobOptions> {
        calls << caption;
        if (!confirm) return std::nullopt;
        return PrintJobOptions{};
    };
    Main().RunReportPrinting = [&calls](const PrintJobOptions&) { calls << "report"; };
    Main().RunChartPrinting = [&calls](const PrintJobOptions&) { calls << "chart"; };
    Commands().RunReport("Report_Cash");
    Commands().FilePrint();
    // The first print is cancelled, so only the options call is recorded.
    EXPECT_EQ(calls, QStringList{"Print - Cash Plan"});  // cancelled: nothing printed
    confirm = true;
    Commands().FilePrint();
    // For the financial position chart, File > Print, report button 4 and the PRINT toolbar button
    // each ask for options and then print the chart.
    Commands().RunChart("Chart_FinPos");
    Commands().ReportButtonClicked(4);
    Main().YearToolbarButton("PRINT")->trigger();
    EXPECT_EQ(calls, (QStringList{"Print - Cash Plan", "Print - Cash Plan", "report", "Print - Financial Position",
                                  "chart", "Print - Financial Position", "chart"}));
    // With a chart shown, the File menu's print item reads "&Print Graph...".
    EXPECT_EQ(Main().Menus().Item("File_Print")->text(), "&Print Graph...");
}

// File > Print on a page runs a loop of print-plan dialogs and binder calls until the dialog is
// closed. The editor's selection is restored afterwards, and each page keeps its own View menu.
TEST_F(Menus, ThePlanPrintLoopRunsUntilThePrintDialogIsClosed) {
    ProbeEditor();
    ProbeWindow& editor = *static_cast<ProbeWindow*>(Windows().Find("BPLAN"));
    editor.Editor->setPlainText("Executive summary");
    // The selection runs from anchor 2 to position 9, so the checks at the end can tell whether it
    // was restored.
    QTextCursor selection(editor.Editor->document());
    selection.setPosition(2);
    selection.setPosition(9, QTextCursor::KeepAnchor);
    editor.Editor->setTextCursor(selection);
    int dialogs = 0;
    std::vector<bool> binds;
    // The binder is told to publish exactly when the dialog before it was left with Publish.
    Main().ShowPrintPlan = [&] {
        ++dialogs;
        return dialogs > 2    ? PrintPlanChoice::Closed
               : dialogs == 1 ? PrintPlanChoice::Publish
                              : PrintPlanChoice::Preview;
    };
    // The binder moves the cursor to the end, so the selection checks below show that the loop
    // restores the selection itself.
    Main().ShowBinder = [&](bool publish) {
        binds.push_back(publish);
        editor.Editor->moveCursor(QTextCursor::End);
    };
    Main().SelectSectionTab(2);
    Commands().FilePrint();
    // There are three dialogs and two binder calls: one after each dialog that was not closed,
    // publishing only after the first.
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(binds, (std::vector<bool>{true, false}));
    EXPECT_EQ(editor.Editor->textCursor().anchor(), 2);
    EXPECT_EQ(editor.Editor->textCursor().position(), 9);
    // A page keeps its own View menu: the editor's outline commands are not offered there.
    EXPECT_FALSE(Main().Menus().Menu("Menu_View3")->menuAction()->isVisible());
    EXPECT_TRUE(Main().Menus().Menu("Menu_View2")->menuAction()->isVisible());
    // From the welcome page too.
    Main().SelectSectionTab(1);
    Settle();
    // Setting the counter to 2 makes the next dialog return Closed at once, so each later
    // FilePrint shows a single dialog.
    dialogs = 2;
    Commands().FilePrint();
    EXPECT_EQ(dialogs, 3);
    EXPECT_FALSE(Main().Menus().Menu("Menu_View3")->menuAction()->isVisible());
    // From the plan editor, the editor's View menu is shown again.
    Main().SelectSectionTab(6);
    Settle();
    // ASSERT makes sure tab 6 shows the plan editor before its own View menu is checked.
    ASSERT_EQ(Windows().ActiveWindow()->FormTag(), FormTags::Plan);
    dialogs = 2;
    Commands().FilePrint();
    EXPECT_TRUE(Main().Menus().Menu("Menu_View3")->menuAction()->isVisible());
    EXPECT_FALSE(Main().Menus().Menu("Menu_View2")->menuAction()->isVisible());

    // Reports > Business Plan closes the report shown first.
    Commands().RunReport("Report_Cash");
    dialogs = 2;
    Commands().BusinessPlan();
    EXPECT_FALSE(Windows().IsLoaded("RCash"));
    EXPECT_TRUE(TabStripShown());
    EXPECT_EQ(dialogs, 3);
}

// Printing a resource page asks once for a printer and saves the chosen name and port in the
// options.
TEST_F(Menus, PrintingAResourcePageKeepsThePrinterChosenForTheNextStart) {
    State().Opts.NoWebWarning = true;
    Commands().ResourcesItem(0);
    // One printer, Office on port LPT1:, is installed; the stored name "Old" is replaced by the
    // choice.
    fakes.Printing.SetInstalledPrinters({{"Office", "LPT1:", "Laser"}});
    State().Opts.PrinterName = "Old";
    Commands().FilePrint();
    EXPECT_EQ(fakes.Printing.Calls().count("ChoosePrinter"), 1);
    EXPECT_EQ(State().Opts.PrinterName, "Office");
    EXPECT_EQ(State().Opts.PrinterPort, "LPT1:");
}

// ResourcesItem(0) opens the general resources page in ResDoc, with the browser toolbar shown and
// the tab strip hidden.
TEST_F(Menus, TheResourcesWindowShowsTheLocalPages) {
    State().Opts.NoWebWarning = true;
    Commands().ResourcesItem(0);
    auto* page = qobject_cast<ResourcesWindow*>(Windows().Find("ResDoc"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ActiveName(), "ResDoc");
    // The title panel text starts with a space.
    EXPECT_EQ(page->TitlePanel()->text(), " General Small-Business Resources");
    EXPECT_TRUE(page->Browser()->source().toLocalFile().endsWith("resources/RESOURCE.HTM"));
    EXPECT_FALSE(page->Browser()->toPlainText().isEmpty());
    EXPECT_FALSE(Main().BrowserToolbar()->isHidden());
    EXPECT_FALSE(TabStripShown());
    EXPECT_EQ(Main().Menus().Item("File_Print")->text(), "&Print Page...");
    // Back starts out disabled, because nothing has been visited yet.
    EXPECT_FALSE(Main().BrowserButton("Back")->isEnabled());

    // Links: local pages in the window, web pages in the user's browser.
    Q_EMIT page->Browser()->anchorClicked(QUrl("glossary.htm"));
    EXPECT_TRUE(page->Browser()->source().toLocalFile().endsWith("glossary.htm"));
    EXPECT_TRUE(Main().BrowserButton("Back")->isEnabled());
    Q_EMIT page->Browser()->anchorClicked(QUrl("https://www.sba.gov/"));
    EXPECT_EQ(fakes.Documents.Opened(), QStringList{"https://www.sba.gov/"});
    // Back returns to RESOURCE.HTM and enables Forward. Home also ends on RESOURCE.HTM.
    Commands().BrowserToolbarClicked("Back");
    EXPECT_TRUE(page->Browser()->source().toLocalFile().endsWith("RESOURCE.HTM"));
    EXPECT_TRUE(Main().BrowserButton("Forward")->isEnabled());
    Commands().BrowserToolbarClicked("Forward");
    Commands().BrowserToolbarClicked("Home");
    EXPECT_TRUE(page->Browser()->source().toLocalFile().endsWith("RESOURCE.HTM"));

    // Another page replaces it; the samples index is hidden on close and kept with its history.
    Commands().ResourcesItem(1);
    auto* samples = qobject_cast<ResourcesWindow*>(Windows().Find("ResDoc"));
    ASSERT_NE(samples, nullptr);
    EXPECT_EQ(samples->TitlePanel()->text(), " Business Plan Samples");
    Q_EMIT samples->Browser()->anchorClicked(QUrl("RESOURCE.HTM"));
    samples->CloseClicked();
    EXPECT_EQ(Windows().Find("ResDoc"), samples);
    EXPECT_TRUE(samples->isHidden());
    EXPECT_TRUE(Main().BrowserToolbar()->isHidden());
    EXPECT_TRUE(TabStripShown());
    Commands().ResourcesItem(1);
    EXPECT_EQ(Windows().Find("ResDoc"), samples);
    EXPECT_EQ(ActiveName(), "ResDoc");
    // After reopening, the page shows the one visited before closing and can still go back, so it
    // was not reloaded.
    EXPECT_TRUE(samples->Browser()->source().toLocalFile().endsWith("RESOURCE.HTM"));  // not loaded anew
    EXPECT_TRUE(samples->Browser()->isBackwardAvailable());

    // Any other page is unloaded by its close button; a report replaces the window.
    Commands().ResourcesItem(2);
    EXPECT_TRUE(Windows().Find("ResDoc")->findChild<QLabel*>("SSPanel1")->text().endsWith("Loan Programs"));
    Commands().RunReport("Report_Cash");
    EXPECT_FALSE(Windows().IsLoaded("ResDoc"));
    EXPECT_FALSE(TabStripShown());

    // The maker's site opens in the user's browser.
    Commands().ResourcesItem(4);
    EXPECT_EQ(fakes.Documents.Opened().last(), State().Env.WebSiteAddress);
}

// The browser toolbar's Close unloads page 2, brings back the tab strip and hides the toolbar.
TEST_F(Menus, TheResourcesToolbarCloseUnloadsThePage) {
    Commands().ResourcesItem(2);
    Commands().BrowserToolbarClicked("Close");
    EXPECT_FALSE(Windows().IsLoaded("ResDoc"));
    EXPECT_TRUE(TabStripShown());
    EXPECT_TRUE(Main().BrowserToolbar()->isHidden());
}

// The worksheet toolbar acts only when a sheet grid has the focus. COPY reaches the grid as one
// key press, and CHART or REPORT opens the side of the sheet shown.
TEST_F(Menus, TheWorksheetToolbarOpensTheSideOfTheSheetShown) {
    ProbeWindow& expenses = ShowProbe(4, "Expense");
    expenses.Line->setFocus();
    // The focus is on the line edit, not a sheet grid, so CHART loads no chart.
    Commands().WorksheetToolbarClicked("CHART");  // not a sheet grid: nothing
    EXPECT_FALSE(Windows().IsLoaded("ChtLine1"));

    KeyCounter keys;
    expenses.Sheet->focusProxy()->installEventFilter(&keys);
    expenses.Sheet->setFocus();
    Commands().WorksheetToolbarClicked("COPY");
    EXPECT_EQ(keys.Presses, 1);
    // On the Expense page CHART sets variant 1 and shows ChtLine1. On the Sales page REPORT sets
    // variant 0 and shows RSales.
    Commands().WorksheetToolbarClicked("CHART");
    EXPECT_EQ(State().Window.ChartVariant, 1);
    EXPECT_EQ(ActiveName(), "ChtLine1");

    ProbeWindow& income = ShowProbe(3, "Sales");
    income.Sheet->setFocus();
    Commands().WorksheetToolbarClicked("REPORT");
    EXPECT_EQ(State().Window.ReportVariant, 0);
    EXPECT_EQ(ActiveName(), "RSales");
}

// The real sheet pages' toolbars open the report or chart of their own side without the loan
// check.
TEST_F(Menus, TheSheetsOwnToolbarOpensTheProjectionOfItsSide) {
    Main().SelectSectionTab(4);
    auto* expenses = qobject_cast<SheetPage*>(Windows().Find("Expense"));
    ASSERT_NE(expenses, nullptr);
    // ASSERT checks that REPORT is enabled before triggering it, so a disabled action cannot pass
    // by doing nothing.
    QAction* report = expenses->SheetToolbar()->findChild<QAction*>("REPORT");
    ASSERT_TRUE(report->isEnabled());
    report->trigger();
    EXPECT_EQ(State().Window.ReportVariant, 1);
    EXPECT_EQ(ActiveName(), "RSales");
    EXPECT_EQ(fakes.Messages.Count(), 0);  // no loan check

    Main().SelectSectionTab(3);
    auto* income = qobject_cast<SheetPage*>(Windows().Find("Sales"));
    ASSERT_NE(income, nullptr);
    income->SheetToolbar()->findChild<QAction*>("CHART")->trigger();
    EXPECT_EQ(State().Window.ChartVariant, 0);
    EXPECT_EQ(ActiveName(), "ChtLine1");
}

// The page View menu is disabled on the welcome page. On a page it checks the view in effect:
// View2_QA at first, View2_QOnly after switching to text-only mode.
TEST_F(Menus, ThePagesViewMenu) {
    Commands().View2DropDown();
    EXPECT_FALSE(Enabled("View2_QA"));  // the welcome page
    Main().SelectSectionTab(2);
    auto* page = dynamic_cast<PageShell*>(Windows().Find("General"));
    ASSERT_NE(page, nullptr);
    Commands().View2DropDown();
    EXPECT_TRUE(Enabled("View2_QA"));
    EXPECT_TRUE(Main().Menus().Item("View2_QA")->isChecked());
    // Choosing false keeps the current view, so text-only mode stays off.
    Commands().View2Choose(false);  // the view shown: nothing changes
    EXPECT_FALSE(page->TextOnlyMode());
    Commands().View2Choose(true);
    EXPECT_TRUE(page->TextOnlyMode());
    EXPECT_TRUE(Main().Menus().Item("View2_QOnly")->isChecked());
}

// Expand and collapse all change only the top-level rows, keyed "R1" and "R2" here. The nested
// topic keeps its own expanded state.
TEST_F(Menus, ExpandAndCollapseAllTouchTheSectionsOnly) {
    ProbeWindow& editor = ProbeEditor();
    // The model is parented to the outline view, so it is deleted with it.
    auto* model = new QStandardItemModel(editor.Outline);
    // Each node keeps its key in Qt::UserRole next to its display text.
    const auto node = [](const char* text, const char* key) {
        auto* item = new QStandardItem(QLatin1String(text));
        item->setData(QLatin1String(key), Qt::UserRole);
        return item;
    };
    QStandardItem* section = node("Summary", "R1");
    QStandardItem* topic = node("Mission", "I1001");
    topic->appendRow(node("Detail", "I1002"));
    section->appendRow(topic);
    model->appendRow(section);
    model->appendRow(node("Market", "R2"));
    editor.Outline->setModel(model);
    // Only the topic is expanded beforehand, so the checks can tell whether collapse touches it.
    editor.Outline->setExpanded(topic->index(), true);

    // Collapse closes the section but leaves the topic expanded; expand then opens the section
    // again.
    Commands().OutlineExpand(false);
    EXPECT_FALSE(editor.Outline->isExpanded(section->index()));
    EXPECT_TRUE(editor.Outline->isExpanded(topic->index()));
    Commands().OutlineExpand(true);
    EXPECT_TRUE(editor.Outline->isExpanded(section->index()));
}

}  // namespace
}  // namespace cindral::testing

#include "MenuCommandsTest.moc"
