// The outline of the plan editor: building it, the tree that shows it, its edits and walks.
#include "plan/PlanEditor.h"

#include "model/Error.h"
#include "model/OutlineBlock.h"
#include "model/PlanModified.h"
#include "model/PlanRecord.h"
#include "model/TempFolder.h"
#include "plan/logic/OutlineEditing.h"
#include "plan/logic/OutlineWalk.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/ScopeGuard.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

namespace cindral {

namespace {

// Each tree item stores its outline key under this role, and every lookup from a tree item back to
// the outline reads it.
constexpr int kKeyRole = Qt::UserRole;

// Passes the explicit size, so the whole std::string is converted, including any zero bytes, not
// just the part before the first one.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The pictures of the outline's nodes: a closed and an open folder for sections, a page for a
// topic and a marked page for the topic in the editor. A topic switch changes two nodes'
// pictures: a new standard icon each time would keep adding pixmap data, so each picture is
// made once and shared.
const QIcon& PlanEditor::NodeIcon(int image) {
    // Any code outside the range from SectionExpandedImage to TopicShownImage is drawn as a closed
    // section; the cache slot is code - 1.
    const int code = image >= SectionExpandedImage && image <= TopicShownImage ? image : SectionCollapsedImage;
    QIcon& icon = nodeIcons_[static_cast<std::size_t>(code - 1)];
    // A null icon means this picture has not been made yet; it is made on first request and the
    // same object is returned afterwards.
    if (icon.isNull()) {
        QStyle* style = QApplication::style();
        switch (code) {
            case SectionExpandedImage:
                icon = style->standardIcon(QStyle::SP_DirOpenIcon);
                break;
            case TopicImage:
                icon = style->standardIcon(QStyle::SP_FileIcon);
                break;
            case TopicShownImage:
                icon = style->standardIcon(QStyle::SP_ArrowRight);
                break;
            default:
                icon = style->standardIcon(QStyle::SP_DirClosedIcon);
                break;
        }
    }
    return icon;
}

QStandardItem* PlanEditor::MakeItem(const OutlineNode& node) {
    // The new item has no owner until a caller inserts it into the model or into a parent item.
    auto* item = new QStandardItem(NodeIcon(static_cast<int>(node.Image)), FromUtf8(node.Text));
    item->setData(FromUtf8(node.Key), kKeyRole);
    // Renames happen in the tree's own editor; LabelEdited copies the new text back into the
    // outline.
    item->setEditable(true);
    return item;
}

// ---- Building

std::optional<OutlineBlock> LoadStoredOutline(const PlanEditorSources& sources, PlanState& plan,
                                              MessageService& messages) {
    // A missing reader or a read error both end with no block; the error is only shown as a
    // warning.
    std::optional<OutlineBlock> block;
    try {
        if (sources.ReadOutline) block = sources.ReadOutline();
    } catch (const Error& e) {
        messages.Show(QString::fromUtf8(e.what()), MessageIcon::Warning);
        block.reset();
    }
    if (!block) {
        // Without a stored outline, the plan's appendix text and title page info are cleared.
        plan.AppendixText.clear();
        plan.TitlePageInfo.clear();
        return block;
    }
    try {
        // A failure to store the topic files only warns, and the block is still returned, so the
        // outline loads anyway.
        if (sources.Temp != nullptr) StoreTopicFiles(*block, *sources.Temp);
    } catch (const Error& e) {
        messages.Show(QString::fromUtf8(e.what()), MessageIcon::Warning);
    }
    return block;
}

void PlanEditor::BuildOutline() {
    std::optional<OutlineBlock> block = LoadStoredOutline(sources_, context_.State.Plan(), context_.Svc.Messages);
    // This key is used only when no stored outline was read; with one, the saved current topic
    // replaces it.
    std::string current = "I2";
    if (block) {
        // The saved current topic is read before the sections are moved into the outline, because
        // block->Sections is empty after the move.
        current = plan::SavedCurrentTopic(block->Sections);
        outline_ = plan::PlanOutline::FromSections(std::move(block->Sections));
    } else {
        outline_ = plan::PlanOutline::Default();
    }
    // The tree must be filled before SelectNode and ShowTopic, since both find their items through
    // ItemOf.
    FillTree();
    const plan::NodeRef shown = outline_.Find(current);
    if (shown.Valid()) {
        // Only a stored outline gets its shown topic's section marked with the open-folder
        // picture.
        if (block) SetImage({shown.Section, -1}, SectionExpandedImage);
        SelectNode(FromUtf8(current));
        ShowTopic(FromUtf8(current));
        if (block) tree_->scrollTo(treeModel_->index(shown.Section, 0));
    }
    // Runs even when the current key is not in the outline, so the Next button always matches the
    // selection.
    UpdateNavButtons();
}

void PlanEditor::FillTree() {
    // While fillingTree_ is set, SectionExpanded and LabelEdited ignore the model's signals, so
    // rebuilding does not count as a user edit.
    const FlagScope filling(fillingTree_, true);
    treeModel_->clear();
    for (int s = 0; s < outline_.SectionCount(); ++s) InsertTreeNode({s, -1});
}

// Tree rows must mirror outline positions one to one: ItemOf and the removals index rows by
// NodeRef, so inserts use the same Section and Topic numbers.
void PlanEditor::InsertTreeNode(plan::NodeRef place) {
    const FlagScope filling(fillingTree_, true);
    QStandardItem* item = MakeItem(outline_.Node(place));
    if (place.IsTopic()) {
        // The section's row must already exist at place.Section.
        treeModel_->item(place.Section)->insertRow(place.Topic, item);
        return;
    }
    treeModel_->insertRow(place.Section, item);
    // A section is inserted with all its topics as children, in outline order.
    for (int t = 0; t < outline_.TopicCount(place.Section); ++t)
        item->appendRow(MakeItem(outline_.Node({place.Section, t})));
    // Expansion happens under the flag, so SectionExpanded does not rewrite the Image it was read
    // from.
    if (outline_.Node(place).Image == SectionExpandedImage) tree_->expand(item->index());
}

// Returns null for a key the outline does not know; otherwise it reaches the item by row numbers
// alone.
QStandardItem* PlanEditor::ItemOf(const QString& key) const {
    const plan::NodeRef ref = outline_.Find(key.toStdString());
    if (!ref.Valid()) return nullptr;
    QStandardItem* section = treeModel_->item(ref.Section);
    if (section == nullptr || ref.IsSection()) return section;
    return section->child(ref.Topic);
}

// The outline node's Image is the state; the icon only follows it. Refs outside the outline are
// ignored.
void PlanEditor::SetImage(plan::NodeRef ref, int image) {
    if (!outline_.Contains(ref)) return;
    OutlineNode& node = outline_.Node(ref);
    node.Image = image;
    // setIcon emits an item change, which LabelEdited would otherwise receive.
    const FlagScope filling(fillingTree_, true);
    if (QStandardItem* item = ItemOf(FromUtf8(node.Key))) item->setIcon(NodeIcon(image));
}

// The caller gets its own vector.
std::vector<OutlineSection> PlanEditor::Outline() const {
    return outline_.Sections();
}

// Unknown keys are skipped. The tag is padded with '0' to at least five characters, and only its
// first character is set: an empty tag with printed true becomes "10000".
// SetShownTopicSpellPending uses the second character.
void PlanEditor::SetPrintFlags(const std::vector<std::pair<std::string, bool>>& flags) {
    for (const auto& [key, printed] : flags) {
        const plan::NodeRef node = outline_.Find(key);
        if (!outline_.Contains(node)) continue;
        std::string& tag = outline_.Node(node).Tag;
        if (tag.size() < 5) tag.resize(5, '0');
        tag[0] = printed ? '1' : '0';
    }
}

// ---- Selection

QString PlanEditor::SelectedKey() const {
    // With no current index, the role data is invalid and the key is an empty string.
    return tree_->currentIndex().data(kKeyRole).toString();
}

plan::NodeRef PlanEditor::Selected() const {
    return outline_.Find(SelectedKey().toStdString());
}

// An unknown key leaves the selection and the scroll position unchanged.
void PlanEditor::SelectNode(const QString& key) {
    if (QStandardItem* item = ItemOf(key)) {
        tree_->setCurrentIndex(item->index());
        tree_->scrollTo(item->index());
    }
}

void PlanEditor::UpdateNavButtons() {
    const plan::NodeRef selected = Selected();
    // The value is kept for PrevButton_Click, so it reflects the selection at the last call, not
    // at click time.
    onFirstTopic_ = plan::AtOutlineStart(outline_, selected);
    nextButton_->setEnabled(plan::NextEnabled(outline_, selected));
}

void PlanEditor::MarkChanged() {
    context_.State.Plan().PlanChanged = true;
}

// ---- Tree events

void PlanEditor::NodeClicked(const QModelIndex& index) {
    // Stopping and restarting the timer on each click puts off the load until clicks pause;
    // SelectTimerTick then shows the topic and clears the wait cursor.
    selectTimer_->stop();
    const plan::NodeRef topic = outline_.TopicOf(outline_.Find(index.data(kKeyRole).toString().toStdString()));
    // The wait cursor appears only when the clicked node's topic is not already shown.
    if (topic.Valid() && outline_.Node(topic).Image != TopicShownImage) tree_->setCursor(Qt::WaitCursor);
    selectTimer_->start();
}

void PlanEditor::SectionExpanded(const QModelIndex& index, bool expanded) {
    if (fillingTree_) return;
    const plan::NodeRef ref = outline_.Find(index.data(kKeyRole).toString().toStdString());
    // Only sections follow expansion; the Image change is what FillTree later uses to expand the
    // section again.
    if (ref.IsSection()) SetImage(ref, expanded ? SectionExpandedImage : SectionCollapsedImage);
}

void PlanEditor::LabelEdited(QStandardItem* item) {
    if (fillingTree_ || item == nullptr) return;
    const plan::NodeRef ref = outline_.Find(item->data(kKeyRole).toString().toStdString());
    if (!ref.Valid()) return;
    const std::string text = item->text().toStdString();
    // Icon changes also arrive here, so equal text means no rename and the plan is not marked
    // changed.
    if (outline_.Node(ref).Text == text) return;
    outline_.Node(ref).Text = text;
    // The pane caption is built from the outline, so it is rebuilt after any rename.
    UpdatePaneCaption();
    MarkChanged();
}

void PlanEditor::OutlineFocusChanged(bool gained) {
    // The menus are held by guarded pointers: the focus also moves while the main window closes.
    if (gained) tree_->unsetCursor();
    if (editMenu_ != nullptr) editMenu_->menuAction()->setVisible(!gained);
    if (outlineMenu_ != nullptr) outlineMenu_->menuAction()->setVisible(gained);
}

void PlanEditor::OutlineFocusMoved(QWidget* now) {
    // Focus moving to nothing, the menu bar or a menu keeps the outline menu, so it can still be
    // opened.
    const bool menus =
        now == nullptr || qobject_cast<QMenuBar*>(now) != nullptr || qobject_cast<QMenu*>(now) != nullptr;
    if (menus || now == tree_ || outlineMenu_ == nullptr || !outlineMenu_->menuAction()->isVisible()) return;
    OutlineFocusChanged(false);
}

void PlanEditor::OutlineMousePressed(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        // The next topic switch puts focus back on the tree instead of calling SkipLeadingObject.
        focusOutlineAfterLoad_ = true;
        return;
    }
    const QModelIndex index = tree_->indexAt(event->position().toPoint());
    // The clicked row becomes current first, so the menu's commands act on it through Selected().
    if (index.isValid()) tree_->setCurrentIndex(index);
    // No menu while a clicked topic waits to be loaded.
    if (tree_->cursor().shape() == Qt::WaitCursor && tree_->testAttribute(Qt::WA_SetCursor)) return;
    if (QMenu* menu = context_.Main.Menus().Menu(QStringLiteral("Menu_Edit2")))
        menu->popup(event->globalPosition().toPoint());
}

// ---- Outline commands

void PlanEditor::SyncToOutline() {
    MainMenus& menus = context_.Main.Menus();
    QAction* add = menus.Item(QStringLiteral("Edit2_Add"));
    QAction* remove = menus.Item(QStringLiteral("Edit2_Delete"));
    QAction* rename = menus.Item(QStringLiteral("Edit2_Rename"));
    // If any of the three actions is missing, the menu is left exactly as it was.
    if (add == nullptr || remove == nullptr || rename == nullptr) return;
    // Both actions are enabled first, so only the first-topic check below can disable them.
    remove->setEnabled(true);
    rename->setEnabled(true);
    const plan::NodeRef selected = Selected();
    // Anything that is not a section, including no selection, gets the topic wording.
    if (selected.IsSection()) {
        add->setText(QStringLiteral("&Add New Section"));
        remove->setText(QStringLiteral("&Remove Section"));
        rename->setText(QStringLiteral("&Change Section Name"));
    } else {
        add->setText(QStringLiteral("&Add New Topic"));
        remove->setText(QStringLiteral("&Remove Topic"));
        rename->setText(QStringLiteral("&Change Topic Name"));
    }
    // The first topic can be neither removed nor renamed; RemoveOutlineItem refuses it silently as
    // well.
    if (outline_.IsFirstTopic(selected)) {
        remove->setEnabled(false);
        rename->setEnabled(false);
    }
}

void PlanEditor::OutlineEdit(OutlineCommand command) {
    switch (command) {
        case OutlineCommand::Add:
            AddOutlineItem();
            break;
        case OutlineCommand::Remove:
            RemoveOutlineItem();
            break;
        case OutlineCommand::Rename:
            StartLabelEdit();
            break;
    }
    // The plan is marked changed after every command, whatever the command did.
    MarkChanged();
}

void PlanEditor::AddOutlineItem() {
    const plan::AddedItem added = plan::AddOutlineItem(outline_, Selected());
    if (!added.Selected.Valid()) return;
    // The new node goes into the tree at its outline position, keeping rows aligned.
    InsertTreeNode(added.Selected);
    const QString selectedKey = FromUtf8(outline_.Node(added.Selected).Key);
    SelectNode(selectedKey);
    const QString shownKey = FromUtf8(outline_.Node(added.Shown).Key);
    if (added.Selected.IsSection()) tree_->expand(ItemOf(selectedKey)->index());
    ShowTopic(shownKey);
    tree_->setFocus(Qt::OtherFocusReason);
    // The node is selected again after the topic switch and the focus change, so the label editor
    // opens on the new node.
    SelectNode(selectedKey);
    StartLabelEdit();
}

void PlanEditor::StartLabelEdit() {
    tree_->setFocus(Qt::OtherFocusReason);
    // With no current index, no editor is opened.
    if (tree_->currentIndex().isValid()) tree_->edit(tree_->currentIndex());
}

bool PlanEditor::RemoveOutlineItem() {
    tree_->setFocus(Qt::OtherFocusReason);
    const plan::NodeRef selected = Selected();
    const plan::RemoveRefusal refusal = plan::CheckRemoval(outline_, selected);
    // The first topic is refused without a message; other refusals explain themselves below. The
    // method returns true only after a removal.
    if (refusal == plan::RemoveRefusal::FirstTopic) return false;
    if (refusal != plan::RemoveRefusal::None) {
        const plan::RemovalMessage message = plan::RefusalMessage(selected, refusal);
        MessageRequest request;
        if (!message.Title.empty()) request.Title = FromUtf8(message.Title);
        request.Text = FromUtf8(message.Text);
        request.Icon = MessageIcon::Information;
        request.Beep = true;
        context_.Svc.Messages.Ask(request);
        tree_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const plan::RemovalMessage question = plan::ConfirmationMessage(outline_, selected);
    MessageRequest request;
    request.Title = FromUtf8(question.Title);
    request.Text = FromUtf8(question.Text);
    request.Buttons = MessageButtons::YesNo;
    // No is the default answer, so a confirmation given by mistake removes nothing.
    request.DefaultButton = MessageAnswer::No;
    request.Icon = MessageIcon::Question;
    request.Beep = true;
    const MessageAnswer answer = context_.Svc.Messages.Ask(request);
    tree_->setFocus(Qt::OtherFocusReason);
    if (answer != MessageAnswer::Yes) return false;

    // The next key is taken before the removal, while the indexes still point at the old layout.
    const QString nextKey = FromUtf8(plan::NodeAfterRemoval(outline_, selected));
    const plan::NodeRef shown = outline_.ShownTopic();
    // Removing section 2 while topic {2,3} is shown gives true; removing topic {2,1} while {2,3}
    // is shown gives false.
    const bool removesShown =
        shown.Valid() && shown.Section == selected.Section && (selected.IsSection() || shown.Topic == selected.Topic);
    // The editor's text must not be saved again into a file being deleted.
    if (removesShown) currentTopicKey_.clear();
    // Remove returns the keys of every removed node, and each one's topic file is deleted.
    for (const std::string& key : outline_.Remove(selected)) QFile::remove(TopicPath(FromUtf8(key)));
    {
        const FlagScope filling(fillingTree_, true);
        if (selected.IsSection()) {
            // The matching tree row is removed under the flag, keeping tree and outline aligned.
            treeModel_->removeRow(selected.Section);
        } else {
            treeModel_->item(selected.Section)->removeRow(selected.Topic);
        }
    }
    // The editor moves only when its topic went away; otherwise the current topic stays as it is.
    if (removesShown) {
        SelectNode(nextKey);
        ShowTopic(nextKey);
    }
    tree_->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---- Previous and Next

void PlanEditor::ApplyWalk(const plan::WalkStep& step) {
    switch (step.What) {
        case plan::WalkStep::Select:
            // Select only moves the tree selection; the topic loads when the select timer fires,
            // or at once through ShowSelectedTopic in the find and spelling walk.
            SelectNode(FromUtf8(outline_.Node(step.Target).Key));
            if (step.Hourglass) tree_->setCursor(Qt::WaitCursor);
            break;
        case plan::WalkStep::Beep:
            QApplication::beep();
            break;
        case plan::WalkStep::ShowIntroduction:
            // The plan tab leads to the introduction again; the editor stays loaded, hidden.
            SetPlanTabOpensIntroduction(context_.State.Plan(), true);
            context_.Main.SelectSectionTab(6);
            break;
        case plan::WalkStep::Stay:
            break;
    }
}

void PlanEditor::NextButton_Click() {
    ApplyWalk(plan::NextStep(outline_, Selected()));
}

void PlanEditor::PrevButton_Click() {
    // The previous step also depends on whether the selection was at the outline start when
    // UpdateNavButtons last ran.
    ApplyWalk(plan::PreviousStep(outline_, Selected(), onFirstTopic_));
}

}  // namespace cindral
