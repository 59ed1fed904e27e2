/*
 * Tests HelpWindow and HelpSession against a temporary help folder. The window resolves a context
 * id to a page, falling back to index.html. It shows that page in its QTextBrowser, and
 * ShowContents prefers contents.html whenever that file exists. The session creates no window
 * until something is shown, reuses the same window afterwards, and drops it on Quit.
 */
#include "platform/help/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Writes the bytes as given, without text-mode line-end conversion.
void Write(const QString& path, const char* html) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
}

class Help : public ::testing::Test {
protected:
    void SetUp() override {
        Write(dir.filePath("index.html"), "<h1>Index</h1>");
        Write(dir.filePath("income-sheet.html"), "<h1>Income sheet</h1>");
        // Id 24 maps to a file that is not written, and id 25 maps to a name outside the folder.
        Write(dir.filePath("map.txt"), "# id page\n21 income-sheet.html\n24 missing.html\n25 ../index.html\n");
    }
    QTemporaryDir dir;
};

TEST_F(Help, AContextIdOpensItsTopicElseTheIndex) {
    HelpWindow window(dir.path(), QStringLiteral("Cindral"));
    EXPECT_EQ(window.PageForContext(21), dir.filePath("income-sheet.html"));
    EXPECT_EQ(window.PageForContext(24), dir.filePath("index.html"));  // mapped, but no page
    EXPECT_EQ(window.PageForContext(25), dir.filePath("index.html"));  // not a page of the folder
    EXPECT_EQ(window.PageForContext(0), dir.filePath("index.html"));
    // ShowContext both records the current page and loads its HTML into the browser.
    window.ShowContext(21);
    EXPECT_EQ(window.CurrentPage(), dir.filePath("income-sheet.html"));
    EXPECT_TRUE(window.Browser()->toPlainText().contains("Income sheet"));
    // The title is the application name given to the constructor followed by " Help".
    EXPECT_EQ(window.windowTitle(), "Cindral Help");
}

TEST_F(Help, ContentsFallBackToTheIndex) {
    HelpWindow window(dir.path(), QStringLiteral("Cindral"));
    window.ShowContents();
    EXPECT_EQ(window.CurrentPage(), dir.filePath("index.html"));
    // contents.html is created after the window. The next ShowContents still finds it, so the
    // check happens on each call.
    Write(dir.filePath("contents.html"), "<h1>Contents</h1>");
    window.ShowContents();
    EXPECT_EQ(window.CurrentPage(), dir.filePath("contents.html"));
}

TEST_F(Help, TheSessionMakesOneWindowAndQuitCloses) {
    HelpSession session(dir.path(), QStringLiteral("Cindral"));
    // No window exists before the first show.
    EXPECT_EQ(session.Window(), nullptr);
    session.ShowContext(21);
    HelpWindow* first = session.Window();
    ASSERT_NE(first, nullptr);
    session.ShowContents();
    // A second show reuses the first window.
    EXPECT_EQ(session.Window(), first);
    session.Quit();
    EXPECT_EQ(session.Window(), nullptr);
}

TEST(ShippedHelp, F1OnTheWelcomePageAndTheSheetsLandsOnTheirPages) {
    const QString source = qEnvironmentVariable("CINDRAL_SOURCE_DIR");
    ASSERT_FALSE(source.isEmpty());
    const QString folder = QDir(source).filePath("data/help");
    HelpWindow window(folder, QStringLiteral("Cindral"));
    // The ids used by F1 on the welcome page and the sheets must have real pages, not the index
    // fallback.
    for (const int id : {1, 21, 24}) EXPECT_NE(window.PageForContext(id), QDir(folder).filePath("index.html")) << id;
    window.ShowContents();
    EXPECT_EQ(window.CurrentPage(), QDir(folder).filePath("contents.html"));
}

}  // namespace
}  // namespace cindral
