// Find and Replace All over a whole plan in the running program: the bakery cafe sample, with
// topics edited in this session, the topic on screen and the topics still on file.
#include "PlanEditorFixture.h"

#include "plan/tools/FindDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace cindral::testing {
namespace {

class PlanFind : public PlanEditorFixture {
protected:
    void SetUp() override {
        PlanEditorFixture::SetUp();
        // A copy of its own: opening a plan locks its file, and other tests read the samples.
        const QString sample =
            QDir(QStringLiteral(CINDRAL_SAMPLES_DIR)).filePath(QStringLiteral("Bakery Cafe Sample.bp1"));
        const QString plan = Folder(QStringLiteral("Bakery Cafe Sample.bp1"));
        ASSERT_TRUE(QFile::copy(sample, plan));
        ASSERT_TRUE(File().OpenPlanFile(plan));
        Settle();
        OpenPlanTab();
    }

    // Every topic key of the outline, in outline order.
    std::vector<std::string> TopicKeys() {
        std::vector<std::string> keys;
        const plan::PlanOutline& outline = Editor().Model();
        for (int s = 0; s < outline.SectionCount(); ++s) {
            for (int t = 0; t < outline.TopicCount(s); ++t) keys.push_back(outline.Node({s, t}).Key);
        }
        return keys;
    }
    // How often `word` stands in the plan's topics, each shown in the editor in turn; the
    // editor is left on `back`.
    int CountInPlan(const QString& word, const char* back) {
        int count = 0;
        for (const std::string& key : TopicKeys()) {
            Go(key.c_str());
            count += static_cast<int>(EditorText().count(word));
        }
        Go(back);
        return count;
    }
    // Opens the Find dialog and plays `script` in it as soon as it shows.
    void InFindDialog(const std::function<void(FindDialog&)>& script) {
        QTimer watcher;
        watcher.setInterval(5);
        bool played = false;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<FindDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || played) return;
            played = true;
            script(*dialog);
            dialog->reject();
        });
        watcher.start();
        Editor().FindText();
        EXPECT_TRUE(played);
    }
    // Selects a topic in the outline and waits for the editor to show it, as a click does.
    void Click(const char* key) {
        Editor().SelectNode(QLatin1String(key));
        ASSERT_TRUE(testing::WaitUntil([&] { return Editor().CurrentTopicKey() == QLatin1String(key); }))
            << key << " is not shown but " << Editor().CurrentTopicKey().toStdString();
    }
    // Types `word` at the end of the topic's text.
    void Append(const char* key, const QString& word) {
        Click(key);
        Editor().Editor()->FocusText();
        RichTextDocument& text = Editor().Editor()->Document();
        text.SetSelectionStart(text.Length());
        QTest::keyClicks(Editor().Editor()->focusProxy(), QStringLiteral(" ") + word);
    }
};

TEST_F(PlanFind, ReplaceAllReplacesAndCountsEveryOccurrenceInThePlan) {
    const int before = CountInPlan(QStringLiteral("Millbrook"), "I2") + 2;
    Append("I9", QStringLiteral("Millbrook"));  // Company History
    Append("I8", QStringLiteral("Millbrook"));  // Business Description
    Click("I7");
    ASSERT_GT(before, 20);
    // The search starts after the first occurrence on screen.
    RichTextDocument& shown = Editor().Editor()->Document();
    shown.SetSelectionStart(static_cast<int>(shown.Text().indexOf(QStringLiteral("Millbrook"))) + 1);

    InFindDialog([](FindDialog& dialog) {
        dialog.Tabs()->setCurrentIndex(1);
        dialog.CurrentTopicCheck()->setChecked(false);
        dialog.FindBox()->setText(QStringLiteral("Millbrook"));
        dialog.ReplaceBox()->setText(QStringLiteral("Oakbrook"));
        dialog.FindNextClicked();
        dialog.ReplaceAllClicked();
    });
    ASSERT_GE(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text,
              QStringLiteral("Cindral has completed its search of the plan and has made %1 replacements.").arg(before));
    EXPECT_EQ(CountInPlan(QStringLiteral("Millbrook"), "I7"), 0);
    EXPECT_EQ(CountInPlan(QStringLiteral("Oakbrook"), "I7"), before);
}

}  // namespace
}  // namespace cindral::testing
