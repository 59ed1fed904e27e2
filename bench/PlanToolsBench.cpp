// The plan editor's tools at the sizes a plan has: the spelling check of a 20 KB topic with
// the tests' small dictionary, and Replace All over every shipped plan text (the introduction,
// the tips and every topic guide and example). Runs offscreen unless a display is chosen.
#include "plan/tools/DocumentTargets.h"
#include "plan/tools/logic/FindSession.h"
#include "plan/tools/logic/SpellSession.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/PlanFileSession.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace cindral {
namespace {

const QString kRoot = QStringLiteral(CINDRAL_SOURCE_ROOT);

// About 20 KB of words of the small dictionary, with a misspelling every fifty words.
QString TwentyKilobyteTopic() {
    const QStringList words = {QStringLiteral("our"),  QStringLiteral("business"), QStringLiteral("plan"),
                               QStringLiteral("will"), QStringLiteral("sell"),     QStringLiteral("bread"),
                               QStringLiteral("and"),  QStringLiteral("the"),      QStringLiteral("cash"),
                               QStringLiteral("flow"), QStringLiteral("of"),       QStringLiteral("this"),
                               QStringLiteral("year"), QStringLiteral("is"),       QStringLiteral("good.")};
    QString text;
    int n = 0;
    while (text.size() < 20 * 1024) {
        text += ++n % 50 == 0 ? QStringLiteral("buisness") : words[n % words.size()];
        text += n % 12 == 0 ? QStringLiteral("\n") : QStringLiteral(" ");
    }
    return text;
}

void SpellCheckTwentyKilobyteTopic(benchmark::State& state) {
    plan::SpellEngine engine;
    if (!engine.Open({(kRoot + QStringLiteral("/tests/plan/tools/fixtures/fixture")).toStdString(), "", "", ""})) {
        state.SkipWithError("the fixture dictionary is missing");
        return;
    }
    RichTextDocument document;
    document.SetText(TwentyKilobyteTopic());
    DocumentSpellTarget target(document);
    plan::SpellSession session(engine);
    long problems = 0;
    for (auto _ : state) {
        session.Start(target);
        for (plan::SpellProblem p = session.CheckSpelling(); !p.AtEnd(); p = session.CheckSpelling()) {
            session.Ignore();
            ++problems;
        }
    }
    state.counters["problems"] = static_cast<double>(problems) / static_cast<double>(state.iterations());
}
BENCHMARK(SpellCheckTwentyKilobyteTopic)->Unit(benchmark::kMillisecond);

// Every topic in its own document, as the editor would show them one after the other.
class NoWalk final : public plan::TopicWalk {
public:
    bool WalkToNextTopic() override { return true; }
};

// One Replace All in each topic: "the" becomes "th\u00E9" (forth) or back; the count replaced.
long ReplaceAllInEveryTopic(const std::vector<std::unique_ptr<RichTextDocument>>& topics, bool forth) {
    plan::FindRequest request;
    request.FindText = forth ? u"the" : u"th\u00E9";
    request.ReplaceText = forth ? u"th\u00E9" : u"the";
    long replaced = 0;
    for (const auto& topic : topics) {
        DocumentFindTarget target(*topic);
        NoWalk walk;
        plan::FindSession find(target, walk);
        replaced += find.ReplaceAll(request).Count;
    }
    return replaced;
}

// Replace All back and forth over the topics, with their size and the replacements a run.
void RunReplaceAll(benchmark::State& state, std::vector<std::unique_ptr<RichTextDocument>>& topics, long characters) {
    long replaced = 0;
    bool forth = true;
    for (auto _ : state) {
        replaced += ReplaceAllInEveryTopic(topics, forth);
        forth = !forth;
    }
    state.counters["topics"] = static_cast<double>(topics.size());
    state.counters["characters"] = static_cast<double>(characters);
    state.counters["replaced"] = static_cast<double>(replaced) / static_cast<double>(state.iterations());
}

void ReplaceAllOverThePlanTexts(benchmark::State& state) {
    std::vector<std::unique_ptr<RichTextDocument>> topics;
    long characters = 0;
    for (const QFileInfo& file : QDir(kRoot + QStringLiteral("/data/text")).entryInfoList({QStringLiteral("*.WTF")})) {
        auto document = std::make_unique<RichTextDocument>();
        document->Load(file.filePath());
        characters += document->Length();
        topics.push_back(std::move(document));
    }
    RunReplaceAll(state, topics, characters);
}
BENCHMARK(ReplaceAllOverThePlanTexts)->Unit(benchmark::kMillisecond);

// Replace All through every topic of the bakery cafe sample's plan document, the topics read
// from the sample plan file as the editor would show them.
void ReplaceAllOverTheBakerySample(benchmark::State& state) {
    testing::PlanFileSession session;
    const std::filesystem::path file =
        std::filesystem::path(CINDRAL_BINARY_ROOT) / "samples" / "Bakery Cafe Sample.bp1";
    if (!std::filesystem::exists(file) || !session.Open(file)) {
        state.SkipWithError("the bakery cafe sample is not built");
        return;
    }
    const std::optional<OutlineBlock> block = session.Files.ReadOutlineBlock();
    if (!block) {
        state.SkipWithError("the sample has no plan document");
        return;
    }
    std::vector<std::unique_ptr<RichTextDocument>> topics;
    long characters = 0;
    for (const TopicText& topic : block->Topics) {
        auto document = std::make_unique<RichTextDocument>();
        document->SetRtf(QByteArray::fromStdString(topic.Rtf));
        characters += document->Length();
        topics.push_back(std::move(document));
    }
    RunReplaceAll(state, topics, characters);
}
BENCHMARK(ReplaceAllOverTheBakerySample)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cindral
