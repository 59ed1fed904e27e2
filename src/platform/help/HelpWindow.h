#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace cindral {

// The program's help: HTML pages in one folder.
//   "map.txt"         the page of each help context id, one "<id> <page>" a line ("#" starts a
//                     comment line); several ids may share a page;
//   "topic<id>.html"  the topic behind context id <id> when the map does not name one;
//   "index.html"      the start page, shown by Help Topics and for an id without a page;
//   "contents.html"   the table of contents, when it exists (Help Topics opens it first).
// Pages link to each other with relative links; web addresses open in the user's browser.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(QString helpFolder, const QString& productName, QWidget* parent = nullptr);

    // The file shown for a context id: its topic page when present, else the index page.
    QString PageForContext(int contextId) const;
    static QString TopicFileName(int contextId);

    // Shows the topic of a context id (0 or an id without a page shows the index).
    void ShowContext(int contextId);
    // Shows the table of contents, or the index when there is none.
    void ShowContents();
    // The file shown now.
    QString CurrentPage() const;

    QTextBrowser* Browser() const { return browser_; }

private:
    void ShowPage(const QString& path);

    QString folder_;
    QHash<int, QString> map_;  // context id -> page file name, from map.txt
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
