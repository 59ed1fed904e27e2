/*
 * Shows the program's HTML help in a QTextBrowser. The constructor reads map.txt once into pages_,
 * and a context id is looked up there, falling back to index.html, before ShowPage loads the file.
 * While a modal dialog is active, KeepUsable makes the window that dialog's child window and
 * filters the dialog's events. The dialog's Hide then calls Detach, which makes the window stand
 * alone again and afterwards checks for another modal dialog. HelpSession holds at most one window
 * at a time, made on demand and deleted on close.
 */
#include "platform/help/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace cindral {

namespace {
const QString kIndexPage = QStringLiteral("index.html");
const QString kContentsPage = QStringLiteral("contents.html");
}  // namespace

HelpWindow::HelpWindow(QString helpFolder, const QString& productName, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(helpFolder)), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(productName + QStringLiteral(" Help"));
    QFile map(QDir(folder_).filePath(QStringLiteral("map.txt")));
    // Without a readable map pages_ stays empty and every id shows the index. A kept line must be
    // exactly a number and one name: "21 income-sheet.html" gives pages_[21]. A line with a third
    // field or a non-numeric id is dropped, and a repeated id keeps the later line's page, since
    // QHash::insert replaces.
    if (map.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!map.atEnd()) {
            const QString line = QString::fromUtf8(map.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
            bool ok = false;
            const int id = parts.value(0).toInt(&ok);
            if (ok && parts.size() == 2) pages_.insert(id, parts[1]);
        }
    }
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({folder_});
    auto* bar = new QToolBar(this);
    QAction* back = bar->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
    QAction* forward = bar->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
    bar->addAction(QStringLiteral("Contents"), this, &HelpWindow::ShowContents);
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        auto* close = new QShortcut(keys, this);
        close->setContext(Qt::WindowShortcut);
        connect(close, &QShortcut::activated, this, &QWidget::close);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
    resize(640, 560);
}

// With pages_[21] = "income-sheet.html", that file's full path is returned if it exists. Id 0, an
// unmapped id, a name holding a slash or backslash, or a missing file all give the index page.
QString HelpWindow::PageForContext(int contextId) const {
    const QDir dir(folder_);
    const QString page = pages_.value(contextId);
    // Only a plain file name of this folder: the map is data, never a way out of the folder.
    if (!page.isEmpty() && !page.contains(u'/') && !page.contains(u'\\') && QFileInfo(dir.filePath(page)).isFile()) {
        return dir.filePath(page);
    }
    return dir.filePath(kIndexPage);
}

void HelpWindow::KeepUsable() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == this || modal == parentWidget()) return;
    const QRect place = geometry();
    const bool shown = isVisible();
    // A window shown before keeps its place; a new one has none yet (its geometry would put
    // its title bar off the screen's top left) and is centred on the dialog, on its screen.
    const bool placed = shown || testAttribute(Qt::WA_Moved);
    if (parentWidget() != nullptr) parentWidget()->removeEventFilter(this);
    // Reparenting hides the widget in Qt, hence the visibility saved above and the show at the
    // end.
    setParent(modal, Qt::Window);
    modal->installEventFilter(this);
    if (placed) {
        setGeometry(place);
    } else {
        resize(place.size());
        PlaceOver(*modal);
    }
    if (shown) show();
}

// Example: in an available area 1920 wide from x=0, a 640-wide frame centred at x=1800 would start
// at 1480, and the clamp limits its left to 1920-640=1280. A frame bigger than the area is sized
// down for the sums, so its top left stays inside.
void HelpWindow::PlaceOver(const QWidget& owner) {
    const QScreen* screen = owner.screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    QRect target(QPoint(0, 0), frame.size().boundedTo(area.size()));
    target.moveCenter(owner.frameGeometry().center());
    target.moveLeft(std::clamp(target.left(), area.left(), area.right() + 1 - target.width()));
    target.moveTop(std::clamp(target.top(), area.top(), area.bottom() + 1 - target.height()));
    move(target.topLeft());
}

// Runs when the owning dialog hides: the window becomes top-level again at its last place, and is
// shown again only if it was visible.
void HelpWindow::Detach() {
    QWidget* owner = parentWidget();
    if (owner == nullptr) return;
    owner->removeEventFilter(this);
    const QRect place = geometry();
    const bool shown = isVisible();
    setParent(nullptr, Qt::Window);
    setGeometry(place);
    if (!shown) return;
    show();
    // A modal dialog still open below the one that closed keeps the help usable in turn.
    QTimer::singleShot(0, this, &HelpWindow::KeepUsable);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The owner's Hide, not its destruction, starts the detaching; the base call still passes the
    // event on to the dialog.
    if (watched == parentWidget() && event->type() == QEvent::Hide) Detach();
    return QWidget::eventFilter(watched, event);
}

// KeepUsable runs after the page is loaded but before show, so a window first asked for under a
// modal dialog appears already owned by it.
void HelpWindow::ShowPage(const QString& path) {
    browser_->setSource(QUrl::fromLocalFile(path));
    KeepUsable();
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowContext(int contextId) {
    ShowPage(PageForContext(contextId));
}

void HelpWindow::ShowContents() {
    const QDir dir(folder_);
    const QString contents = dir.filePath(kContentsPage);
    ShowPage(QFileInfo(contents).isFile() ? contents : dir.filePath(kIndexPage));
}

QString HelpWindow::CurrentPage() const {
    return browser_->source().toLocalFile();
}

HelpSession::HelpSession(QString helpFolder, QString productName)
    : folder_(std::move(helpFolder)), productName_(std::move(productName)) {}

HelpSession::~HelpSession() {
    Quit();
}

// window_ is a QPointer, and a window the user closes is deleted through WA_DeleteOnClose, which
// turns the pointer null. The next request then builds a fresh window with no history.
HelpWindow* HelpSession::Ensure() {
    if (window_.isNull()) {
        window_ = new HelpWindow(folder_, productName_);
        window_->setAttribute(Qt::WA_DeleteOnClose, true);
    }
    return window_.data();
}

void HelpSession::ShowContext(int contextId) {
    Ensure()->ShowContext(contextId);
}

void HelpSession::ShowContents() {
    Ensure()->ShowContents();
}

void HelpSession::Quit() {
    // Deleting through a null pointer does nothing, so Quit may run again from the destructor
    // after an explicit call.
    delete window_.data();
}

}  // namespace cindral
