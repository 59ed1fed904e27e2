/*
 * Base of the report and chart windows. The constructor builds the title panel row (icon, title,
 * hidden close button) and routes both the close button and Esc to Close, which unloads the window
 * through the main window's registry. Activated and RestoreFrameAfterHandOver set up the main
 * window's report frame through ShowFrame. Unloading undoes it, unless the frame is being handed
 * to another active report window. The window also listens to every registry unload so it can take
 * the frame back after another window's unload has reset it.
 */
#include "platform/forms/ReportFrameWindow.h"

#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QShortcut>
#include <QToolButton>

namespace cindral {

namespace {

// Design sizes in pixels of a standard display (15 twips a pixel).
constexpr int kIconLeft = 6;  // 90 twips
constexpr int kIconSize = 16;
// The report button row's year buttons: "Year 1", "Year 2", "Year 3", "Summary".
constexpr int kRowYearButtons = 4;

// Displays with 256 colours or fewer get a basic teal; richer displays get a darker shade.
QColor TitleColor(long displayColors) {
    return displayColors <= 256 ? QColor(0, 128, 128) : QColor(0, 88, 78);
}

}  // namespace

ReportFrameWindow::ReportFrameWindow(QString name, QString formTag, const WindowContext& context,
                                     const TitlePanelDesign& design, QWidget* parent)
    : ChildWindow(std::move(name), std::move(formTag), parent), state_(context.State), main_(context.Main) {
    // The panel fills its own background, otherwise the palette's Window colour set below would
    // not be painted.
    titlePanel_ = new QWidget(this);
    titlePanel_->setObjectName(QStringLiteral("SSPanel1"));
    titlePanel_->setFixedHeight(design.Height);
    titlePanel_->setAutoFillBackground(true);
    QPalette panel = titlePanel_->palette();
    panel.setColor(QPalette::Window, TitleColor(state_.Env.DisplayColors));
    panel.setColor(QPalette::WindowText, Qt::white);
    titlePanel_->setPalette(panel);
    titleRow_ = new QHBoxLayout(titlePanel_);
    titleRow_->setContentsMargins(kIconLeft, 0, 4, 0);
    titleRow_->setSpacing(design.Spacing);
    auto* image = new QLabel(titlePanel_);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(design.Icon);
    image->setFixedSize(kIconSize, kIconSize);
    titleRow_->addWidget(image);
    title_ = new QLabel(titlePanel_);
    title_->setObjectName(QStringLiteral("Title"));
    // Plain text, so an "&" or markup in a title is shown as typed.
    title_->setTextFormat(Qt::PlainText);
    QFont titleFont = title_->font();
    if (!state_.Env.CaptionFontName.isEmpty()) titleFont.setFamily(state_.Env.CaptionFontName);
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    titleRow_->addWidget(title_, 1);
    close_ = new QToolButton(titlePanel_);
    close_->setObjectName(QStringLiteral("Command1"));
    close_->setText(QStringLiteral("x"));
    close_->setToolTip(QStringLiteral("Close"));
    close_->setFixedSize(design.CloseSize);
    close_->setVisible(false);
    connect(close_, &QToolButton::clicked, this, &ReportFrameWindow::Close);
    titleRow_->addWidget(close_);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc fires while the focus is in this window or any child, but not in other windows.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &ReportFrameWindow::Close);
    // This fires for every window the registry unloads, not only this one, so
    // RestoreFrameAfterHandOver has to check that this window is still the active one.
    connect(&main_.Windows(), &WindowRegistry::WindowUnloaded, this, &ReportFrameWindow::RestoreFrameAfterHandOver);
}

ReportFrameWindow::~ReportFrameWindow() = default;

QString ReportFrameWindow::ShownTitle() const {
    return title_->text();
}

void ReportFrameWindow::SetShownTitle(const QString& title) {
    title_->setText(title);
}

void ReportFrameWindow::AddToTitleRow(QWidget* part) {
    // Inserting at the close button's current index keeps the close button last in the row.
    titleRow_->insertWidget(titleRow_->indexOf(close_), part);
}

void ReportFrameWindow::PopUpViewMenu(const QPoint& globalPos) {
    // If the main window has no "Menu_View" menu, nothing pops up.
    if (QMenu* view = main_.Menus().Menu(QStringLiteral("Menu_View"))) view->popup(globalPos);
}

void ReportFrameWindow::Close() {
    main_.Windows().Unload(this);
}

void ReportFrameWindow::ShowFrame() {
    ShowReportFrame(main_);
    // ShowReportFrame has just enabled the frame for year views. A window without them turns off
    // the toolbar's year buttons and the row's first four buttons, indices 0 to 3.
    if (!HasYearViews()) {
        main_.SetYearButtonsEnabled(false);
        for (int button = 0; button < kRowYearButtons; ++button) main_.SetReportButtonEnabled(button, false);
    }
    // This runs after ShowReportFrame has shown the row, so hiding it here is what sticks.
    if (!ShowsButtonRow()) main_.SetReportButtonsVisible(false);
}

void ReportFrameWindow::Activated() {
    ShowFrame();
}

void ReportFrameWindow::Unloading(UnloadCause cause) {
    // Re-enables what ShowFrame turned off, so the next window to take the frame starts with its
    // year buttons on.
    if (!HasYearViews()) {
        main_.SetYearButtonsEnabled(true);
        for (int button = 0; button < kRowYearButtons; ++button) main_.SetReportButtonEnabled(button, true);
    }
    const ChildWindow* active = main_.Windows().ActiveWindow();
    const bool anotherFrameActive = active != this && dynamic_cast<const ReportFrameWindow*>(active) != nullptr;
    // Hand-over: when another report or chart window is already active and this one is being
    // replaced, the frame is left as that window set it. The tab strip therefore stays hidden.
    if (anotherFrameActive && cause == UnloadCause::Replaced) return;
    HideReportFrame(main_, cause);
}

void ReportFrameWindow::RestoreFrameAfterHandOver() {
    // The window unloaded may have set the frame back for itself.
    if (main_.Windows().Find(Name()) != this || main_.Windows().ActiveWindow() != this) return;
    // Rebuilds the frame, and the year button states, for this window.
    ShowFrame();
}

}  // namespace cindral
