/*
 * Builds the common page frame and runs its layout, text-only toggle and key preview. The
 * constructor makes and names the child widgets and paints the text host white. It wires the title
 * bar's buttons, hooks the text host into its scroll-services slot and sets the main window's
 * menus. A resize places the title bar and the text host, and then LayoutHost places the answer
 * pane, separator, text pane and buttons. The text host is unhooked in QueryUnload, or in the
 * destructor if the slot still holds it.
 */
#include "pages/PageShell.h"

#include "model/PlanState.h"
#include "platform/forms/TextPaneScroll.h"
#include "platform/services/Services.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

namespace cindral {

PageShell::PageShell(PageHost& host, PageShellOptions options, QWidget* parent)
    : ChildWindow(options.WindowName, QString(), parent),
      host_(host),
      options_(std::move(options)),
      title_(new TitleBar(options_.Caption, this)),
      textHost_(new QWidget(this)),
      pane_(new ExplanationPane(options_.Style, host.TextPanes(), textHost_)),
      separator_(new QFrame(textHost_)),
      answerPane_(new QWidget(textHost_)),
      prevButton_(new QPushButton(QStringLiteral("< &Previous"), answerPane_)),
      nextButton_(new QPushButton(QStringLiteral("&Next >"), answerPane_)) {
    SetHelpContextId(options_.HelpContextId);
    textHost_->setObjectName(options_.Style == ExplanationStyle::Welcome ? QStringLiteral("Picture1")
                                                                         : QStringLiteral("QBack"));
    answerPane_->setObjectName(QStringLiteral("AnsBack"));
    prevButton_->setObjectName(QStringLiteral("PrevButton"));
    nextButton_->setObjectName(QStringLiteral("NextButton"));
    separator_->setObjectName(QStringLiteral("Line1"));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    // Autodefault is off, so neither button becomes a default button; each is 73 pixels wide and
    // at least 25 tall, taller if its size hint asks for it.
    for (QPushButton* button : {prevButton_, nextButton_}) {
        button->setAutoDefault(false);
        button->resize(kButtonWidth, std::max(kButtonHeight, button->sizeHint().height()));
    }

    // Only the text host fills its background; the answer pane is its child and stays unfilled, so
    // the white shows through it.
    QPalette white = textHost_->palette();
    white.setColor(QPalette::Window, Qt::white);
    textHost_->setPalette(white);
    textHost_->setAutoFillBackground(true);
    answerPane_->setAutoFillBackground(false);

    const PageEnvironment& env = host_.Environment();
    title_->SetParts(options_.SectionIndexButton, options_.ProgressPanel, options_.TextOnlyToggle);
    title_->SetDisplay(env.DisplayColors, env.ThemeActive, env.CaptionFontName);
    connect(title_->IndexButton(), &SectionIndexButton::clicked, this, [this] { IndexButtonClicked(); });
    connect(title_->TextOnlyToggle(), &QToolButton::clicked, this, [this] { ClickQMAXButton(); });

    // Hooks the text host into its slot of the scroll services.
    HookTextWindow(host_.TextPanes(), host_.PageServices().Messages, options_.TextHostSlot, textHost_);
    host_.SetPageMenus(options_.Menus);
    // A new page starts with its answer pane shown and tells the host so.
    host_.TextOnlyModeChanged(false);
}

PageShell::~PageShell() {
    qApp->removeEventFilter(this);
    // A page destroyed without being closed through the main window frees its slot too.
    const auto slot = static_cast<std::size_t>(options_.TextHostSlot);
    // Unhooks only when the slot is in range and still holds this page's host, so a slot already
    // freed by QueryUnload or taken by another page is left alone.
    if (slot < host_.TextPanes().TextHostWindows.size() && host_.TextPanes().TextHostWindows[slot] == textHost_) {
        UnhookTextWindow(host_.TextPanes(), options_.TextHostSlot);
    }
}

bool PageShell::QueryUnload() {
    UnhookTextWindow(host_.TextPanes(), options_.TextHostSlot);
    return true;
}

void PageShell::SetProgress(int percent) {
    title_->Progress()->SetPercent(percent);
}

int PageShell::Progress() const {
    return title_->Progress()->Percent();
}

void PageShell::ClickQMAXButton() {
    // The text keeps its place: the bar's value is taken over into the new layout.
    QScrollBar* bar = pane_->ScrollBar();
    // Read before the layout changes the pane's height. For example, with the bar at 300 and a new
    // maximum of 200, the bar is set to 200; if the bar is now hidden, it is set to 0.
    const int position = bar->value();
    textOnlyMode_ = !textOnlyMode_;
    host_.TextOnlyModeChanged(textOnlyMode_);
    title_->SetTextOnlyPicture(textOnlyMode_);
    LayoutHost();
    if (bar->isHidden()) {
        bar->setValue(0);
    } else {
        bar->setValue(std::min(position, bar->maximum()));
    }
    // In text-only mode the text control takes the focus, so the keys go to it.
    if (textOnlyMode_) pane_->TextControl()->setFocus();
}

void PageShell::Activated() {
    host_.SetPageMenus(options_.Menus);
    host_.UpdateMenuPrint();
}

GuidanceLoad PageShell::LoadGuidance(const QString& fileName) {
    // The text folder is read afresh from the environment on each load.
    const QString path = QDir(host_.Environment().TextFolder).filePath(fileName);
    return pane_->LoadQuestionText(path, host_.Environment().CurrencySign);
}

int PageShell::AnswerRightEdge() const {
    // For example, an answer pane 900 wide gives min(883, 768) = 768, and one 500 wide gives 483.
    return std::min(answerPane_->width() - kRightMargin, kMaxTextWidth);
}

void PageShell::PlaceTextPane(int bottom) {
    pane_->setGeometry(0, 0, textHost_->width(), std::max(0, bottom));
}

void PageShell::PlaceSeparator(int top) {
    // Two pixels wider than the host on each side, so the host's edges cut its ends; it is raised
    // to draw above the text pane.
    separator_->setGeometry(-2, top, textHost_->width() + 4, 2);
    separator_->setVisible(!textOnlyMode_);
    separator_->raise();
}

void PageShell::PlaceButtons() {
    // For example, with the right edge at 768, Next stands at x 695 and Previous at 695 - 8 - 73 =
    // 614, both 8 pixels above the strip's bottom.
    nextButton_->move(AnswerRightEdge() - nextButton_->width(),
                      answerPane_->height() - nextButton_->height() - kButtonBottom);
    prevButton_->move(nextButton_->x() - kButtonGap - prevButton_->width(), nextButton_->y());
}

void PageShell::LayoutHost() {
    // The strip takes the host's bottom 40 pixels, and the separator and the text pane are placed
    // on its top edge.
    const int top = textHost_->height() - kButtonStripHeight;
    answerPane_->setGeometry(0, top, textHost_->width(), kButtonStripHeight);
    answerPane_->setVisible(!textOnlyMode_);
    PlaceSeparator(top);
    PlaceTextPane(top);
    PlaceButtons();
}

bool PageShell::PreviewKey(QKeyEvent*) {
    return false;
}

void PageShell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout while the main window is minimized or the page has no area, so the children keep
    // their last geometry.
    if (host_.MainWindowMinimized() || width() * height() < 1) return;
    title_->setGeometry(0, 0, width(), title_->height());
    const int hostHeight = height() - title_->height();
    // A page shorter than its title bar leaves the host as it was.
    if (hostHeight < 0) return;
    textHost_->setGeometry(0, title_->height(), width(), hostHeight);
    LayoutHost();
}

void PageShell::showEvent(QShowEvent* event) {
    ChildWindow::showEvent(event);
    // Installed once, on the whole application; the destructor removes it.
    if (keyPreviewStarted_) return;
    keyPreviewStarted_ = true;
    qApp->installEventFilter(this);
}

bool PageShell::eventFilter(QObject* watched, QEvent* event) {
    // Key preview: the page sees each key once, when it reaches the focused control.
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget()) {
        return QWidget::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys meant for widgets outside this page pass on untouched.
    if (widget == nullptr || !isAncestorOf(widget)) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool inPane = widget == pane_->TextControl() || pane_->TextControl()->isAncestorOf(widget);
    // In the pane's own text control the pane scrolls itself, so only keys from elsewhere on the
    // page go to ScrollKey; Alt combinations never do.
    if (!inPane && !(key->modifiers() & Qt::AltModifier) && pane_->ScrollKey(*key)) return true;
    // Keys that ScrollKey leaves go to PreviewKey, which derived pages override.
    return PreviewKey(key);
}

}  // namespace cindral
