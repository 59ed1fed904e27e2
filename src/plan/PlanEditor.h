#pragma once

#include "plan/VerticalSplitter.h"
#include "platform/forms/ChildWindow.h"
#include "platform/forms/DialogRunner.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowOperations.h"

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QString>

// The model's headers are plain C++20, which the meta-object compiler does not read; it needs
// nothing of them.
#ifndef Q_MOC_RUN
#include "model/ObjectDescriptor.h"
#include "model/Outline.h"
#include "model/Workspace.h"
#include "plan/logic/PlanObjects.h"
#include "plan/logic/PlanOutline.h"
#endif

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTabBar;
class QTimer;
class QHelpEvent;
class QToolBar;
class QToolButton;
class QTreeView;

namespace cindral {

namespace plan {
struct WalkStep;
}
class ObjectDialog;
class RichTextPane;
struct KeyStroke;

class MessageService;
class PlanTools;
struct PlanState;
class TempFolder;

// What the editor reads and writes besides its window: the outline block of the open plan
// file (nothing when there is none, as for a new plan; cindral::Error when it is damaged), the
// temporary folder that holds the topic files, and the tools of the run (find and replace,
// spelling) that its FIND and SPELL commands open.
struct PlanEditorSources {
    std::function<std::optional<OutlineBlock>()> ReadOutline;
    const TempFolder* Temp = nullptr;
    std::shared_ptr<PlanTools> Tools = nullptr;
};

// The outline block of the plan's file, read as the editor loads it: each topic's text written
// into its topic file; a damaged block or a topic file that cannot be written is reported.
// Nothing for a plan without a block, whose appendix and title page texts are then cleared (a
// new or cleared plan starts without the texts of the plan shown before).
std::optional<OutlineBlock> LoadStoredOutline(const PlanEditorSources& sources, PlanState& plan,
                                              MessageService& messages);

// The plan editor "BPLAN": the outline of sections and topics on the left with Previous and
// Next, and on the right the guide and example pane over the editor toolbar and the topic
// editor, divided by a splitter bar. Every topic's text lives in its topic file in the
// temporary folder while the plan is open; the editor holds the shown one.
//
// The main window's Edit, outline and View menus reach it through PlanEditing
// (platform/forms/WindowOperations.h), its own toolbar calls the same operations; the topic
// walks call NextButton_Click and wait for TopicSwitchDone().
class PlanEditor final : public ChildWindow, public PlanEditorLink, public PlanEditing {
    Q_OBJECT

public:
    // The window's name, by which the program stores and finds it.
    inline static const QString kWindowName = WindowNames::PlanEditor;

    PlanEditor(const WindowContext& context, PlanEditorSources sources);
    ~PlanEditor() override;

    // ---- PlanEditorLink
    // Stores the shown topic's text into its topic file, or deletes the file when the text is
    // empty; a text unchanged since it was loaded or stored is left as its file holds it.
    // Throws cindral::Error when the file cannot be written.
    void SaveCurrentRTF() override;
    std::vector<OutlineSection> Outline() const override;
    void SetPrintFlags(const std::vector<std::pair<std::string, bool>>& flags) override;

    // ---- ChildWindow
    void Activated() override;
    void Deactivated() override;

    // ---- PlanEditing: the operations the main window's menus call
    void SetViewState(EditorView view) override;
    void SyncToOutline() override;
    void OutlineEdit(OutlineCommand command) override;
    bool CanEdit() const override;
    // Edit > Find... and the FIND button: the Find dialog over the shown topic; Edit > Spell
    // Check... and the SPELL button: the spelling check from the shown topic (PlanEditorTools.cpp).
    void FindText() override;
    void SpellCheck() override;

    void NextButton_Click();
    void PrevButton_Click();
    // Character 2 of the tag of the topic the editor shows: "1" its text changed since its
    // last spell check, "0" the check went through it.
    void SetShownTopicSpellPending(bool pending);

    // ---- Inserted objects (PlanEditorObjects.cpp)
    // Insert a summary report, a graph or a picture at the caret through the object dialog.
    void InsertReport() override;
    void InsertChart() override;
    void InsertPic() override;
    // Inserts the shown topic's example text at the caret.
    void InsertExample() override;
    // Opens the object dialog for the object at the caret.
    void EditObject();
    // The object being inserted, edited or rendered.
    ObjectDescriptor& CurrentObject() { return currentObject_; }
    // The id of the caption field of the object table with this id (0: none), and the last
    // table id given out in the shown topic.
    int ObjectFieldId(int tableId) const { return objects_.FieldOf(tableId); }
    int LastObjectTableId() const { return objects_.LastId(); }
    // The display's twips a pixel, which sets the scale of the pictures of a loaded topic
    // (15 on a standard display, 12 with large fonts).
    void SetDisplayTwipsPerPixel(double twipsPerPixel);
    int ImageScale() const { return imageScaleX_; }
    // How the object dialog is shown (tests put their own in place).
    DialogRunner RunDialog = ExecDialog();
    // Beeps sounded by refused actions, counted for the tests.
    int BeepCount() const { return beeps_; }

    // ---- Topics
    // Switches the panes to a topic (a section's first topic); a switch asked for while one
    // runs is carried out after it, the latest request winning.
    void ShowTopic(const QString& key);
    QString CurrentTopicKey() const { return currentTopicKey_; }
    bool TopicSwitchDone() const { return topicSwitchDone_; }
    void ClearTopicSwitchDone() { topicSwitchDone_ = false; }
    // The key of the selected node ("" when none).
    QString SelectedKey() const;
    // Selects a node by key (the select timer then shows its topic).
    void SelectNode(const QString& key);
    // What the select timer does on its tick: shows the selected node's topic unless it is
    // shown already.
    void ShowSelectedTopic();
    const plan::PlanOutline& Model() const { return outline_; }
    int ViewState() const { return viewState_; }
    QString PaneCaption() const { return paneCaption_; }
    // The caption as fitted into the caption panel.
    QString FittedCaption() const;

    RichTextPane* Editor() const { return editor_; }
    RichTextPane* GuidePane() const { return guide_; }
    QTreeView* OutlineView() const { return tree_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (PlanEditor.cpp)
    void BuildControls();
    void BuildToolbar();
    // The outline's name at this place of its viewport when it is cut off there; "" otherwise.
    QString OutlineNameCut(const QPoint& viewportPos) const;
    void OutlineToolTip(const QHelpEvent& help);
    QAction* ToolbarButton(const QString& key) const;
    void ToolbarClicked(const QString& key);
    void FormatKeyPressed(const QString& key);

    // Outline (PlanEditorOutline.cpp)
    void BuildOutline();
    void FillTree();
    QStandardItem* ItemOf(const QString& key) const;
    plan::NodeRef Selected() const;
    void SetImage(plan::NodeRef ref, int image);
    // The outline's picture of an OutlineImageCode, made once for the editor's life.
    const QIcon& NodeIcon(int image);
    QStandardItem* MakeItem(const OutlineNode& node);
    void AddOutlineItem();
    bool RemoveOutlineItem();  // true when something was removed
    void StartLabelEdit();
    // Shows the panes, the view button's face and the View items' checks for viewState_.
    void ApplyViewState();
    void InsertTreeNode(plan::NodeRef place);
    void OutlineFocusChanged(bool gained);
    // The focus moved on to `now`: the outline's menus go once it has left the outline for
    // anything but the menus.
    void OutlineFocusMoved(QWidget* now);
    void OutlineMousePressed(QMouseEvent* event);
    void LabelEdited(QStandardItem* item);
    void NodeClicked(const QModelIndex& index);
    void SectionExpanded(const QModelIndex& index, bool expanded);
    void ApplyWalk(const plan::WalkStep& step);
    void UpdateNavButtons();
    void MarkChanged();

    // Topics (PlanEditorTopics.cpp)
    void SelectTimerTick();
    QString TopicPath(const QString& key) const;
    void SwitchTopic(const QString& key);
    bool LoadTopicText(const QString& key);
    void FillGuidePane(const QString& key);
    void GuideTabClicked(int index);
    void UpdatePaneCaption();
    void EditorTextChanged();
    void UpdateFormatButtons();

    // Objects (PlanEditorObjects.cpp)
    void InsertObject(ObjectKind kind);
    void InsertObjectField(const QString& caption);
    // What is typed next at the caret takes the plan's body format.
    void ApplyBodyFormat();
    // In an empty paragraph right after an object, what is typed next takes the body's font.
    void BodyTextAfterObject();
    bool ShowObjectDialog(ObjectDialog& dialog);
    void SkipLeadingObject();
    int AfterObjectTable(int table) const;
    void ScaleTopicImages();
    void NumberLoadedObjects();
    void TableCreated(int* id);
    std::vector<plan::TextSpan> ObjectTableSpans() const;
    void Beep();
    void ForgetUndoSteps();

    // Editor events (PlanEditorEvents.cpp)
    void ConnectEditorEvents();
    void EditorKeyPressed(KeyStroke* stroke);
    void EditorCaretMoved();
    void EditorFieldHovered();
    void EditorMouseReleased(Qt::MouseButton button, QPoint point);
    void GuideKeyPressed(KeyStroke* stroke);
    bool CaretOnFirstLine() const;

    // Layout (PlanEditorLayout.cpp)
    void LayoutAll();
    void LayoutRightPane(bool showPanes);
    void LayoutLeftPane();
    void LayoutNavButtons();
    void FitPaneCaption();
    void BarMouse(QEvent* event);
    void CaptionPanelPressed(Qt::MouseButton button);

    const WindowContext context_;
    PlanEditorSources sources_;
    plan::PlanOutline outline_;

    // Controls, by their design names.
    QFrame* titleStrip_ = nullptr;  // SSPanel1
    QWidget* container_ = nullptr;  // picVContainer
    QWidget* bar_ = nullptr;        // picVSplitter
    QWidget* leftPane_ = nullptr;   // sptLeft
    QWidget* rightPane_ = nullptr;  // sptRight
    QTreeView* tree_ = nullptr;     // Outline
    QStandardItemModel* treeModel_ = nullptr;
    QFrame* separator_ = nullptr;  // Frame1
    QPushButton* prevButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QTabBar* tabs_ = nullptr;            // TabStrip2
    QWidget* guideBox_ = nullptr;        // GuideBox
    RichTextPane* guide_ = nullptr;      // TXTextControl2
    QToolBar* toolbar_ = nullptr;        // Toolbar5
    RichTextPane* editor_ = nullptr;     // TXTextControl1
    QLabel* captionPanel_ = nullptr;     // SSPanel2
    QToolButton* viewButton_ = nullptr;  // QMAX, on the caption panel
    QTimer* selectTimer_ = nullptr;
    VerticalSplitter splitter_;
    QPointer<QMenu> editMenu_;  // the main window's Edit menu and its outline variant
    QPointer<QMenu> outlineMenu_;

    QString currentTopicKey_;
    QString paneCaption_;
    QString pendingTopicKey_;         // a switch asked for while one runs
    std::array<QIcon, 4> nodeIcons_;  // by OutlineImageCode - 1; null until first asked for
    bool topicLoading_ = false;
    bool editorChanged_ = false;  // the shown text changed since it was loaded or stored
    bool topicSwitchDone_ = false;
    bool focusOutlineAfterLoad_ = false;
    bool onFirstTopic_ = false;
    bool editorActivated_ = false;
    bool fillingTree_ = false;
    int viewState_ = 0;
    int navButtonWidth_ = 0;
    int barPressX_ = 0;
    int captionPresses_ = 0;

    // Objects and editor events
    ObjectDescriptor currentObject_;
    plan::ObjectNumbering objects_;
    int lastEditorKey_ = 0;
    int fieldHoverPosition_ = 0;
    bool caretFixSuspended_ = false;
    int imageScaleX_ = 100;
    int imageScaleY_ = 100;
    int beeps_ = 0;
};

}  // namespace cindral
