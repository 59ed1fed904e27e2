/*
 * Shows a small docked window listing the questions of the section whose page was active when it
 * was created, and jumps that page to a question when the user selects a row. On construction it
 * finds the section page and keeps a link function to it, builds its rows from BuildSectionIndex,
 * selects the resume question and installs an application-wide event filter. The filter closes the
 * window on Esc and hands activation back to the page when the user clicks or focuses into it.
 * PlanState's IndexWindowOpen flag is set on construction and cleared by Unload, which also
 * removes the filter; once unloaded, every handler does nothing.
 */
#include "interview/index/QuestionIndexWindow.h"

#include "interview/company/CompanyPage.h"
#include "interview/index/SectionIndex.h"
#include "interview/launch/InterviewPage.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/WindowRegistry.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>

namespace cindral {
namespace {

constexpr int kBorder = 3;
constexpr int kCaptionHeight = 18;

// Gives an empty name when no window is active, which IndexSectionOf then has to handle.
QString WindowName(const ChildWindow* window) {
    return window == nullptr ? QString() : window->Name();
}

}  // namespace

QuestionIndexWindow::QuestionIndexWindow(const WindowContext& context, QWidget* parent)
    : ChildWindow(QuestionIndexWindow::kWindowName, QString(), parent),
      state_(context.State),
      main_(context.Main),
      caption_(nullptr),
      closeBox_(nullptr),
      list_(nullptr) {
    // A fixed frame with a caption and a close box, drawn here since the window lives inside
    // the main window's client area.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    frame->setGeometry(0, 0, kOuterWidth, kOuterHeight);
    setAutoFillBackground(true);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("Caption"));
    caption_->setGeometry(kBorder, kBorder, kOuterWidth - 2 * kBorder, kCaptionHeight);
    caption_->setAutoFillBackground(true);
    // Paints the drawn caption in the active highlight colours, so it looks like a focused title
    // bar even though the window has no native frame.
    QPalette active = caption_->palette();
    active.setColor(QPalette::Window, active.color(QPalette::Active, QPalette::Highlight));
    active.setColor(QPalette::WindowText, active.color(QPalette::Active, QPalette::HighlightedText));
    caption_->setPalette(active);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    closeBox_ = new QToolButton(this);
    closeBox_->setObjectName(QStringLiteral("CloseBox"));
    closeBox_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeBox_->setFocusPolicy(Qt::NoFocus);
    // Right-aligned inside the border as a square slightly smaller than the caption.
    closeBox_->setGeometry(kOuterWidth - kBorder - kCaptionHeight, kBorder, kCaptionHeight - 2, kCaptionHeight - 2);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(false);
    const int listTop = kBorder + kCaptionHeight + kListMargin;
    list_->setGeometry(kListMargin, listTop, kOuterWidth - 2 * kListMargin, kOuterHeight - listTop - kListMargin);

    // Loading: where it sits, which section it lists, the question shown selected.
    LayOut(main_.Windows().ClientArea()->width());
    // The section comes from whichever window is active when the index is created, so it must be
    // built while that section's page is in front.
    const IndexSection section = IndexSectionOf(WindowName(main_.Windows().ActiveWindow()).toStdString());
    isInterviewIndex_ = section == IndexSection::Interview;
    const QString caption = QString::fromStdString(IndexWindowCaption(section));
    setWindowTitle(caption);
    caption_->setText(QLatin1Char(' ') + caption);
    // If the page is not found, page_ and link_ stay empty, and PickSelected returns before
    // calling link_.
    if (isInterviewIndex_) {
        if (auto* launch = qobject_cast<InterviewPage*>(main_.Windows().Find(InterviewPage::kWindowName))) {
            page_ = launch;
            link_ = [launch](int question) { launch->LaunchLink(question); };
        }
    } else if (auto* general = qobject_cast<CompanyPage*>(main_.Windows().Find(CompanyPage::kWindowName))) {
        page_ = general;
        link_ = [general](int question) { general->GenLink(question); };
    }

    const PlanState& plan = state_.Plan();
    entries_ = BuildSectionIndex(section, plan, state_.Engine.CountryCode());
    for (const SectionIndexEntry& entry : entries_) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.Caption), list_);
        // Each row keeps its question number, and rows stay in the same order as entries_, which
        // PickSelected relies on when it maps a row to a target.
        item->setData(Qt::UserRole, entry.QuestionNumber);
    }
    // Selection changes by the mouse and by the arrow keys are picks; so is the selection made
    // here, which leaves the page where it is.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { PickSelected(); });
    if (const std::optional<int> row = InitialIndexRow(entries_, IndexResumePoint(section, plan.Plan))) {
        list_->setCurrentRow(*row);
    }
    connect(closeBox_, &QToolButton::clicked, this, [this] { Close(); });
    // Application-wide so that keys and clicks on the page's widgets reach eventFilter as well as
    // those on this window.
    qApp->installEventFilter(this);
    state_.Window.IndexWindowOpen = true;
}

QuestionIndexWindow::~QuestionIndexWindow() = default;

void QuestionIndexWindow::LayOut(int clientWidth) {
    // Docks the window at the top-right corner of the client area; a client width below
    // kOuterWidth puts it partly off the left edge.
    setGeometry(clientWidth - kOuterWidth, 0, kOuterWidth, kOuterHeight);
}

void QuestionIndexWindow::PickSelected() {
    // A jump may run pending events that change the selection; the flag makes those nested calls
    // return here instead of starting a second jump.
    if (jumpInProgress_ || unloaded_) return;
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return;
    // A row with no jump target does nothing, and the page is not disabled for it.
    const std::optional<int> target = IndexJumpTarget(entries_, list_->row(selected.front()));
    if (!target) return;
    FlagScope jumping(jumpInProgress_, true);
    BusyPointer hourglass;
    if (page_.isNull()) return;
    // The page takes no input while it moves; it may let pending events run meanwhile.
    QPointer<QuestionPage> page = page_;
    page->setEnabled(false);
    ScopeGuard enableAgain([page] {
        if (page) page->setEnabled(true);
    });
    link_(*target);
    // Taken after the jump so the index's help follows the question the page now shows.
    TakeHelpFromPage();
}

void QuestionIndexWindow::TakeHelpFromPage() {
    const auto* const page = page_.data();
    if (page == nullptr) return;
    SetHelpContextId(page->HelpContextId());
    // The list carries the id as well, since it is the widget that usually has focus.
    list_->setProperty("HelpContextId", page->HelpContextId());
}

void QuestionIndexWindow::Activated() {
    TakeHelpFromPage();
    // Activating the index always puts the keyboard on the list, so arrow keys pick questions at
    // once.
    list_->setFocus(Qt::ActiveWindowFocusReason);
}

void QuestionIndexWindow::Close() {
    // Unload goes through the window registry, which is expected to call back into Unload below;
    // the flag keeps a second Close from doing this twice.
    if (!unloaded_) main_.Windows().Unload(this);
}

void QuestionIndexWindow::ReturnToPage() {
    if (unloaded_ || page_.isNull()) return;
    main_.Windows().Activate(page_.data());
}

void QuestionIndexWindow::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    state_.Window.IndexWindowOpen = false;
    qApp->removeEventFilter(this);
    // The page's title bar showed beneath the index.
    if (auto* page = dynamic_cast<PageShell*>(main_.Windows().Find(state_.Window.CurrentSectionForm))) {
        page->Title()->update();
    }
}

// The index sees every key of its own controls first (Esc closes it), and watches the section
// page for the user going back to it, by the mouse or by moving the focus there.
bool QuestionIndexWindow::eventFilter(QObject* watched, QEvent* event) {
    // After unloading, the filter only passes events on until it is removed.
    if (unloaded_) return ChildWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Counts the page itself or any widget inside it.
    const auto onPage = [&] { return widget != nullptr && page_ && (widget == page_ || page_->isAncestorOf(widget)); };
    switch (event->type()) {
        case QEvent::KeyPress:
            // Only Esc in a focused widget of this window closes it; returning true consumes the
            // key so the page does not also see it.
            if (widget != nullptr && widget == QApplication::focusWidget() &&
                (widget == this || isAncestorOf(widget)) && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                Close();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
            if (onPage()) ReturnToPage();
            break;
        case QEvent::FocusIn:
            // Focus moving to the page while a jump runs is ignored, so the jump itself does not
            // pull activation away from the index.
            if (!jumpInProgress_ && onPage()) ReturnToPage();
            break;
        default:
            break;
    }
    return ChildWindow::eventFilter(watched, event);
}

}  // namespace cindral
