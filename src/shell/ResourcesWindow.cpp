/*
 * Runs the resources child window: a white window with a raised title panel, a close button on
 * that panel, and a text browser for local HTML pages. Activated sets up the main window's menus
 * and toolbars and, on the first activation only, loads the page named in the window state.
 * Navigate and link clicks show local files in the browser and pass web addresses to the main
 * window. The browser's back and forward availability enables or disables the main window's Back
 * and Forward buttons. Closing hides the samples index but unloads any other page, and both paths
 * restore the toolbars through the same helper that Unloading uses.
 */
#include "shell/ResourcesWindow.h"

#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/forms/WindowUtilities.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextBrowser>

namespace cindral {

// DataFolder is joined by plain concatenation, so it must already end in a separator for the path
// to land inside its resources subfolder.
QString ResourcePagePath(const AppState& state, const QString& name) {
    return QDir(state.Env.DataFolder + QStringLiteral("resources")).filePath(name);
}

// CloseClicked compares the current page URL against this exact text, so that URL must be built
// the same way for the hide case to apply.
QString SamplesIndexPath(const AppState& state) {
    return ResourcePagePath(state, QStringLiteral("FinancialBusinessPlanSamplesIndex.htm"));
}

ResourcesWindow::ResourcesWindow(AppState& state, MainWindow& main, Services services)
    : ChildWindow(ResourcesWindow::kWindowName, FormTags::Browser), state_(state), main_(main), svc_(services) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // The leading space pads the title away from the panel's left edge.
    title_ = new QLabel(QStringLiteral(" ") + state.Window.ResourcePageTitle, this);
    title_->setObjectName(QStringLiteral("SSPanel1"));
    title_->setFixedHeight(DesignPixels(390));
    title_->setAutoFillBackground(true);
    title_->setFrameShape(QFrame::Panel);
    title_->setFrameShadow(QFrame::Raised);
    QFont font = title_->font();
    if (!state.Env.CaptionFontName.isEmpty()) font.setFamily(state.Env.CaptionFontName);
    font.setBold(true);
    title_->setFont(font);
    QPalette panel = title_->palette();
    // On displays of 256 colours or fewer the panel gets a fixed window colour; otherwise it keeps
    // the inherited palette.
    if (state.Env.DisplayColors <= 256) panel.setColor(QPalette::Window, QColor(0, 128, 128));
    title_->setPalette(panel);

    // The button's parent is the title panel, so resizeEvent positions it in the panel's
    // coordinates.
    close_ = new QPushButton(QStringLiteral("\u00d7"), title_);
    close_->setObjectName(QStringLiteral("Command1"));
    close_->setToolTip(QStringLiteral("Close"));
    close_->setFixedSize(DesignPixels(345), DesignPixels(300));
    close_->setFocusPolicy(Qt::NoFocus);
    connect(close_, &QPushButton::clicked, this, &ResourcesWindow::CloseClicked);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser1"));
    // With both settings off, the browser never follows a link itself; every click goes to
    // LinkClicked, which chooses between this browser and the user's web browser.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &ResourcesWindow::LinkClicked);
    // Back and Forward follow what the browser can do.
    connect(browser_, &QTextBrowser::backwardAvailable, this, [this](bool available) {
        // BrowserButton can return null, and then nothing is enabled or disabled.
        if (QAction* back = main_.BrowserButton(QStringLiteral("Back"))) back->setEnabled(available);
    });
    connect(browser_, &QTextBrowser::forwardAvailable, this, [this](bool available) {
        if (QAction* forward = main_.BrowserButton(QStringLiteral("Forward"))) forward->setEnabled(available);
    });
}

// Puts the title panel at the top at its own height and gives the browser the rest, clamped at 0
// so a window shorter than the panel gives no negative height. The close button sits 4 pixels from
// the right and is centred vertically: for example, a panel 26 tall and a button 20 tall put it at
// y 3.
void ResourcesWindow::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    const int panel = title_->height();
    title_->setGeometry(0, 0, width(), panel);
    browser_->setGeometry(0, panel, width(), std::max(0, height() - panel));
    close_->move(width() - close_->width() - 4, (panel - close_->height()) / 2);
}

void ResourcesWindow::Navigate(const QString& pathOrAddress) {
    // Empty or whitespace-only input does nothing.
    if (pathOrAddress.trimmed().isEmpty()) return;
    // AssumeLocalFile turns text without a scheme into a local file URL; anything that ends up
    // with another scheme is handed to the main window instead.
    const QUrl url = QUrl::fromUserInput(pathOrAddress, QString(), QUrl::AssumeLocalFile);
    if (!url.isLocalFile()) {
        main_.OpenWebAddress(pathOrAddress, true);
        return;
    }
    // The busy pointer is held while setSource loads the page.
    BusyPointer busy;
    browser_->setSource(url);
}

void ResourcesWindow::LinkClicked(const QUrl& link) {
    // Relative links are resolved against the page now shown: other.htm#part clicked on
    // /data/resources/a.htm becomes /data/resources/other.htm#part.
    const QUrl target = browser_->source().resolved(link);
    if (target.isLocalFile()) {
        // A link to an anchor on the same page (the URLs are equal once fragments are dropped)
        // only scrolls, instead of reloading the page.
        if (!target.fragment().isEmpty() &&
            target.adjusted(QUrl::RemoveFragment) == browser_->source().adjusted(QUrl::RemoveFragment)) {
            browser_->scrollToAnchor(target.fragment());
            return;
        }
        BusyPointer busy;
        browser_->setSource(target);
        return;
    }
    // Web addresses open in the user's own browser.
    main_.OpenWebAddress(target.toString(), true);
}

// Runs on each activation. It hides two View menus, shows the second one disabled, shows the year
// and browser toolbars and hides the tab strip.
void ResourcesWindow::Activated() {
    MainMenus& menus = main_.Menus();
    menus.SetMenuVisible(QStringLiteral("Menu_View"), false);
    menus.SetMenuVisible(QStringLiteral("Menu_View2"), true);
    menus.SetMenuEnabled(QStringLiteral("Menu_View2"), false);
    menus.SetMenuVisible(QStringLiteral("Menu_View3"), false);
    main_.SetYearToolbarVisible(true);
    main_.SetTabStripVisible(false);
    main_.SetBrowserToolbarVisible(true);
    main_.EnsureViewButton();
    main_.UpdateMenuPrint();
    // pageRequested_ makes only the first activation load ResourcePageUrl; later activations keep
    // the current page and its history.
    if (!pageRequested_) {
        pageRequested_ = true;
        Navigate(state_.Window.ResourcePageUrl);
    }
}

// When one window replaces another, the tab strip stays as it is; for any other cause it is shown
// again.
void ResourcesWindow::ShowTabStripUnlessReplaced(UnloadCause cause) {
    if (cause != UnloadCause::Replaced) main_.SetTabStripVisible(true);
}

void ResourcesWindow::CloseClicked() {
    // The samples index is only hidden, which keeps its browser history. It then restores the
    // toolbars as Unloading would, passing Closed as the cause so the tab strip returns.
    if (state_.Window.ResourcePageUrl == SamplesIndexPath(state_)) {
        main_.Windows().Hide(this);
        main_.SetBrowserToolbarVisible(false);
        ShowTabStripUnlessReplaced(UnloadCause::Closed);
        return;
    }
    // Any other page is unloaded; Unloading does the toolbar restoring for this path.
    main_.Windows().Unload(this);
}

// Hides the browser toolbar on every unload, and shows the tab strip again unless the window was
// replaced.
void ResourcesWindow::Unloading(UnloadCause cause) {
    main_.SetBrowserToolbarVisible(false);
    ShowTabStripUnlessReplaced(cause);
}

}  // namespace cindral
