/*
 * Builds and drives a projection sheet page. The constructor builds the toolbar and the grid, adds
 * an import link to the answer pane, wires Previous and Next, then loads, colors and heads the
 * grid and loads the guidance before the first layout. Toolbar clicks go through ToolbarClicked;
 * most give the grid the focus and pass a command to EditFunctions. LayoutHost stacks the text
 * pane, the toolbar and the grid above the bottom button strip and gives the grid the focus back
 * when it is due. The event filter lets the grid's editing shortcuts beat the menus and starts the
 * wizard from the import link.
 */
#include "sheets/SheetPage.h"

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "model/PlanModified.h"
#include "model/PlanState.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/TextPaneScroll.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/services/Services.h"
#include "sheets/SheetToolbarIcons.h"
#include "sheets/logic/SheetCommands.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

namespace cindral {

namespace {

// Fixed pixel height of the toolbar row above the grid.
constexpr int kToolbarHeight = 24;  // 360 twips
// Turns pixel heights into the twips SheetVisibleRows takes: a strip top of 400 pixels becomes
// 6000 twips.
constexpr int kTwipsPerPixel = 15;
constexpr int kMinimumPageHeight = 80;  // 1200 twips: smaller pages keep their layout
// Left offset, in pixels, of the import link inside the answer pane.
constexpr int kImportLinkLeft = 5;

// The keyed buttons of the sheet's toolbar after its seven blank ones; an empty key is a
// separator.
struct ToolbarButton {
    const char* key;
    const char* tip;
    // Index passed to SheetToolbarIcon; BuildToolbar treats picture 0, not the empty key, as a
    // separator.
    int picture;
};
// This order is the toolbar's left-to-right order; each key becomes the action's object name and
// is what ToolbarClicked compares.
constexpr ToolbarButton kToolbarButtons[] = {
    {"CUT", "Cut", 1},
    {"COPY", "Copy", 2},
    {"PASTE", "Paste", 3},
    {"DELETE", "Delete", 4},
    {"", "", 0},
    {"PROP", "Edit Row Properties", 5},
    {"FUNCTION", "Functions...", 6},
    {"", "", 0},
    {"CHART", "View graph", 7},
    {"REPORT", "View report", 8},
    {"", "", 0},
    {"WIZARD", "Projection Wizard", 9},
};

PageShellOptions OptionsFor(const SheetSideInfo& info) {
    // Both sides share the menus, the style and the text-only toggle; only the names, the help id
    // and the text host slot come from the side.
    PageShellOptions options;
    options.WindowName = QString::fromLatin1(info.WindowName.data(), static_cast<qsizetype>(info.WindowName.size()));
    options.Caption = QString::fromLatin1(info.Caption.data(), static_cast<qsizetype>(info.Caption.size()));
    options.Style = ExplanationStyle::Welcome;  // links only: no currency sign or placeholders
    options.Menus = PageMenus::Question;
    options.TextOnlyToggle = true;
    options.HelpContextId = info.HelpContextId;
    options.TextHostSlot = info.TextHostSlot;
    return options;
}

QString Latin1(std::string_view text) {
    // The explicit length means the view need not end in a null character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

SheetPage::SheetPage(SheetSide side, PageHost& host, SheetContext context, QWidget* parent)
    : PageShell(host, OptionsFor(SideInfo(side)), parent), info_(SideInfo(side)), context_(std::move(context)) {
    // The toolbar and the grid exist before the import link and the first layout, because
    // LayoutHost places both.
    SetFormTag(FormTags::Sheet);
    BuildToolbar();
    BuildGrid();
    importLink_ = new QLabel(Latin1(info_.ImportCaption), AnswerPane());
    importLink_->setObjectName(QStringLiteral("LedgrinImport"));
    // The link is a plain QLabel styled by hand as blue underlined text with a hand cursor, so
    // eventFilter catches its click on mouse release.
    QPalette blue = importLink_->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    importLink_->setPalette(blue);
    QFont underlined = importLink_->font();
    underlined.setUnderline(true);
    importLink_->setFont(underlined);
    importLink_->setCursor(Qt::PointingHandCursor);
    importLink_->adjustSize();
    // Kept hidden until LayoutHost decides whether the wizard is offered.
    importLink_->setVisible(false);
    importLink_->installEventFilter(this);

    connect(PrevButton(), &QPushButton::clicked, this, [this] { Previous(); });
    connect(NextButton(), &QPushButton::clicked, this, [this] { Next(); });
    // Filtering the guidance text control lets eventFilter disable the worksheet buttons when that
    // text gets the focus.
    Explanation()->TextControl()->installEventFilter(this);

    // Fills the grid from the plan, colors it, sets its headers, then loads the guidance and lays
    // the page out.
    LoadSheet();
    ColorSheet();
    SetSheetHeaders();
    LoadGuidance(Latin1(info_.GuidanceFile));
    LayoutHost();
}

SheetPage::~SheetPage() = default;

void SheetPage::BuildToolbar() {
    toolbar_ = new QToolBar(TextHost());
    toolbar_->setObjectName(QStringLiteral("Toolbar2"));
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setFocusPolicy(Qt::NoFocus);
    // Seven hidden blank actions, Button1 to Button7, come first, ahead of the keyed buttons in
    // the toolbar's action list.
    for (int i = 1; i <= 7; ++i) {
        QAction* blank = toolbar_->addAction(QString());
        blank->setObjectName(QStringLiteral("Button%1").arg(i));
        blank->setVisible(false);
    }
    for (const ToolbarButton& button : kToolbarButtons) {
        if (button.picture == 0) {
            toolbar_->addSeparator();
            continue;
        }
        const QString key = QLatin1String(button.key);
        QAction* action = toolbar_->addAction(SheetToolbarIcon(button.picture), QLatin1String(button.tip));
        action->setObjectName(key);
        action->setToolTip(QLatin1String(button.tip));
        // The key is captured by value, so each lambda keeps its own string.
        connect(action, &QAction::triggered, this, [this, key] { ToolbarClicked(key); });
    }
    // Graph and report arrive with their subsystems; until then the buttons stay disabled.
    if (QAction* chart = toolbar_->findChild<QAction*>(QStringLiteral("CHART"))) {
        // An empty hook leaves its button disabled; ToolbarClicked also checks the hook before
        // calling it.
        chart->setEnabled(static_cast<bool>(context_.ShowProjectionChart));
    }
    if (QAction* report = toolbar_->findChild<QAction*>(QStringLiteral("REPORT"))) {
        report->setEnabled(static_cast<bool>(context_.ShowProjectionReport));
    }
}

void SheetPage::ToolbarClicked(const QString& key) {
    if (key == QLatin1String("CUT")) {
        // Each editing button first gives the grid the focus, so the command acts on the grid as
        // it does from the Edit menu.
        grid_->setFocus();
        EditFunctions(SheetCut);
    } else if (key == QLatin1String("COPY")) {
        grid_->setFocus();
        EditFunctions(SheetCopy);
    } else if (key == QLatin1String("PASTE")) {
        grid_->setFocus();
        EditFunctions(SheetPaste);
    } else if (key == QLatin1String("DELETE")) {
        grid_->setFocus();
        ClearCells();
    } else if (key == QLatin1String("PROP")) {
        grid_->setFocus();
        EditFunctions(SheetRowProperties);
    } else if (key == QLatin1String("FUNCTION")) {
        grid_->setFocus();
        EditFunctions(SheetFunctions);
    } else if (key == QLatin1String("CHART")) {
        // The variant is stored in the shared state before the chart command runs.
        context_.State.Window.ChartVariant = info_.Variant;
        if (context_.ShowProjectionChart) context_.ShowProjectionChart();
    } else if (key == QLatin1String("REPORT")) {
        context_.State.Window.ReportVariant = info_.Variant;
        if (context_.ShowProjectionReport) context_.ShowProjectionReport();
    } else if (key == QLatin1String("WIZARD")) {
        // The wizard may rewrite the rows and move the focus, so the grid takes the focus back
        // afterwards.
        if (context_.RunProjectionWizard) context_.RunProjectionWizard(*this);
        grid_->setFocus();
    }
}

void SheetPage::LayoutHost() {
    QWidget* host = TextHost();
    // Nothing is moved while minimized, on a page under 80 pixels tall, or when the text host's
    // area is under 100 square pixels, as 9 by 11 pixels is.
    if (Host().MainWindowMinimized() || height() < kMinimumPageHeight || host->width() * host->height() < 100) return;
    const int width = host->width();
    // Clamped at 0, so a host shorter than the strip puts the strip at its top.
    const int stripTop = std::max(0, host->height() - kButtonStripHeight);
    // Read before any geometry changes, since hiding or resizing widgets can move the focus.
    const bool hadFocus = grid_->hasFocus() || grid_->isAncestorOf(QApplication::focusWidget());

    // The strip with the buttons runs along the bottom in both modes.
    AnswerPane()->setGeometry(0, stripTop, width, kButtonStripHeight);
    AnswerPane()->setVisible(true);
    PlaceSeparator(stripTop);
    PlaceButtons();
    // Shown only when the environment allows the import and a wizard hook exists.
    importLink_->setVisible(Host().Environment().LedgrinAvailable && static_cast<bool>(context_.RunProjectionWizard));
    // Centred on the Next button: Next at y 10 with height 24 and a link 14 high gives 10 + 12 - 7
    // = 15.
    importLink_->move(kImportLinkLeft, NextButton()->y() + NextButton()->height() / 2 - importLink_->height() / 2);

    int textBottom = stripTop;
    // Text-only mode disables and hides the grid and the toolbar, so the text pane reaches down to
    // the strip.
    if (TextOnlyMode()) {
        grid_->setEnabled(false);
        grid_->setVisible(false);
        toolbar_->setVisible(false);
    } else {
        grid_->setEnabled(true);
        // The visible row count comes from the strip top in twips; auto size then fits the grid's
        // size hint to those rows.
        grid_->SetVisibleRows(SheetVisibleRows(static_cast<long>(stripTop) * kTwipsPerPixel));
        grid_->SetAutoSize(true);
        // The grid sits right above the strip at its hinted height, capped so the toolbar still
        // fits: a strip top of 300 and a hint of 400 give 276, grid top 24, toolbar at 0, leaving
        // the text pane no room.
        const int gridHeight =
            std::min(static_cast<QWidget*>(grid_)->sizeHint().height(), std::max(0, stripTop - kToolbarHeight));
        const int gridTop = stripTop - gridHeight;
        grid_->setGeometry(0, gridTop, width, gridHeight);
        grid_->setVisible(true);
        toolbar_->setGeometry(0, gridTop - kToolbarHeight, width, kToolbarHeight);
        toolbar_->setVisible(true);
        textBottom = gridTop - kToolbarHeight;
    }
    // The wizard is started from the sheet's import link, not from the toolbar.
    if (QAction* wizard = toolbar_->findChild<QAction*>(QStringLiteral("WIZARD"))) wizard->setVisible(false);

    // The text pane fills what is left above textBottom.
    PlaceTextPane(textBottom);

    // Back from text-only mode, or the layout took the focus away: the grid takes it again.
    const bool leftTextOnly = wasTextOnly_ && !TextOnlyMode();
    wasTextOnly_ = TextOnlyMode();
    const ChildWindow* active = context_.Main.Windows().ActiveWindow();
    // The focus moves only when this page is the active child window, or none is, and the page is
    // visible, so laying out a page in the background does not take the focus.
    if ((leftTextOnly || (hadFocus && !grid_->hasFocus())) && (active == this || active == nullptr) && isVisible()) {
        grid_->setFocus();
    }
}

void SheetPage::Previous() {
    const auto tab = static_cast<SectionTab>(info_.PreviousTab);
    // A zero timer runs the section switch after the click has been handled, not inside this
    // page's own button signal.
    QTimer::singleShot(0, this, [this, tab] { Host().SelectSection(tab); });
}

void SheetPage::Next() {
    // On sides marked for it, Next first sets the plan's interview resume point to 1.
    if (info_.NextRestartsInterview) SetInterviewResumePoint(Host().Plan(), 1);
    const auto tab = static_cast<SectionTab>(info_.NextTab);
    QTimer::singleShot(0, this, [this, tab] { Host().SelectSection(tab); });
}

void SheetPage::Activated() {
    PageShell::Activated();
    MainMenus& menus = context_.Main.Menus();
    menus.SetMenuEnabled(QStringLiteral("Menu_Edit"), true);
    // Shows the sheet's Edit entries and hides Undo and Edit_Line1 each time the page becomes
    // active.
    for (const char* name : {"Edit_Line2", "Edit_RowProperties", "Edit_Functions"}) {
        if (QAction* item = menus.Item(QLatin1String(name))) item->setVisible(true);
    }
    for (const char* name : {"Edit_Undo", "Edit_Line1"}) {
        if (QAction* item = menus.Item(QLatin1String(name))) item->setVisible(false);
    }
    grid_->setFocus();
    // A plan whose rows were never seeded from the imported history starts the wizard once.
    Byte& wizardDone = IsExpenseSheet() ? Host().Plan().Plan.ExpenseWizardDone : Host().Plan().Plan.SalesWizardDone;
    if (wizardDone == 0 && context_.RunProjectionWizard) {
        context_.RunProjectionWizard(*this);
        wizardDone = 1;
        grid_->setFocus();
    }
}

void SheetPage::Deactivated() {
    // Deactivation only hides the worksheet toolbar; the figures are stored by CommitEdits or
    // Unload.
    context_.Main.SetWorksheetToolbarVisible(false);
}

void SheetPage::CommitEdits() {
    UnLoadSheet();
}

void SheetPage::Unload() {
    UnLoadSheet();
    context_.Main.SetWorksheetToolbarVisible(false);
}

bool SheetPage::IsSheetShortcut(const QKeyEvent& key) const {
    // Only Shift and Control are compared, so Alt does not matter: Ctrl+C, X, V, F and R count
    // only without Shift, while Insert and Delete count with any modifiers.
    const auto mods = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    switch (key.key()) {
        case Qt::Key_C:
        case Qt::Key_X:
        case Qt::Key_V:
        case Qt::Key_F:
        case Qt::Key_R:
            return mods == Qt::ControlModifier;
        case Qt::Key_Insert:
        case Qt::Key_Delete:
            return true;
        default:
            return false;
    }
}

bool SheetPage::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool inGrid = widget != nullptr && (widget == grid_ || grid_->isAncestorOf(widget));
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The grid's own keys win over the main window's menu shortcuts of the same keys.
            if (inGrid && IsSheetShortcut(*static_cast<QKeyEvent*>(event))) {
                // Accepting ShortcutOverride makes Qt deliver the key as a normal key press
                // instead of firing the menu shortcut.
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress: {
            // The page's own key preview leaves Page Up and Page Down to the grid; the arrows
            // scroll a guidance text taller than its pane.
            const FlagScope skipPageKeys(Host().TextPanes().SkipPageKeys, true);
            return PageShell::eventFilter(watched, event);
        }
        case QEvent::FocusIn:
            // Focus in the guidance text disables the worksheet buttons.
            if (watched == Explanation()->TextControl()) context_.Main.SetWorksheetButtonsEnabled(false);
            break;
        case QEvent::MouseButtonRelease:
            // A release on the link starts the wizard and is consumed; with no hook it goes on to
            // the base filter.
            if (watched == importLink_ && context_.RunProjectionWizard) {
                context_.RunProjectionWizard(*this);
                return true;
            }
            break;
        default:
            break;
    }
    return PageShell::eventFilter(watched, event);
}

}  // namespace cindral
