// Publishing the bakery cafe sample plan to PDF in the running program (offscreen): from the
// Publish click to the closed file, the binding alone, and the preview to its first page, to
// see what dominates. Larger plans are built from the sample's description here (they are not
// shipped): each topic's text and objects four times, a topic of one 250,000-letter word (and
// one of a million letters, which once held the program for minutes), a topic holding a table of
// 20,000 rows, a topic of 50,000 short paragraphs, a topic of one paragraph of a left tab stop
// and 10,000 tabs. The text pages alone are written into a PDF after one bind, to give
// what a page costs at 1x and 4x, and one page of a long document is drawn at two lengths of the document.
//   build/release/bench/cindral_bench_publish
#include "ThrowAwayProfile.h"

#include "binder/AppBinding.h"
#include "binder/BinderSession.h"
#include "binder/BinderWindow.h"
#include "binder/PlanBinder.h"
#include "binder/PlanPrinting.h"
#include "model/Workspace.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/services/fakes/FakeServices.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"

#include "SampleFile.h"
#include "SamplePlan.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The plans built from the bakery cafe sample's description.
enum class Variant { Sample, FourTimes, LongWord, MillionLetterWord, LongTable, ManyParagraphs, ManyTabs };

// The description with every topic's text (written into the folder given) and every object
// line taken `times` times.
std::string Multiplied(const std::string& description, const std::filesystem::path& sources,
                       const std::filesystem::path& folder, int times) {
    std::istringstream lines(description);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("topic = ", 0) == 0) {
            const std::size_t bar = line.find('|');
            const std::string key = line.substr(8, line.find(' ', 8) - 8);
            const std::string text = ReadWhole(sources / line.substr(line.find_first_not_of(' ', bar + 1)));
            std::string copies;
            for (int i = 0; i < times; ++i) copies += (i > 0 ? "\n\n" : "") + text;
            const std::filesystem::path file = folder / (key + ".txt");
            std::ofstream(file, std::ios::binary) << copies;
            out += "topic = " + key + " | " + file.string() + "\n";
        } else if (line.rfind("object = ", 0) == 0) {
            for (int i = 0; i < times; ++i) out += line + "\n";
        } else {
            out += line + "\n";
        }
    }
    return out;
}

// The description with the first topic's text given by the file named.
std::string WithFirstTopic(const std::string& description, const std::filesystem::path& file) {
    const std::string first = "topic = I2 | ";
    const std::size_t at = description.find(first);
    const std::size_t end = description.find('\n', at);
    return description.substr(0, at) + first + file.string() + description.substr(end);
}

// A table of 20,000 rows of three cells as the plan editor keeps a topic's rich text.
std::string LongTableRtf() {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 Rows:\\par\n";
    for (int row = 1; row <= 20000; ++row) {
        rtf += "\\trowd\\cellx2400\\cellx4800\\cellx7200\\intbl Row " + std::to_string(row) + "\\cell\\intbl " +
               std::to_string(row * 7) + "\\cell\\intbl " + std::to_string(row * 13) + "\\cell\\row\n";
    }
    return rtf + "\\pard After the table.\\par}";
}

// One paragraph of a left tab stop and 10,000 tabs, as a damaged plan may hold it.
std::string ManyTabsRtf() {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\pard\\tx9000 ";
    for (int i = 0; i < 10000; ++i) rtf += "\\tab";
    return rtf + "\\par}";
}

// Writes the plan of the variant into the folder and gives its path.
QString WriteVariantPlan(Variant variant, const QString& folder) {
    const std::filesystem::path sources = CINDRAL_SAMPLE_SOURCES_DIR;
    const std::filesystem::path out = folder.toStdString();
    std::string description = ReadWhole(sources / "bakery-cafe.ini");
    if (variant == Variant::FourTimes) description = Multiplied(description, sources, out, 4);
    if (variant == Variant::ManyParagraphs) {
        std::ofstream paragraphs(out / "Paragraphs.txt", std::ios::binary);
        // Each "Paragraph n." a paragraph of its own (the markup ends one at a blank line), the plan
        // some 1,500 pages: what the bind, the layout and the writer cost for many short
        // paragraphs and pages, not for the lines of one long paragraph.
        for (int i = 1; i <= 50000; ++i) paragraphs << "Paragraph " << i << ".\n\n";
        paragraphs.close();
        description = WithFirstTopic(description, out / "Paragraphs.txt");
    }
    if (variant == Variant::LongWord || variant == Variant::MillionLetterWord) {
        std::string word;
        const int letters = variant == Variant::LongWord ? 250000 : 1000000;
        for (int i = 0; i < letters; ++i) word += static_cast<char>('a' + i % 26);
        std::ofstream(out / "LongWord.txt", std::ios::binary) << word << "\n";
        description = WithFirstTopic(description, out / "LongWord.txt");
    }
    cindral::samples::SamplePlan plan = cindral::samples::BuildSamplePlan(description, "bakery-cafe.ini", sources);
    if (variant == Variant::LongTable) {
        for (cindral::TopicText& topic : plan.Topics) {
            if (topic.Key == "I2") topic.Rtf = LongTableRtf();
        }
    }
    if (variant == Variant::ManyTabs) {
        for (cindral::TopicText& topic : plan.Topics) {
            if (topic.Key == "I2") topic.Rtf = ManyTabsRtf();
        }
    }
    plan.FileName = "Variant";
    if (!cindral::samples::WriteSamplePlanFile(plan, out)) return {};
    return QDir(folder).filePath(QStringLiteral("Variant.bp1"));
}

// The program with a plan open, its printer the recording fake.
struct PublishingProgram {
    QTemporaryDir home;
    cindral::FakeServices fakes;
    std::unique_ptr<cindral::Shell> shell;
    cindral::BinderSession* session = nullptr;
    QString pdf;

    explicit PublishingProgram(Variant variant = Variant::Sample) {
        cindral::StartupOptions options = cindral::tools::ThrowAwayProfile(home);
        options.InjectedServices.emplace(fakes.View());
        shell = cindral::RunStartup(options);
        if (!shell) return;
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        QString plan = home.filePath(QStringLiteral("Bakery.bp1"));
        if (variant == Variant::Sample) {
            QFile::copy(QDir(shell->State().Env.SampleFolder).filePath(QStringLiteral("Bakery Cafe Sample.bp1")), plan);
        } else {
            try {
                plan = WriteVariantPlan(variant, home.path());
            } catch (const std::exception&) {
                plan.clear();
            }
        }
        if (plan.isEmpty() || !shell->File().OpenPlanFile(plan)) {
            shell.reset();
            return;
        }
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        session = shell->Main().findChild<cindral::BinderSession*>();
        pdf = home.filePath(QStringLiteral("Bakery.pdf"));
    }
    cindral::WindowContext Context() { return {shell->State(), shell->Main(), shell->Svc()}; }
};

// Publish clicked to the PDF closed: the bind, every text page and every report page.
void PublishPlan(benchmark::State& state, Variant variant) {
    PublishingProgram program(variant);
    if (!program.shell || program.session == nullptr) {
        state.SkipWithError("the program did not start on the plan");
        return;
    }
    for (auto _ : state) {
        if (!program.session->PublishTo(program.pdf)) state.SkipWithError("no PDF was written");
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(program.pdf).size());
}
void PublishBakeryPlan(benchmark::State& state) {
    PublishPlan(state, Variant::Sample);
}
BENCHMARK(PublishBakeryPlan)->Unit(benchmark::kMillisecond)->MinTime(3);
void PublishFourTimesBakeryPlan(benchmark::State& state) {
    PublishPlan(state, Variant::FourTimes);
}
BENCHMARK(PublishFourTimesBakeryPlan)->Unit(benchmark::kMillisecond)->MinTime(3);
void PublishLongWordTopic(benchmark::State& state) {
    PublishPlan(state, Variant::LongWord);
}
BENCHMARK(PublishLongWordTopic)->Unit(benchmark::kMillisecond)->Iterations(1);
void PublishMillionLetterWordTopic(benchmark::State& state) {
    PublishPlan(state, Variant::MillionLetterWord);
}
BENCHMARK(PublishMillionLetterWordTopic)->Unit(benchmark::kMillisecond)->Iterations(1);
void PublishLongTableTopic(benchmark::State& state) {
    PublishPlan(state, Variant::LongTable);
}
BENCHMARK(PublishLongTableTopic)->Unit(benchmark::kMillisecond)->Iterations(1);
void PublishManyTabsTopic(benchmark::State& state) {
    PublishPlan(state, Variant::ManyTabs);
}
BENCHMARK(PublishManyTabsTopic)->Unit(benchmark::kMillisecond)->Iterations(1);
void PublishManyParagraphsTopic(benchmark::State& state) {
    PublishPlan(state, Variant::ManyParagraphs);
}
BENCHMARK(PublishManyParagraphsTopic)->Unit(benchmark::kMillisecond)->Iterations(1);

// The binder window opened to its first page shown: what a user waits for in Preview.
void PreviewBakeryPlan(benchmark::State& state) {
    PublishingProgram program;
    if (!program.shell || program.session == nullptr) {
        state.SkipWithError("the program did not start on the sample");
        return;
    }
    program.session->RunBinder = [](QDialog& dialog) {
        auto& binder = static_cast<cindral::BinderWindow&>(dialog);
        binder.show();
        while (!binder.PageCounter()->text().startsWith(QStringLiteral("Page 1 of"))) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        binder.hide();
        return 0;
    };
    std::int64_t bytes = 0;
    for (auto _ : state) program.session->ShowBinder();
    // The exported plan's size, for the record.
    {
        auto* editor =
            dynamic_cast<cindral::PlanEditorLink*>(program.shell->Main().Windows().Find(QStringLiteral("BPLAN")));
        const cindral::WindowContext context = program.Context();
        cindral::AppObjectBuilders builders(context);
        cindral::PlanBinder binder(cindral::PlanBindInputFor(context, editor), builders);
        if (binder.BuildPlanDocument()) bytes = binder.Document().ToRtf().size();
    }
    state.counters["rtf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PreviewBakeryPlan)->Unit(benchmark::kMillisecond)->MinTime(3);

// The binder window on the bound plan turned with Next from its first page to its last: what a
// user waits for at each page turn in Preview (each page drawn and shown, the window's events
// served). Only the turns are timed; the bind and the first page are not. Turned once the window
// has readied the pages while idle (as a user who reads the first page finds it), or at once.
void TurnBakeryPlanPages(benchmark::State& state, bool once_idle) {
    PublishingProgram program;
    if (!program.shell || program.session == nullptr) {
        state.SkipWithError("the program did not start on the sample");
        return;
    }
    int pages = 0;
    double turning = 0;
    double slowest = 0;  // the slowest turn of all
    program.session->RunBinder = [&pages, &turning, &slowest, once_idle](QDialog& dialog) {
        auto& binder = static_cast<cindral::BinderWindow&>(dialog);
        binder.show();
        while (!binder.PageCounter()->text().startsWith(QStringLiteral("Page 1 of"))) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QApplication::processEvents();
        while (once_idle && !binder.PagesReadied()) QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        pages = 1;
        while (binder.NextButton()->isEnabled()) {
            const qint64 before = clock.nsecsElapsed();
            binder.NextButton()->click();
            QApplication::processEvents();
            slowest = std::max(slowest, static_cast<double>(clock.nsecsElapsed() - before) / 1e6);
            ++pages;
        }
        turning = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        binder.hide();
        return 0;
    };
    for (auto _ : state) {
        program.session->ShowBinder();
        state.SetIterationTime(turning);
    }
    state.counters["pages"] = pages;
    state.counters["slowest_turn_ms"] = slowest;
    state.counters["per_turn"] =
        benchmark::Counter(pages - 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void TurnBakeryPlanPagesOnceIdle(benchmark::State& state) {
    TurnBakeryPlanPages(state, true);
}
BENCHMARK(TurnBakeryPlanPagesOnceIdle)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
void TurnBakeryPlanPagesAtOnce(benchmark::State& state) {
    TurnBakeryPlanPages(state, false);
}
BENCHMARK(TurnBakeryPlanPagesAtOnce)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);

// The bind alone: the document with its reports, graphs and pictures.
void BindBakeryPlan(benchmark::State& state) {
    PublishingProgram program;
    if (!program.shell) {
        state.SkipWithError("the program did not start on the sample");
        return;
    }
    auto* editor =
        dynamic_cast<cindral::PlanEditorLink*>(program.shell->Main().Windows().Find(QStringLiteral("BPLAN")));
    const cindral::WindowContext context = program.Context();
    for (auto _ : state) {
        cindral::AppObjectBuilders builders(context);
        cindral::PlanBinder binder(cindral::PlanBindInputFor(context, editor), builders);
        binder.SetKeepBlocksHeld(true);  // as the binder window binds it
        benchmark::DoNotOptimize(binder.BuildPlanDocument());
    }
}
BENCHMARK(BindBakeryPlan)->Unit(benchmark::kMillisecond)->MinTime(3);

// The text pages of the bound plan written into a PDF, the bind done once before: what one page
// costs, which should not grow with the plan.
void PaintTextPages(benchmark::State& state, Variant variant) {
    PublishingProgram program(variant);
    if (!program.shell) {
        state.SkipWithError("the program did not start on the plan");
        return;
    }
    auto* editor =
        dynamic_cast<cindral::PlanEditorLink*>(program.shell->Main().Windows().Find(QStringLiteral("BPLAN")));
    const cindral::WindowContext context = program.Context();
    cindral::AppObjectBuilders builders(context);
    cindral::PlanBinder binder(cindral::PlanBindInputFor(context, editor), builders);
    binder.SetKeepBlocksHeld(true);  // as the binder window binds it
    if (!binder.BuildPlanDocument()) {
        state.SkipWithError("the plan was not bound");
        return;
    }
    const cindral::BoundPlan plan{binder.Document(), binder.Facts(), QStringLiteral("Company"), QStringLiteral("Arial"),
                                  0};
    const int last = std::min(binder.Document().PageCount(), binder.Facts().FirstReportPage - 1);
    for (auto _ : state) {
        QPdfWriter writer(program.pdf);
        writer.setResolution(1200);
        QPainter painter(&writer);
        for (int page = 1; page <= last; ++page) {
            if (page > 1) writer.newPage();
            cindral::PaintTextPage(painter, plan, page);
        }
    }
    state.counters["pages"] = last;
    state.counters["per_page"] =
        benchmark::Counter(last, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void PaintBakeryTextPages(benchmark::State& state) {
    PaintTextPages(state, Variant::Sample);
}
BENCHMARK(PaintBakeryTextPages)->Unit(benchmark::kMillisecond)->MinTime(3);
void PaintFourTimesTextPages(benchmark::State& state) {
    PaintTextPages(state, Variant::FourTimes);
}
BENCHMARK(PaintFourTimesTextPages)->Unit(benchmark::kMillisecond)->MinTime(3);

// A document of `copies` times a paragraph, a framed one-cell table and a table of five rows:
// drawing its third page should cost the same however long the document is.
std::string RepeatedBlocksRtf(int copies) {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 ";
    const std::string border = "\\brdrs\\brdrw20";
    for (int i = 0; i < copies; ++i) {
        rtf += "\\pard A paragraph long enough to take a line or two on the page, number " + std::to_string(i) +
               ".\\par\n\\trowd\\clbrdrt" + border + "\\clbrdrl" + border + "\\clbrdrb" + border + "\\clbrdrr" +
               border + "\\cellx8000\\intbl Inside the block\\par\\intbl second line\\cell\\row\n";
        for (int row = 0; row < 5; ++row) {
            rtf += "\\trowd\\cellx2400\\cellx4800\\cellx7200\\intbl a\\cell\\intbl b\\cell\\intbl c\\cell\\row\n";
        }
        rtf += "\\pard\\par\n";
    }
    return rtf + "}";
}
void DrawOnePage(benchmark::State& state) {
    cindral::RichTextDocument document;
    document.SetRtf(QByteArray::fromStdString(RepeatedBlocksRtf(static_cast<int>(state.range(0)))));
    state.counters["pages"] = document.PageCount();
    for (auto _ : state) {
        QPicture picture;
        QPainter painter(&picture);
        document.DrawPage(painter, 3);
    }
}
BENCHMARK(DrawOnePage)->Arg(30)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
