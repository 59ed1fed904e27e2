#pragma once

#include "platform/forms/ChildWindow.h"
#include "platform/forms/WindowNames.h"
#include "platform/services/Services.h"

#include <QString>
#include <QUrl>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace cindral {

struct AppState;
class MainWindow;

// The resources window: one of the program's resource pages (local HTML) under a title panel
// with a close button, inside the main window. The Resources menu sets the page and its title
// (ResourcePageUrl, ResourcePageTitle) and shows the window; the main window's navigation
// toolbar (Back, Forward, Stop, Refresh, Home, Print, Close) acts on its browser
// "WebBrowser1", File > Print prints its page. Links to web addresses open in the user's own
// browser. The samples index is hidden rather than closed, so that choosing it again shows the
// same window with its history.
class ResourcesWindow : public ChildWindow {
    Q_OBJECT

public:
    // The window's name, by which the program stores and finds it.
    inline static const QString kWindowName = WindowNames::Resources;

    ResourcesWindow(AppState& state, MainWindow& main, Services services);

    QTextBrowser* Browser() const { return browser_; }
    QLabel* TitlePanel() const { return title_; }
    QPushButton* CloseButton() const { return close_; }
    bool PageRequested() const { return pageRequested_; }

    // The page shown at first: a local page by its path, relative links inside it followed.
    void Navigate(const QString& pathOrAddress);
    // The close button: hides the samples index, unloads any other page.
    void CloseClicked();

    void Activated() override;
    void Unloading(UnloadCause cause) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LinkClicked(const QUrl& link);
    void ShowTabStripUnlessReplaced(UnloadCause cause);

    AppState& state_;
    MainWindow& main_;
    Services svc_;
    QLabel* title_ = nullptr;
    QPushButton* close_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    bool pageRequested_ = false;
};

// The local resource page of that name ("RESOURCE.HTM") in the shipped data.
QString ResourcePagePath(const AppState& state, const QString& name);
// The page of Resources > Business Plan Samples.
QString SamplesIndexPath(const AppState& state);

}  // namespace cindral
