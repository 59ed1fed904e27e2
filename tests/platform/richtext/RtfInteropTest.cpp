// Our RTF as other programs read it, and theirs as we read it.
#include "platform/richtext/RichTextDocument.h"

#include "RichTextTestSupport.h"
#include "support/ExternalReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FixturePath;

// Runs a program to its end; its standard output, or an empty array with a failure recorded.
QByteArray RunProgram(const QString& program, const QStringList& arguments) {
    std::vector<std::string> words;
    for (const QString& argument : arguments) words.push_back(argument.toStdString());
    const testing::ReaderRun run = testing::RunExternalReader(program.toStdString(), words);
    if (!run.Succeeded()) {
        ADD_FAILURE() << program.toStdString() << " failed: " << run.Errors;
        return {};
    }
    return QByteArray::fromStdString(run.Output);
}

// Where each word of expected stands in text, in order; -1 at the first one missing.
qsizetype WordsInOrder(const QString& text, const QString& expected) {
    qsizetype at = 0;
    for (const QString& word : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        at = text.indexOf(word, at);
        if (at < 0) {
            ADD_FAILURE() << "\"" << word.toStdString() << "\" missing from: " << text.toStdString();
            return -1;
        }
        at += word.size();
    }
    return at;
}

constexpr const char* kWords =
    "Before the table. Kilo Lima Mike November Second page caf\u00E9 \u0395\u03BB\u03BB\u03AC\u03B4\u03B1 "
    "\u0416\u0430\u0440 \u4E2D\u6587 after the picture.";

// A table inserted without widths, a page break right after it, text beyond code page 1252
// and a picture, made as the editor makes them.
QByteArray InteropDocument() {
    RichTextDocument document;
    const QString words = QString::fromUtf8(kWords);
    const qsizetype second = words.indexOf(QStringLiteral("Second"));
    const qsizetype after = words.indexOf(QStringLiteral("after the picture"));
    document.SetText(QStringLiteral("Before the table.\n"));
    document.SetSelectionStart(-1);
    const int table = document.InsertTable(2, 2);
    const QString cells[] = {QStringLiteral("Kilo"), QStringLiteral("Lima"), QStringLiteral("Mike"),
                             QStringLiteral("November")};
    for (int i = 0; i < 4; ++i) document.SetCellText(table, i / 2 + 1, i % 2 + 1, cells[i]);
    document.SetSelectionStart(-1);
    document.ReplaceSelection(QStringLiteral("\f") + words.mid(second, after - second));
    document.InsertPicture(FixturePath(QStringLiteral("red-4x3.png")));
    document.ReplaceSelection(QStringLiteral(" after the picture."));
    return document.ToRtf();
}

TEST(RtfInterop, UnrtfReadsEveryWordInOrder) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.rtf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray rtf = InteropDocument();
    file.write(rtf);
    file.close();
    // The page break is the paragraph's own, not a \page a word processor drops after a table.
    const QRegularExpression pageAfterTable(
        QStringLiteral("\\\\row\r\n(\\\\pard\\\\plain\\\\par\r\n)?"
                       "\\\\pard\\\\plain\\\\pagebb[^\r]*Second page"));
    EXPECT_TRUE(pageAfterTable.match(QString::fromLatin1(rtf)).hasMatch()) << rtf.constData();

    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    ASSERT_FALSE(unrtf.isEmpty()) << "unrtf is not installed (scripts/deps.txt lists it)";
    QTextDocument html;
    html.setHtml(QString::fromUtf8(RunProgram(unrtf, {QStringLiteral("--html"), path})));
    EXPECT_GT(WordsInOrder(html.toPlainText(), QString::fromUtf8(kWords)), 0);
}

// A word processor's profile in the folder, made before its first start: a profile its headless
// runs make lacks the word that its first start is done, so that every start would run its
// graphics checks again (seconds each). The last version started is one no release reaches.
bool PrepareWordProcessorProfile(const QString& folder) {
    const QString user = folder + QStringLiteral("/user");
    if (!QDir().mkpath(user)) return false;
    QFile file(user + QStringLiteral("/registrymodifications.xcu"));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema"
 xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/Product">
<prop oor:name="ooSetupLastVersion" oor:op="fuse"><value>99.9</value></prop>
</item>
</oor:items>
)");
    return file.flush();
}

// The office suite's start program where its word processor is installed; empty otherwise. The
// suite's other parts can be installed without the word processor (its library beside the
// start program), and then nothing converts an RTF file.
QString WordProcessor() {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) return {};
    const QDir program = QFileInfo(soffice).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    return program.exists(QStringLiteral("libswlo.so")) ? soffice : QString();
}

// Where a word processor is installed: our RTF converted to PDF has its pages and table text.
// One start of the word processor converts every case.
TEST(RtfInterop, WordProcessorKeepsTablesAndPageBreaks) {
    const QString soffice = WordProcessor();
    if (soffice.isEmpty()) GTEST_SKIP() << "no word processor (soffice with its writer) installed";
    const QTemporaryDir folder;
    struct Case {
        const char* name;
        QByteArray rtf;
        const char* words;
    };
    RichTextDocument issue;
    issue.Load(FixturePath(QStringLiteral("unset-widths-page-break.rtf")));
    const Case cases[] = {
        {"interop", InteropDocument(), "Before Kilo Lima Mike November Second page"},
        {"unset", issue.ToRtf(), "Kilo Lima First page. Second page."},
    };
    const QString profile = folder.filePath(QStringLiteral("profile"));
    ASSERT_TRUE(PrepareWordProcessorProfile(profile));
    QStringList arguments{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                          QStringLiteral("--headless"),
                          QStringLiteral("--convert-to"),
                          QStringLiteral("pdf"),
                          QStringLiteral("--outdir"),
                          folder.path()};
    for (const Case& c : cases) {
        const QString rtfPath = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".rtf"));
        QFile file(rtfPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.rtf);
        file.close();
        arguments.append(rtfPath);
    }
    RunProgram(soffice, arguments);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        const QString info = QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {pdf}));
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
        const QString text = QString::fromUtf8(
            RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
        EXPECT_GT(WordsInOrder(text, QString::fromUtf8(c.words)), 0);
    }
}

// A document a word processor wrote from a .docx: Symbol-font bullets, a numbered list, a
// table with a merged row, a picture; read, written and read again.
TEST(RtfInterop, WordProcessorListsMergedRowAndPicture) {
    RichTextDocument first;
    first.Load(FixturePath(QStringLiteral("docx-lists-merged-picture.rtf")));
    RichTextDocument second;
    second.SetRtf(first.ToRtf());
    for (RichTextDocument* document : {&first, &second}) {
        const QString text = document->Text();
        // The list numbers as written for readers that do not number lists themselves.
        EXPECT_TRUE(text.contains(QStringLiteral(" \u2022\tBakery counter\n \u2022\tCatering orders")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral(" 1.\tFirst step\n 2.\tSecond step")));
        ASSERT_EQ(document->Tables().size(), 1);
        const int table = document->Tables().first();
        ASSERT_EQ(document->TableColumns(table), 4);
        EXPECT_EQ(document->CellText(table, 1, 4), QStringLiteral("Year 3"));
        EXPECT_EQ(document->CellText(table, 2, 1), QStringLiteral("Sales"));
        EXPECT_EQ(document->CellText(table, 2, 2), QStringLiteral("1,000 to 2,000"));
        EXPECT_EQ(document->CellText(table, 2, 3), QStringLiteral("1,000 to 2,000"));  // the merged cell
        EXPECT_EQ(document->CellText(table, 2, 4), QStringLiteral("3,000"));
        EXPECT_EQ(document->CellText(table, 3, 4), QStringLiteral("600"));
        EXPECT_EQ(document->ColumnWidth(table, 1), 1200);
        EXPECT_EQ(document->ColumnWidth(table, 2), 1120);
        EXPECT_EQ(document->Pictures().size(), 1);
        EXPECT_TRUE(text.endsWith(QStringLiteral("Last line.")));
    }
    EXPECT_EQ(second.ToRtf(), first.ToRtf());
    // The merged row written as it was read, from the table's left edge (a table here starts
    // at the margin).
    QStringList edges;
    auto cellx = QRegularExpression(QStringLiteral("\\\\cellx(\\d+)")).globalMatch(QString::fromLatin1(first.ToRtf()));
    while (cellx.hasNext()) edges.append(cellx.next().captured(1));
    EXPECT_EQ(edges.join(QLatin1Char(' ')), QStringLiteral("1200 2320 3440 4559 1200 3440 4559 1200 2320 3440 4559"));
}

}  // namespace
}  // namespace cindral
