/*
 * Tests HelpWindow's lookup from context id to page through the folder's map.txt. Each map line
 * pairs an id with a page name, and lines starting with '#' are comments. An id that is unmapped,
 * mapped to a page that does not exist, or mapped to a name outside the folder falls back to
 * index.html. One test reads the map shipped in the source tree, which is found through the
 * CINDRAL_SOURCE_DIR environment variable. It checks that every listed id resolves to its own
 * page.
 */
#include "platform/help/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace cindral {
namespace {

void WriteFile(const QString& path, const QString& text) {
    QFile f(path);
    // In a void helper, a failed ASSERT ends only the helper, and the test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
    f.write(text.toUtf8());
}

TEST(HelpMap, SeveralIdsShareAPageAndNamesNeverLeaveTheFolder) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("index.html"), "<h1>Index</h1>");
    WriteFile(dir.filePath("income-sheet.html"), "<h1>Income sheet</h1>");
    WriteFile(dir.filePath("print.html"), "<h1>Print</h1>");
    // Ids 90 and 403 share one page, 24 names a page that is not there, and 5 and 6 name paths
    // with folder parts. The last line is not a valid entry.
    WriteFile(dir.filePath("map.txt"),
              "# id page\n21 income-sheet.html\n90 print.html\n403 print.html\n"
              "24 missing.html\n5 ../outside.html\n6 sub/page.html\nnot a line\n");
    HelpWindow window(dir.path(), QStringLiteral("Cindral"));
    EXPECT_EQ(window.PageForContext(21), dir.filePath("income-sheet.html"));
    EXPECT_EQ(window.PageForContext(90), dir.filePath("print.html"));
    EXPECT_EQ(window.PageForContext(403), dir.filePath("print.html"));
    // Without a mapped page that exists: the index.
    EXPECT_EQ(window.PageForContext(7), dir.filePath("index.html"));
    EXPECT_EQ(window.PageForContext(24), dir.filePath("index.html"));
    // A mapped name that leaves the folder is never followed.
    EXPECT_EQ(window.PageForContext(5), dir.filePath("index.html"));
    EXPECT_EQ(window.PageForContext(6), dir.filePath("index.html"));
}

TEST(HelpMap, EveryShippedContextIdOpensItsOwnPage) {
    const QString source = qEnvironmentVariable("CINDRAL_SOURCE_DIR");
    ASSERT_FALSE(source.isEmpty());
    const QString folder = QDir(source).filePath("data/help");
    QFile map(QDir(folder).filePath("map.txt"));
    ASSERT_TRUE(map.open(QIODevice::ReadOnly | QIODevice::Text));
    HelpWindow window(folder, QStringLiteral("Cindral"));
    int ids = 0;
    QTextStream in(&map);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList fields = line.split(' ');
        // Every entry of the shipped map must be exactly one id and one page name separated by a
        // single space.
        ASSERT_EQ(fields.size(), 2) << line.toStdString();
        ++ids;
        // Equality with the mapped path, rather than index.html, means each listed page exists in
        // the folder.
        EXPECT_EQ(window.PageForContext(fields[0].toInt()), QDir(folder).filePath(fields[1])) << line.toStdString();
    }
    // Guards against an empty or truncated map passing silently.
    EXPECT_GT(ids, 50);
}

}  // namespace
}  // namespace cindral
