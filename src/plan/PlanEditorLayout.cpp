// The plan editor's layout: the panes on either side of the splitter bar, the right pane's
// three views, the navigation buttons and the pane caption.
#include "plan/PlanEditor.h"

#include "plan/logic/EditorLayout.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/UpdateLock.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/richtext/RichTextPane.h"

#include <QAction>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <cmath>

namespace cindral {

namespace {

// Rounds a twip measure to the nearest whole pixel, so 510 twips at 15 twips per pixel gives 34
// pixels.
int Px(double twips, double tpp) {
    return static_cast<int>(std::lround(twips / tpp));
}
// Converts pixels to twips, rounded. For example, 480 pixels at 15 twips per pixel gives 7200
// twips, which passes the 7000-twip check in LayoutAll.
int Tw(int pixels, double tpp) {
    return static_cast<int>(std::lround(pixels * tpp));
}

// Converts each side of the twip rectangle with its own axis's ratio, horizontal values by X and
// vertical values by Y.
void Place(QWidget* widget, const plan::TwipRect& r, const TwipsPerPixel& tpp) {
    widget->setGeometry(Px(r.Left, tpp.X), Px(r.Top, tpp.Y), Px(r.Width, tpp.X), Px(r.Height, tpp.Y));
}

}  // namespace

// The base class handles the event first, so width() and height() already hold the new size when
// the layout runs.
void PlanEditor::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    LayoutAll();
}

void PlanEditor::LayoutAll() {
    // While the main window is minimized nothing is laid out, and every pane keeps the geometry it
    // had.
    if (const QWidget* main = context_.Main.Widget(); main != nullptr && main->isMinimized()) return;
    const TwipsPerPixel tpp = ScreenTwipsPerPixel(screen());
    // The title strip follows the window's width before the width check, so it is resized even
    // when the rest keeps its layout.
    titleStrip_->setGeometry(0, 0, width(), titleStrip_->height());
    // A window narrower than 7000 twips keeps its layout.
    if (Tw(width(), tpp.X) < 7000) return;
    container_->setGeometry(0, titleStrip_->height(), width(), height() - titleStrip_->height());
    if (editorActivated_) bar_->move(Px(plan::ActivatedBarLeft, tpp.X), 0);
    splitter_.Refresh();
    // The caption panel takes the right pane's width only after that pane is laid out, and the
    // caption is fitted last because FitPaneCaption places the view button from the right pane's
    // width.
    LayoutRightPane(false);
    LayoutLeftPane();
    LayoutNavButtons();
    captionPanel_->setFixedWidth(rightPane_->width());
    FitPaneCaption();
}

void PlanEditor::LayoutRightPane(bool showPanes) {
    const TwipsPerPixel tpp = ScreenTwipsPerPixel(screen());
    // plan::LayoutRightPane works wholly in twips from the pane's size, the view state and the
    // toolbar and caption heights, and each rectangle it returns is turned back into pixels here.
    const plan::RightPaneLayout layout =
        plan::LayoutRightPane(Tw(rightPane_->width(), tpp.X), Tw(rightPane_->height(), tpp.Y), viewState_,
                              Tw(toolbar_->sizeHint().height(), tpp.Y), Tw(captionPanel_->height(), tpp.Y));
    // The tab strip: its tabs on top, the guide box inset in the area below them.
    const plan::TwipRect& strip = layout.TabStrip;
    const int tabHeight = tabs_->sizeHint().height();
    // The tabs keep their own hinted pixel height; clientTop is that height in twips, so the guide
    // box starts below the tabs.
    tabs_->setGeometry(Px(strip.Left, tpp.X), Px(strip.Top, tpp.Y), Px(strip.Width, tpp.X), tabHeight);
    const int clientTop = Tw(tabHeight, tpp.Y);
    // The guide box is inset 30 twips at each side, 60 below the tabs and 60 at the bottom. For
    // example, a strip 6000 by 4000 twips with 300-twip tabs gives a box 5940 wide and 3580 high,
    // starting 360 twips below the strip's top.
    Place(guideBox_, {strip.Left + 30, strip.Top + clientTop + 60, strip.Width - 60, strip.Height - clientTop - 120},
          tpp);
    // The guide sits 30 twips in from the box's left and is 60 twips narrower than the box; the
    // max keeps its width at zero or more when the box is narrower than that.
    guide_->setGeometry(Px(30, tpp.X), 0, std::max(0, guideBox_->width() - Px(60, tpp.X)), guideBox_->height());
    // A vertical scroll bar appears only when the text is at least as tall as the view.
    guide_->SetScrollBarMode(guide_->TextHeight() < guide_->ViewHeight() ? ScrollBarMode::None
                                                                         : ScrollBarMode::Vertical);
    Place(toolbar_, layout.Toolbar, tpp);
    Place(editor_, layout.Editor, tpp);
    // Visibility is set only on request: LayoutAll passes false, and the bar's release passes true
    // after a drag has hidden both panes.
    if (showPanes) {
        guide_->setVisible(viewState_ != plan::EditorOnlyView);
        editor_->setVisible(viewState_ != plan::GuideOnlyView);
    }
}

void PlanEditor::LayoutLeftPane() {
    const TwipsPerPixel tpp = ScreenTwipsPerPixel(screen());
    // The tree takes the left pane's height less 510 twips and the separator's height, clamped at
    // zero; the separator reaches 30 twips past each side of the pane.
    const int height = std::max(0, leftPane_->height() - Px(510, tpp.Y) - separator_->height());
    tree_->setGeometry(0, 0, leftPane_->width(), height);
    separator_->setGeometry(-Px(30, tpp.X), height, leftPane_->width() + Px(60, tpp.X), separator_->height());
}

void PlanEditor::LayoutNavButtons() {
    const TwipsPerPixel tpp = ScreenTwipsPerPixel(screen());
    const plan::NavButtonsLayout layout =
        plan::LayoutNavButtons(Tw(leftPane_->height(), tpp.Y), Tw(leftPane_->width(), tpp.X),
                               Tw(prevButton_->height(), tpp.Y), Tw(navButtonWidth_, tpp.X), tpp.X, tpp.Y);
    // Both buttons switch to short captions together when the layout says the long ones do not
    // fit.
    prevButton_->setText(QLatin1String(layout.ShortCaptions ? plan::PrevShortCaption : plan::PrevCaption));
    nextButton_->setText(QLatin1String(layout.ShortCaptions ? plan::NextShortCaption : plan::NextCaption));
    const int top = Px(layout.Top, tpp.Y);
    nextButton_->setGeometry(Px(layout.NextLeft, tpp.X), top, Px(layout.Width, tpp.X), nextButton_->height());
    prevButton_->setGeometry(Px(layout.PrevLeft, tpp.X), top, Px(layout.Width, tpp.X), prevButton_->height());
}

void PlanEditor::FitPaneCaption() {
    const TwipsPerPixel tpp = ScreenTwipsPerPixel(screen());
    // The view button sits 8 pixels from the caption panel's right end; the caption stops
    // 30 twips before it.
    viewButton_->move(rightPane_->width() - viewButton_->width() - 8, 0);
    // plan::FitPaneCaption measures in twips, so the measuring lambda converts the font's pixel
    // advance; the caption may use everything up to 30 twips before the view button.
    const int viewButtonLeft = Tw(viewButton_->x(), tpp.X);
    const QFontMetrics metrics(font());
    const std::string fitted = plan::FitPaneCaption(
        paneCaption_.toStdString(), viewButtonLeft - 30,
        [&](const std::string& text) { return Tw(metrics.horizontalAdvance(QString::fromStdString(text)), tpp.X); });
    captionPanel_->setText(QString::fromStdString(fitted));
}

// Returns the fitted text the panel shows, not paneCaption_ itself.
QString PlanEditor::FittedCaption() const {
    return captionPanel_->text();
}

// An EditorView outside the three cases leaves viewState_ as it was, and ApplyViewState still
// runs.
void PlanEditor::SetViewState(EditorView view) {
    switch (view) {
        case EditorView::Split:
            viewState_ = plan::SplitView;
            break;
        case EditorView::GuideOnly:
            viewState_ = plan::GuideOnlyView;
            break;
        case EditorView::EditorOnly:
            viewState_ = plan::EditorOnlyView;
            break;
    }
    ApplyViewState();
}

void PlanEditor::ApplyViewState() {
    // The range check also guards kFaces and the menu loop below, which are indexed by viewState_
    // itself in the order split, guide, editor.
    if (viewState_ < plan::SplitView || viewState_ > plan::EditorOnlyView) return;
    {
        // The lock covers every change to the right pane; the editor's focus at the end comes only
        // after the lock is released.
        const UpdateLock lock(*rightPane_);
        const bool guideShown = viewState_ != plan::EditorOnlyView;
        for (QWidget* widget :
             {static_cast<QWidget*>(guideBox_), static_cast<QWidget*>(tabs_), static_cast<QWidget*>(guide_)}) {
            widget->setVisible(guideShown);
        }
        tabs_->lower();
        editor_->setVisible(viewState_ != plan::GuideOnlyView);
        static const QStyle::StandardPixmap kFaces[] = {QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarNormalButton,
                                                        QStyle::SP_TitleBarMinButton};
        viewButton_->setIcon(style()->standardIcon(kFaces[viewState_]));
        LayoutRightPane(false);
        // Guide-only view focuses the guide here; the other two views focus the editor after the
        // block.
        if (viewState_ == plan::GuideOnlyView) guide_->FocusText();
        MainMenus& menus = context_.Main.Menus();
        const char* items[] = {"View3_Split", "View3_Guide", "View3_Editor"};
        for (int state = 0; state < 3; ++state) {
            // A menu item that is not found is skipped; each item found is made checkable, and
            // only the current state's item is checked.
            if (QAction* item = menus.Item(QLatin1String(items[state]))) {
                item->setCheckable(true);
                item->setChecked(state == viewState_);
            }
        }
    }
    if (viewState_ != plan::GuideOnlyView) editor_->FocusText();
}

// ---- Events of the bar, the outline and the toolbar

void PlanEditor::BarMouse(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const TwipsPerPixel tpp = ScreenTwipsPerPixel(screen());
    switch (event->type()) {
        // Both panes stay hidden while the bar is dragged and are shown again only by
        // LayoutRightPane(true) on release.
        case QEvent::MouseButtonPress:
            guide_->hide();
            editor_->hide();
            // The press position inside the bar is kept, so each move passes the splitter its
            // offset from that point.
            barPressX_ = static_cast<int>(mouse->position().x());
            splitter_.MouseDown();
            break;
        case QEvent::MouseMove:
            if (!splitter_.Dragging()) break;
            splitter_.MouseMove(static_cast<int>(mouse->position().x()) - barPressX_);
            rightPane_->update();
            break;
        case QEvent::MouseButtonRelease: {
            if (!splitter_.Dragging()) break;
            // On release, the bar's left edge is clamped in twips against the window's width, then
            // moved back in pixels.
            const int left = plan::ClampBarLeft(Tw(bar_->x(), tpp.X), Tw(width(), tpp.X), tpp.X);
            bar_->move(Px(left, tpp.X), bar_->y());
            splitter_.MouseUp();
            LayoutRightPane(false);
            LayoutLeftPane();
            LayoutNavButtons();
            captionPanel_->setFixedWidth(rightPane_->width());
            // The right pane is laid out a second time, now with showPanes, after the caption
            // panel has taken its new width, which brings back the panes hidden at the press.
            LayoutRightPane(true);
            FitPaneCaption();
            break;
        }
        default:
            break;
    }
}

// Returns the item's name only when its text, an icon allowance and an 8-pixel margin need more
// than the visible part of its row. For example, text of 120 pixels with a 16-pixel icon needs
// 152; a row from 40 to a viewport width of 180 shows 140, so the name is returned.
QString PlanEditor::OutlineNameCut(const QPoint& viewportPos) const {
    const QModelIndex index = tree_->indexAt(viewportPos);
    if (!index.isValid()) return {};
    const QString name = index.data(Qt::DisplayRole).toString();
    const QRect place = tree_->visualRect(index);
    // With no icon size set, 24 pixels are allowed for the icon.
    const int iconWidth = tree_->iconSize().width() > 0 ? tree_->iconSize().width() + 8 : 24;
    const int needed = tree_->fontMetrics().horizontalAdvance(name) + iconWidth + 8;
    const int shown = std::min(place.right(), tree_->viewport()->width()) - place.left();
    return needed > shown ? name : QString();
}

void PlanEditor::OutlineToolTip(const QHelpEvent& help) {
    // A name the outline cannot show whole shows whole in its tooltip.
    const QString name = OutlineNameCut(help.pos());
    // Hiding the tooltip here matters because the filter consumes the event, so Qt's own tooltip
    // handling never runs.
    if (name.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help.globalPos(), name, tree_->viewport());
    }
}

bool PlanEditor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Bar mouse events are consumed, so only BarMouse acts on them.
    if (watched == bar_) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
            BarMouse(event);
            return true;
        }
    } else if (watched == tree_) {
        // Delete is consumed even when nothing is removed, and then nothing is marked changed.
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            // Removing by the Delete key changes the plan as much as the menu's Remove does.
            if (RemoveOutlineItem()) MarkChanged();
            return true;
        }
        if (type == QEvent::FocusIn) OutlineFocusChanged(true);
        // The menu bar and its menus only borrow the keyboard (Alt+letter): the outline's menus
        // stay while they have it; OutlineFocusMoved ends the loan.
        const auto lent = [event] {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
        };
        if (type == QEvent::FocusOut && !lent()) OutlineFocusChanged(false);
    } else if (watched == tree_->viewport() && type == QEvent::MouseButtonPress) {
        // The press is not consumed: after OutlineMousePressed it still reaches the base filter
        // and the tree.
        OutlineMousePressed(static_cast<QMouseEvent*>(event));
    } else if (watched == tree_->viewport() && type == QEvent::ToolTip) {
        OutlineToolTip(*static_cast<QHelpEvent*>(event));
        return true;
    } else if (watched == captionPanel_ && type == QEvent::MouseButtonPress) {
        CaptionPanelPressed(static_cast<QMouseEvent*>(event)->button());
    } else if (watched->parent() == toolbar_ && type == QEvent::MouseButtonPress) {
        // A press on any of the toolbar's children sets the flag before the editor loses focus to
        // that button.
        context_.State.Window.SkipEditorLostFocus = true;
    }
    return ChildWindow::eventFilter(watched, event);
}

}  // namespace cindral
