#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace cindral {

// The program's help: HTML pages in one folder.
//   "map.txt"         one line a help context id: the id, a blank, its page ("21 income-sheet.html");
//                     lines starting with "#" are comments;
//   "contents.html"   the table of contents (Help Topics);
//   "index.html"      the start page, shown for an id without a page and when there are no contents.
// Pages link to each other with relative links; web addresses open in the user's browser.
// Esc and Ctrl+W close it; it can be used while a modal dialog is open.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(QString helpFolder, const QString& productName, QWidget* parent = nullptr);

    // The file shown for a context id: its page when the map names an existing one, else the
    // index page.
    QString PageForContext(int contextId) const;

    // Shows the topic of a context id (0 or an id without a page shows the index).
    void ShowContext(int contextId);
    // Shows the table of contents, or the index when there is none.
    void ShowContents();
    // The file shown now.
    QString CurrentPage() const;

    QTextBrowser* Browser() const { return browser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPage(const QString& path);
    // Help asked for while a modal dialog is open becomes that dialog's own window until the
    // dialog closes, so that the dialog's modality does not block it; then it stands alone
    // again (or belongs to the modal dialog still open below).
    void KeepUsable();
    // Moves the window, frame and title bar included, centred on the owner and inside the
    // available area of the owner's screen.
    void PlaceOver(const QWidget& owner);
    void Detach();

    QString folder_;
    QHash<int, QString> pages_;
    QTextBrowser* browser_;
};

// One help window for the run, made on first use and closed when the program ends.
class HelpSession {
public:
    HelpSession(QString helpFolder, QString productName);
    ~HelpSession();
    HelpSession(const HelpSession&) = delete;
    HelpSession& operator=(const HelpSession&) = delete;

    void ShowContext(int contextId);
    void ShowContents();
    // Closes the help window (the program no longer needs it).
    void Quit();
    HelpWindow* Window() const { return window_.data(); }

private:
    HelpWindow* Ensure();

    QString folder_;
    QString productName_;
    QPointer<HelpWindow> window_;
};

}  // namespace cindral
