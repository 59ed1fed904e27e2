#include "platform/help/HelpWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace cindral {

namespace {
const QString kIndexPage = QStringLiteral("index.html");
const QString kContentsPage = QStringLiteral("contents.html");
const QString kMapFile = QStringLiteral("map.txt");

// The map of context ids to pages. A line that is not "<id> <page>", or whose page is not a
// plain file name of the folder, is passed over.
QHash<int, QString> ReadHelpMap(const QDir& folder) {
    QHash<int, QString> map;
    QFile file(folder.filePath(kMapFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return map;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        const int id = fields.size() == 2 ? fields[0].toInt(&ok) : 0;
        const QString& page = fields.value(1);
        if (!ok || id <= 0 || page.contains(QLatin1Char('/')) || page.contains(QLatin1Char('\\')) || page.startsWith(QLatin1Char('.'))) {
            continue;
        }
        map.insert(id, page);
    }
    return map;
}
}  // namespace

HelpWindow::HelpWindow(QString helpFolder, const QString& productName, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(helpFolder)), map_(ReadHelpMap(QDir(folder_))),
      browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(productName + QStringLiteral(" Help"));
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
    resize(640, 560);
}

QString HelpWindow::TopicFileName(int contextId) {
    return QStringLiteral("topic") + QString::number(contextId) + QStringLiteral(".html");
}

QString HelpWindow::PageForContext(int contextId) const {
    const QDir dir(folder_);
    if (contextId > 0) {
        const auto mapped = map_.constFind(contextId);
        if (mapped != map_.constEnd() && QFileInfo(dir.filePath(*mapped)).isFile()) return dir.filePath(*mapped);
        const QString topic = dir.filePath(TopicFileName(contextId));
        if (QFileInfo(topic).isFile()) return topic;
    }
    return dir.filePath(kIndexPage);
}

void HelpWindow::ShowPage(const QString& path) {
    browser_->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowContext(int contextId) { ShowPage(PageForContext(contextId)); }

void HelpWindow::ShowContents() {
    const QDir dir(folder_);
    const QString contents = dir.filePath(kContentsPage);
    ShowPage(QFileInfo(contents).isFile() ? contents : dir.filePath(kIndexPage));
}

QString HelpWindow::CurrentPage() const { return browser_->source().toLocalFile(); }

HelpSession::HelpSession(QString helpFolder, QString productName)
    : folder_(std::move(helpFolder)), productName_(std::move(productName)) {}

HelpSession::~HelpSession() { Quit(); }

HelpWindow* HelpSession::Ensure() {
    if (window_.isNull()) {
        window_ = new HelpWindow(folder_, productName_);
        window_->setAttribute(Qt::WA_DeleteOnClose, true);
    }
    return window_.data();
}

void HelpSession::ShowContext(int contextId) { Ensure()->ShowContext(contextId); }

void HelpSession::ShowContents() { Ensure()->ShowContents(); }

void HelpSession::Quit() { delete window_.data(); }

}  // namespace cindral
