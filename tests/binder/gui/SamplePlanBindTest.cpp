// The full bakery cafe sample plan bound in the running program: every object rendered, the
// bound plan read back paginating as built, and another program reading it.
#include "binder/AppBinding.h"
#include "binder/BinderText.h"
#include "binder/PlanBinder.h"

#include "model/Workspace.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "shell/FileCommands.h"
#include "shell/ShellFixture.h"
#include "shell/ShellWorkspace.h"
#include "support/ExternalReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cindral::testing {
namespace {

class SamplePlanBind : public ShellFixture {
protected:
    void SetUp() override {
        Start();
        // A copy of its own: opening a plan locks its file, and other tests read the samples.
        const QString sample =
            QDir(QStringLiteral(CINDRAL_SAMPLES_DIR)).filePath(QStringLiteral("Bakery Cafe Sample.bp1"));
        const QString plan = Folder(QStringLiteral("Bakery Cafe Sample.bp1"));
        ASSERT_TRUE(QFile::copy(sample, plan));
        ASSERT_TRUE(shell->File().OpenPlanFile(plan));
        Settle();
    }
    WindowContext Context() { return WindowContext{shell->State(), Main(), shell->Svc()}; }
};

TEST_F(SamplePlanBind, TheWholePlanBindsAndReadsBackAsBuilt) {
    PlanEditorLink* editor = shell->Work().LoadedPlanEditor();
    ASSERT_NE(editor, nullptr);
    AppObjectBuilders builders(Context());
    PlanBinder binder(PlanBindInputFor(Context(), editor), builders);
    ASSERT_TRUE(binder.BuildPlanDocument());
    RichTextDocument& document = binder.Document();
    const QString text = document.Text();
    const binder::PageFacts& facts = binder.Facts();

    EXPECT_FALSE(text.contains(QStringLiteral("Not Available")));
    EXPECT_FALSE(text.contains(QStringLiteral("Not Found")));
    EXPECT_FALSE(text.contains(QStringLiteral("<COMPANYNAME>")));
    EXPECT_FALSE(text.contains(QStringLiteral("^#")));
    EXPECT_TRUE(text.contains(QStringLiteral("Table of Contents")));
    EXPECT_GE(document.Pictures().size(), 2);  // graphs and the shop front, embedded
    EXPECT_GT(facts.FrontPageCount, 2);
    EXPECT_EQ(facts.FirstBodyPage, facts.FrontPageCount + 1);
    EXPECT_EQ(document.PageCount(), facts.PageCount);

    // Every report, graph and picture block stands whole on one page: a break that moves the
    // next block on never lands inside the block before it.
    for (const int table : document.Tables()) {
        const int first = document.CellStart(table, 1, 1);
        int last = first;
        while (last + 1 < document.Length() && document.TableAt(last + 1) == table) ++last;
        EXPECT_FALSE(text.mid(first, last - first + 1).contains(QLatin1Char('\f'))) << "table " << table;
        EXPECT_EQ(document.PageOfPosition(first), document.PageOfPosition(last)) << "table " << table;
    }

    // A fresh read of the saved file paginates the same: page count and every section line.
    RichTextDocument reread;
    reread.Load(binder.BoundPlanPath());
    EXPECT_EQ(reread.PageCount(), facts.PageCount);
    const QString rereadText = reread.Text();
    int sections = 0;
    for (const std::string& line : binder::ContentsLines(binder.ContentsText())) {
        if (!binder::IsContentsSectionLine(line)) continue;
        const QString entry = binder::Utf8(line);
        const QString heading = entry.left(entry.indexOf(QLatin1Char('\t'))) + QLatin1Char('\n');
        const int page = entry.mid(entry.indexOf(QLatin1Char('\t')) + 2).toInt();
        const int built = static_cast<int>(text.lastIndexOf(heading));
        const int read = static_cast<int>(rereadText.lastIndexOf(heading));
        ASSERT_GE(built, 0) << line;
        EXPECT_EQ(document.PageOfPosition(built) - facts.FrontPageCount, page) << line;
        EXPECT_EQ(reread.PageOfPosition(read), document.PageOfPosition(built)) << line;
        ++sections;
    }
    EXPECT_GE(sections, 5);

    // Another program's reader finds the front pages and the headings.
    const ReaderRun unrtf = RunExternalReader("unrtf", {"--text", binder.BoundPlanPath().toStdString()});
    ASSERT_TRUE(unrtf.Succeeded()) << unrtf.Errors;
    const QString plain = QString::fromStdString(unrtf.Output);
    EXPECT_TRUE(plain.contains(QStringLiteral("Table of Contents")));
    EXPECT_TRUE(plain.contains(QStringLiteral("1. ")));
    EXPECT_TRUE(plain.contains(QStringLiteral("Appendix")));
}

}  // namespace
}  // namespace cindral::testing
