/*
 * Builds the plan editor window: its outline, guide and editor panes, the splitter bar, the editor
 * toolbar and their signal wiring, and the toolbar's dispatch, the format keys and the main menus'
 * changes as the window is activated and deactivated. The constructor's order matters: controls
 * and toolbar exist before the editor events are connected and the chart tool is disabled, the
 * window takes the main window's size before the first layout, and the splitter is set up and the
 * bar placed before the outline is built and the select timer starts. Each toolbar action carries
 * its key in its data, by which ToolbarButton finds it and ToolbarClicked dispatches it.
 */
#include "plan/PlanEditor.h"

#include "plan/EditorToolbarIcons.h"

#include "model/PlanRecord.h"
#include "plan/logic/EditorLayout.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/help/HelpIds.h"
#include "platform/richtext/RichTextPane.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

namespace cindral {

namespace {

// The select timer's interval: the selected topic is loaded half a second after a click.
constexpr int kSelectInterval = 500;

struct ToolButton {
    const char* key;
    const char* tip;
};

// The editor toolbar's buttons after BOLD, ITALIC and UNDERLINE and a separator.
const ToolButton kToolButtons[] = {
    {"REPORT", "Insert Summary Report"}, {"CHART", "Insert Graph"}, {"PICTURE", "Insert Picture"},
    {"EXAMPLE", "Insert Example Text"},  {"FIND", "Find"},          {"SPELL", "Spell Check"},
    {"PRINT", "Print Business Plan"},
};

}  // namespace

PlanEditor::PlanEditor(const WindowContext& context, PlanEditorSources sources)
    : ChildWindow(PlanEditor::kWindowName, FormTags::Plan), context_(context), sources_(std::move(sources)) {
    SetHelpContextId(help::kPlanEditor);
    // The menus are looked up by name and held in QPointer fields, which turn null if a menu is
    // deleted.
    editMenu_ = context_.Main.Menus().Menu(QStringLiteral("Menu_Edit"));
    outlineMenu_ = context_.Main.Menus().Menu(QStringLiteral("Menu_Edit2"));
    BuildControls();
    BuildToolbar();
    ConnectEditorEvents();
    // The picture scale is set before any topic is loaded; only the horizontal twips a pixel are
    // used.
    SetDisplayTwipsPerPixel(ScreenTwipsPerPixel(screen()).X);
    // Load.
    editorActivated_ = false;
    viewState_ = plan::SplitView;
    // Without charts both ways to insert one go: the CHART toolbar action, found by its data key,
    // and the Edit menu's chart item.
    if (context_.State.Env.ChartsUnavailable) {
        for (QAction* action : toolbar_->actions()) {
            if (action->data().toString() == QLatin1String("CHART")) action->setEnabled(false);
        }
        if (QAction* chart = context_.Main.Menus().Item(QStringLiteral("Edit_Insert_Chart"))) chart->setEnabled(false);
    }
    navButtonWidth_ = DesignPixels(1095);
    // Sizing to the main window first gives LayoutAll real sizes to work from.
    if (QWidget* main = context_.Main.Widget()) resize(main->size());
    LayoutAll();
    splitter_.Init(container_, bar_, leftPane_, rightPane_);
    const double tppX = ScreenTwipsPerPixel(screen()).X;
    // The window width goes to InitialBarLeft in twips and its result comes back in pixels: 800
    // pixels at 15 twips a pixel are passed as 12000.
    bar_->move(static_cast<int>(plan::InitialBarLeft(static_cast<int>(width() * tppX)) / tppX), 0);
    // The splitter's mouse-up step finishes the placement, and the second layout follows the new
    // pane widths.
    splitter_.MouseUp();
    LayoutAll();
    BuildOutline();
    // When the session did not select the guide tab, the Example tab is shown; the blocker keeps
    // the tab bar from signalling the change, so the pane is filled directly for the current
    // topic.
    if (!context_.State.Session.GuideTabSelected) {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(1);
        FillGuidePane(currentTopicKey_);
    }
    // The timer repeats, so the selected node is checked every half second from here on.
    selectTimer_->start(kSelectInterval);
}

PlanEditor::~PlanEditor() {
    // The panes and the tree report changes while they are taken down; nothing here listens then.
    for (QObject* sender : std::initializer_list<QObject*>{editor_, guide_, tree_, treeModel_, tabs_, selectTimer_}) {
        // Every connection from these senders to this window is cut before the children are
        // destroyed, so no slot runs on a half-destroyed editor.
        QObject::disconnect(sender, nullptr, this, nullptr);
    }
}

void PlanEditor::BuildControls() {
    setAutoFillBackground(true);
    titleStrip_ = new QFrame(this);
    titleStrip_->setObjectName(QStringLiteral("SSPanel1"));
    titleStrip_->setFrameShape(QFrame::HLine);
    titleStrip_->setFrameShadow(QFrame::Sunken);
    titleStrip_->setFixedHeight(DesignPixels(60));

    container_ = new QWidget(this);
    container_->setObjectName(QStringLiteral("picVContainer"));
    bar_ = new QWidget(container_);
    bar_->setObjectName(QStringLiteral("picVSplitter"));
    bar_->resize(DesignPixels(60), 100);
    bar_->setCursor(Qt::SplitHCursor);
    // The bar's mouse events reach eventFilter, which drives the splitter.
    bar_->installEventFilter(this);
    leftPane_ = new QWidget(container_);
    leftPane_->setObjectName(QStringLiteral("sptLeft"));
    rightPane_ = new QWidget(container_);
    rightPane_->setObjectName(QStringLiteral("sptRight"));
    rightPane_->setAutoFillBackground(true);
    QPalette white = rightPane_->palette();
    white.setColor(QPalette::Window, Qt::white);
    rightPane_->setPalette(white);

    tree_ = new QTreeView(leftPane_);
    tree_->setObjectName(QStringLiteral("Outline"));
    // Parented to the tree, the model is deleted with it.
    treeModel_ = new QStandardItemModel(tree_);
    tree_->setModel(treeModel_);
    tree_->setHeaderHidden(true);
    tree_->setIndentation(DesignPixels(240));
    // The tree never starts a label edit by itself, and a double-click opens the topic instead of
    // expanding or collapsing the node.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setExpandsOnDoubleClick(false);
    tree_->installEventFilter(this);
    tree_->viewport()->installEventFilter(this);
    // The node reacts on the press, not on a full click.
    connect(tree_, &QTreeView::pressed, this, &PlanEditor::NodeClicked);
    connect(tree_, &QTreeView::doubleClicked, this, [this] { ShowTopic(SelectedKey()); });
    connect(tree_, &QTreeView::expanded, this, [this](const QModelIndex& i) { SectionExpanded(i, true); });
    connect(tree_, &QTreeView::collapsed, this, [this](const QModelIndex& i) { SectionExpanded(i, false); });
    // LabelEdited receives every change of an item in the model, not only edits of its label.
    connect(treeModel_, &QStandardItemModel::itemChanged, this, &PlanEditor::LabelEdited);

    separator_ = new QFrame(leftPane_);
    separator_->setObjectName(QStringLiteral("Frame1"));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    separator_->setFixedHeight(2);
    prevButton_ = new QPushButton(QLatin1String(plan::PrevCaption), leftPane_);
    prevButton_->setObjectName(QStringLiteral("PrevButton"));
    nextButton_ = new QPushButton(QLatin1String(plan::NextCaption), leftPane_);
    nextButton_->setObjectName(QStringLiteral("NextButton"));
    for (QPushButton* button : {prevButton_, nextButton_}) button->resize(DesignPixels(1095), DesignPixels(375));
    connect(prevButton_, &QPushButton::clicked, this, &PlanEditor::PrevButton_Click);
    connect(nextButton_, &QPushButton::clicked, this, &PlanEditor::NextButton_Click);

    tabs_ = new QTabBar(rightPane_);
    tabs_->setObjectName(QStringLiteral("TabStrip2"));
    tabs_->addTab(QStringLiteral("Topic Guide"));
    // The tabs are told apart by these data keys, not by their captions.
    tabs_->setTabData(0, QStringLiteral("GUIDE"));
    tabs_->addTab(QStringLiteral("Example"));
    tabs_->setTabData(1, QStringLiteral("EXAMPLE"));
    tabs_->setDrawBase(true);
    // tabBarClicked also fires for a click on the tab already current.
    connect(tabs_, &QTabBar::tabBarClicked, this, &PlanEditor::GuideTabClicked);
    guideBox_ = new QWidget(rightPane_);
    guideBox_->setObjectName(QStringLiteral("GuideBox"));
    guideBox_->setAutoFillBackground(true);
    QPalette tip = guideBox_->palette();
    tip.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
    guideBox_->setPalette(tip);
    guide_ = new RichTextPane(guideBox_);
    guide_->setObjectName(QStringLiteral("TXTextControl2"));
    guide_->SetReadOnly(true);
    // The tooltip colour is given to the guide text only on displays with more than 256 colours.
    if (context_.State.Env.DisplayColors > 256) guide_->SetBackground(tip.color(QPalette::Window));

    toolbar_ = new QToolBar(rightPane_);
    toolbar_->setObjectName(QStringLiteral("Toolbar5"));
    editor_ = new RichTextPane(rightPane_);
    editor_->setObjectName(QStringLiteral("TXTextControl1"));
    SetControlTag(editor_, QStringLiteral("EDITOR"));
    connect(editor_, &RichTextPane::TextChanged, this, &PlanEditor::EditorTextChanged);
    connect(editor_, &RichTextPane::FormatChanged, this, &PlanEditor::UpdateFormatButtons);
    connect(editor_, &RichTextPane::FocusGained, this, &PlanEditor::UpdateFormatButtons);
    connect(editor_, &RichTextPane::FocusLost, this, [this] {
        // A press on the toolbar keeps the format buttons as they are.
        if (std::exchange(context_.State.Window.SkipEditorLostFocus, false)) return;
        for (QAction* action : toolbar_->actions()) {
            if (action->isCheckable()) action->setChecked(false);
        }
    });

    captionPanel_ = new QLabel(rightPane_);
    captionPanel_->setObjectName(QStringLiteral("SSPanel2"));
    captionPanel_->setFixedHeight(0);
    captionPanel_->hide();
    captionPanel_->installEventFilter(this);
    // The view button cycles split, guide only and editor only; like its panel it stays out of
    // sight, so the editor keeps the split view unless the View items change it.
    viewButton_ = new QToolButton(captionPanel_);
    viewButton_->setObjectName(QStringLiteral("QMAX"));
    viewButton_->resize(DesignPixels(330), DesignPixels(315));
    viewButton_->hide();
    connect(viewButton_, &QToolButton::clicked, this, [this] {
        // The states cycle 0, 1, 2 and back to 0.
        viewState_ = (viewState_ + 1) % 3;
        ApplyViewState();
    });

    selectTimer_ = new QTimer(this);
    selectTimer_->setObjectName(QStringLiteral("SelectTimer"));
    connect(selectTimer_, &QTimer::timeout, this, &PlanEditor::SelectTimerTick);
}

void PlanEditor::BuildToolbar() {
    const auto add = [this](const char* key, const QString& text, const QString& tip, const QIcon& icon,
                            bool checkable) {
        QAction* action = toolbar_->addAction(icon, text);
        action->setData(QLatin1String(key));
        action->setToolTip(tip);
        action->setCheckable(checkable);
        // The captured key points to a string literal, so it outlives the local formats array it
        // came from.
        connect(action, &QAction::triggered, this, [this, key] { ToolbarClicked(QLatin1String(key)); });
        return action;
    };
    const ToolButton formats[] = {{"BOLD", "Bold"}, {"ITALIC", "Italic"}, {"UNDERLINE", "Underline"}};
    for (const ToolButton& button : formats) {
        add(button.key, QLatin1String(button.tip), QLatin1String(button.tip),
            EditorToolbarIcon(QLatin1String(button.key)), true);
    }
    // The separator gets a key as well, so a lookup by data never sees it as an empty key.
    toolbar_->addSeparator()->setData(QStringLiteral("SEP1"));
    for (const ToolButton& button : kToolButtons) {
        add(button.key, QLatin1String(button.tip), QLatin1String(button.tip),
            EditorToolbarIcon(QLatin1String(button.key)), false);
    }
    // A press on the toolbar must not release the format buttons when the editor loses the focus.
    for (QAction* action : toolbar_->actions()) {
        if (QWidget* button = toolbar_->widgetForAction(action)) button->installEventFilter(this);
    }
}

QAction* PlanEditor::ToolbarButton(const QString& key) const {
    for (QAction* action : toolbar_->actions()) {
        // The first action whose key matches wins; an unknown key gives nullptr.
        if (action->data().toString() == key) return action;
    }
    return nullptr;
}

void PlanEditor::ToolbarClicked(const QString& key) {
    if (key == QLatin1String("BOLD") || key == QLatin1String("ITALIC") || key == QLatin1String("UNDERLINE")) {
        QAction* button = ToolbarButton(key);
        if (button == nullptr) return;
        // The press has already toggled the button, so a refused press beeps and toggles it back.
        if (!CanEdit()) {
            Beep();
            button->setChecked(!button->isChecked());
            return;
        }
        // The focus goes back to the text first, so the format applies to the editor's selection
        // or caret.
        editor_->FocusText();
        RichTextDocument& text = editor_->Document();
        if (key == QLatin1String("BOLD")) text.SetBold(button->isChecked());
        if (key == QLatin1String("ITALIC")) text.SetItalic(button->isChecked());
        if (key == QLatin1String("UNDERLINE")) text.SetUnderline(button->isChecked());
        return;
    }
    if (key == QLatin1String("PRINT")) {
        // Printing goes through the main window's handler, and does nothing when none is set.
        if (context_.Main.FilePrint) context_.Main.FilePrint();
        return;
    }
    // The insert, find and spelling tools are operations of their own on this window.
    static const std::pair<const char*, void (PlanEditor::*)()> kOperations[] = {
        {"REPORT", &PlanEditor::InsertReport}, {"CHART", &PlanEditor::InsertChart},
        {"PICTURE", &PlanEditor::InsertPic},   {"EXAMPLE", &PlanEditor::InsertExample},
        {"FIND", &PlanEditor::FindText},       {"SPELL", &PlanEditor::SpellCheck},
    };
    // There is no break, but the keys are distinct, so at most one operation runs; the format keys
    // and PRINT never get here.
    for (const auto& [button, operation] : kOperations) {
        if (key == QLatin1String(button)) {
            editor_->FocusText();
            (this->*operation)();
        }
    }
}

// A format key (Ctrl+B, Ctrl+I, Ctrl+U) does what a press on its button does: the button turns
// to the other state than the selection's (or the caret's) format has, and the format follows.
void PlanEditor::FormatKeyPressed(const QString& key) {
    QAction* button = ToolbarButton(key);
    if (button == nullptr) return;
    const RichTextDocument& text = editor_->Document();
    const bool on = key == QLatin1String("BOLD")     ? text.Bold()
                    : key == QLatin1String("ITALIC") ? text.Italic()
                                                     : text.Underline();
    // With a bold selection, BOLD leaves the button unchecked, and ToolbarClicked then turns bold
    // off.
    button->setChecked(!on);
    ToolbarClicked(key);
}

void PlanEditor::Activated() {
    MainMenus& menus = context_.Main.Menus();
    // Of the three View menus only Menu_View3 shows while the editor is active.
    menus.SetMenuVisible(QStringLiteral("Menu_View"), false);
    menus.SetMenuVisible(QStringLiteral("Menu_View3"), true);
    menus.SetMenuVisible(QStringLiteral("Menu_View2"), false);
    const auto show = [&menus](const char* item, bool visible) {
        if (QAction* action = menus.Item(QLatin1String(item))) action->setVisible(visible);
    };
    for (const char* item : {"Edit_Undo", "Edit_Line1"}) show(item, true);
    for (const char* item : {"Edit_Line2", "Edit_RowProperties", "Edit_Functions"}) show(item, false);
    menus.SetMenuEnabled(QStringLiteral("Menu_Edit"), true);
    for (const char* item : {"Edit_Line3", "Edit_Insert", "Edit_Line4", "Edit_SpellCheck"}) show(item, true);
    // The print items are brought up to date and the window is marked as activated.
    context_.Main.UpdateMenuPrint();
    editorActivated_ = true;
}

void PlanEditor::Deactivated() {
    MainMenus& menus = context_.Main.Menus();
    // Only the undo, line and row items are switched back here; the View menus and the insert and
    // spelling items stay as Activated left them.
    for (const char* item : {"Edit_Line2", "Edit_RowProperties", "Edit_Functions"}) {
        if (QAction* action = menus.Item(QLatin1String(item))) action->setVisible(true);
    }
    for (const char* item : {"Edit_Undo", "Edit_Line1"}) {
        if (QAction* action = menus.Item(QLatin1String(item))) action->setVisible(false);
    }
}

}  // namespace cindral
