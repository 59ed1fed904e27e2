// Reading and saving a full plan: the rich fixture plan with an outline of 60 topics of 20 KB.
#include "model/PlanFile.h"
#include "model/PlanFileFormat.h"
#include "model/PlanFileHandle.h"
#include "support/PlanFileSession.h"
#include "support/PlanFixtures.h"

#include <benchmark/benchmark.h>

namespace {

using namespace cindral;

OutlineBlock SixtyTopics() {
    // Appended rather than added: GCC 12 reports a false overlap for "literal" + std::string at -O3.
    const auto joined = [](std::string head, const std::string& tail) { return head += tail; };
    OutlineBlock outline;
    for (int s = 1; s <= 6; ++s) {
        const std::string number = std::to_string(s);
        OutlineSection section{{joined("R", number), joined("Section ", number), SectionExpandedImage, "10000"}, {}};
        for (int t = 0; t < 10; ++t) {
            const std::string key = joined("I", std::to_string(1000 + 10 * s + t));
            section.Topics.push_back({key, joined("Topic ", key), TopicImage, "10000"});
            outline.Topics.push_back({key, testing::MakeTopicRtf(20 * 1024, static_cast<char>('a' + t))});
        }
        outline.Sections.push_back(std::move(section));
    }
    outline.AppendixText = "Supplier quotes\r\nLease terms";
    outline.TitlePageInfo = "Harbour Lane Bakery\r\n12 Quay Street";
    return outline;
}

// A full plan saved in its own folder.
struct FullPlan {
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "Full.bp1";

    FullPlan() {
        testing::PlanFileSession writer(testing::MakeRichPlan());
        writer.UseOutline(SixtyTopics());
        writer.State->CurrentPlanFile = file.string();
        if (!writer.Files.SavePlanFile()) throw std::runtime_error("the benchmark plan could not be saved");
    }
};

// ReadPlanFile with the workspace rebuilt: the editor writes the 60 topic files.
void ReadFullPlan(benchmark::State& state) {
    FullPlan plan;
    testing::PlanFileSession reader;
    for (auto _ : state) {
        if (!reader.Open(plan.file)) state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(plan.file)));
}
BENCHMARK(ReadFullPlan)->Unit(benchmark::kMillisecond);

// SavePlanFile with the editor loaded: 60 topic files read, a new file written, flushed to disk
// and renamed over the plan.
void SaveFullPlan(benchmark::State& state) {
    FullPlan plan;
    testing::PlanFileSession session;
    if (!session.Open(plan.file)) state.SkipWithError("read failed");
    for (auto _ : state) {
        if (!session.Files.SavePlanFile()) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(plan.file)));
}
BENCHMARK(SaveFullPlan)->Unit(benchmark::kMillisecond);

// The floor of a save: the same bytes written to a new file, flushed to disk and renamed over
// the plan, as ReplaceFile does, with nothing else.
void WriteFsyncRename(benchmark::State& state) {
    FullPlan plan;
    const std::string bytes = ReadWholeFile(plan.file);
    for (auto _ : state) benchmark::DoNotOptimize(ReplaceFile(plan.file, bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(WriteFsyncRename)->Unit(benchmark::kMillisecond);

// Checking and decoding the same file from memory, without any file work.
void DecodeFullPlan(benchmark::State& state) {
    FullPlan plan;
    const std::string bytes = ReadWholeFile(plan.file);
    for (auto _ : state) benchmark::DoNotOptimize(DecodePlanFile(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(DecodeFullPlan)->Unit(benchmark::kMillisecond);

}  // namespace
