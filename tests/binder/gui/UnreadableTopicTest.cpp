// A topic whose file is there but cannot be read is never left out of the bound plan unsaid:
// Publish, Export and the publishing tool name the topic and the reader's reason; the program
// asks whether to go on without its text (No, the default, stops with nothing written), the tool
// refuses. After Yes the rest of the plan is bound whole.
#include "BinderAppFixture.h"

#include "model/FileNames.h"
#include "model/PlanChunk.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/PdfText.h"

namespace cindral::testing {
namespace {

enum class Damage { CutShort, BrokenGroup };
enum class Output { Publish, Export, Tool };

// The damaged file keeps its length, so that it can stand in a plan file in the place of the
// good one.
QByteArray Damaged(QByteArray rtf, Damage damage) {
    switch (damage) {
        case Damage::CutShort:
            // The second half is gone.
            for (qsizetype i = rtf.size() / 2; i < rtf.size(); ++i) rtf[i] = ' ';
            break;
        case Damage::BrokenGroup:
            rtf[rtf.lastIndexOf('}')] = ' ';
            break;
    }
    return rtf;
}

const QString kReason =
    QStringLiteral("The rich text ends before all of its groups are closed; the file may be incomplete.");

struct Case {
    Damage damage;
    Output output;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << (c.damage == Damage::CutShort ? "cut short" : "broken group") << " / "
        << (c.output == Output::Publish  ? "Publish"
            : c.output == Output::Export ? "Export"
                                         : "the tool");
}

class UnreadableTopic : public BinderAppFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        BinderAppFixture::SetUp();
        if (HasFatalFailure()) return;
        // A topic with a heading of its own, the printed topic after it in its section.
        for (const OutlineSection& section : Editor()->Outline()) {
            if (!IsSectionPrinted(section.Node.Tag)) continue;
            for (std::size_t i = 1; i + 1 < section.Topics.size(); ++i) {
                const OutlineNode& topic = section.Topics[i];
                if (IsSectionPrinted(topic.Tag) && IsSectionPrinted(section.Topics[i + 1].Tag) &&
                    QFile::exists(TopicFile(topic)) && QFile::exists(TopicFile(section.Topics[i + 1]))) {
                    damaged = topic;
                    sectionTitle = QString::fromStdString(section.Node.Text);
                    next = section.Topics[i + 1];
                    break;
                }
            }
            if (!damaged.Key.empty()) break;
        }
        ASSERT_FALSE(damaged.Key.empty());
        QFile file(TopicFile(damaged));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        good = file.readAll();
    }
    QString TopicFile(const OutlineNode& topic) {
        return QDir(shell->State().Env.TempFolder).filePath(QString::fromStdString(TopicFileName(topic.Key)));
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QStringList Entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QString Title() const { return QString::fromStdString(damaged.Text); }
    // Every printed topic's title: the bound plan is whole when it holds them all.
    QStringList PrintedTitles() {
        QStringList titles;
        for (const OutlineSection& section : Editor()->Outline()) {
            if (!IsSectionPrinted(section.Node.Tag)) continue;
            for (std::size_t i = 1; i < section.Topics.size(); ++i) {
                if (IsSectionPrinted(section.Topics[i].Tag)) titles << QString::fromStdString(section.Topics[i].Text);
            }
        }
        return titles;
    }
    // The first words of the topic's first line of text.
    QString FirstWords(const OutlineNode& topic) {
        RichTextDocument text;
        text.Load(TopicFile(topic));
        for (const QString& line : text.Text().split(u'\n')) {
            const QStringList words = line.simplified().split(u' ');
            if (words.size() >= 8 && !line.contains(QChar::ObjectReplacementCharacter)) {
                return words.mid(0, 6).join(u' ');
            }
        }
        return {};
    }
    // Publishes or exports beside the plan as the program does; the path written to.
    bool Produce(Output output, QString& path) {
        if (output == Output::Publish) {
            path = Beside(QStringLiteral(".pdf"));
            return session->PublishTo(path);
        }
        path = Beside(QStringLiteral(".rtf"));
        return session->ExportTo(path);
    }
    static QString TextOf(Output output, const QString& path) {
        if (output == Output::Publish) return PdfToText(path);
        return ToolOutput(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
    }

    OutlineNode damaged;
    QString sectionTitle;
    OutlineNode next;  // the printed topic after it
    QByteArray good;
};

TEST_P(UnreadableTopic, NamesTheTopicAndTheReasonAndWritesNothingUnlessTheUserGoesOn) {
    const Case c = GetParam();
    const QByteArray bad = Damaged(good, c.damage);
    ASSERT_EQ(bad.size(), good.size());
    const QString told =
        QStringLiteral("The topic \"%1\" in the section \"%2\" could not be read. ").arg(Title(), sectionTitle);

    if (c.output == Output::Tool) {
        // The plan file as the program would save it with that topic's file: a copy of the sample
        // with the topic's bytes replaced in place.
        const QString folder = Folder(QStringLiteral("tool"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString plan = QDir(folder).filePath(QStringLiteral("Broken.bp1"));
        QFile sample(QDir(shell->State().Env.SampleFolder).filePath(QStringLiteral("Bakery Cafe Sample.bp1")));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        QByteArray bytes = sample.readAll();
        const qsizetype at = bytes.indexOf(good);
        ASSERT_GE(at, 0);
        bytes.replace(at, bad.size(), bad);
        Write(plan, bytes);
        const QStringList before = Entries(folder);
        for (const char* name : {"Broken.pdf", "Broken.rtf"}) {
            const ReaderRun tool =
                RunExternalReader("env", {"XDG_CONFIG_HOME=" + Folder(QStringLiteral("config")).toStdString(),
                                          "QT_QPA_PLATFORM=offscreen", CINDRAL_PUBLISH_TOOL, plan.toStdString(),
                                          QDir(folder).filePath(QLatin1String(name)).toStdString()});
            EXPECT_EQ(tool.ExitCode, 1) << name;
            const QString errors = QString::fromStdString(tool.Errors);
            EXPECT_TRUE(errors.contains(QStringLiteral("Cindral: ") + told)) << tool.Errors;
            EXPECT_TRUE(errors.contains(kReason)) << tool.Errors;
            EXPECT_EQ(Entries(folder), before) << name;
        }
        return;
    }

    Write(TopicFile(damaged), bad);
    const QStringList before = Entries(Folder(QStringLiteral("Documents")));
    fakes.Messages.Clear();
    QString path;
    EXPECT_FALSE(Produce(c.output, path));  // No, the default
    ASSERT_EQ(fakes.Messages.Count(), 1);
    const MessageRequest& asked = fakes.Messages.Last();
    EXPECT_TRUE(asked.Text.startsWith(told)) << asked.Text.toStdString();
    EXPECT_TRUE(asked.Text.contains(kReason)) << asked.Text.toStdString();
    EXPECT_EQ(asked.Title, "Cindral");
    EXPECT_EQ(asked.Buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.DefaultButton, MessageAnswer::No);
    EXPECT_EQ(Entries(Folder(QStringLiteral("Documents"))), before);
    EXPECT_TRUE(fakes.Documents.Opened().isEmpty());
    EXPECT_FALSE(session->Pdf().PdfPrinterActive());

    // Yes: the topic is bound without its text, and every other topic as ever.
    fakes.Messages.Clear();
    fakes.Messages.Script({MessageAnswer::Yes});
    ASSERT_TRUE(Produce(c.output, path));
    EXPECT_EQ(fakes.Messages.Count(), 1);
    const QString text = TextOf(c.output, path).simplified();
    const QString nextWords = FirstWords(next);
    ASSERT_FALSE(nextWords.isEmpty());
    EXPECT_TRUE(text.contains(nextWords)) << nextWords.toStdString();
    for (const QString& title : PrintedTitles()) EXPECT_TRUE(text.contains(title)) << title.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, UnreadableTopic,
                         ::testing::Values(Case{Damage::CutShort, Output::Publish},
                                           Case{Damage::CutShort, Output::Export}, Case{Damage::CutShort, Output::Tool},
                                           Case{Damage::BrokenGroup, Output::Publish},
                                           Case{Damage::BrokenGroup, Output::Export},
                                           Case{Damage::BrokenGroup, Output::Tool}));

}  // namespace
}  // namespace cindral::testing
