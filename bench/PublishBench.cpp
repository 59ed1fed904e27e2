// Publishing the bakery cafe sample plan to PDF in the running program (offscreen): from the
// Publish click to the closed file, and the binding alone, to see what dominates.
//   build/release/bench/cindral_bench_publish
#include "ThrowAwayProfile.h"

#include "binder/AppBinding.h"
#include "binder/BinderSession.h"
#include "binder/BinderWindow.h"
#include "binder/PlanBinder.h"
#include "model/Workspace.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/services/fakes/FakeServices.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The program with the bakery cafe sample open, its printer the recording fake.
struct PublishingProgram {
    QTemporaryDir home;
    cindral::FakeServices fakes;
    std::unique_ptr<cindral::Shell> shell;
    cindral::BinderSession* session = nullptr;
    QString pdf;

    PublishingProgram() {
        cindral::StartupOptions options = cindral::tools::ThrowAwayProfile(home);
        options.InjectedServices.emplace(fakes.View());
        shell = cindral::RunStartup(options);
        if (!shell) return;
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const QString plan = home.filePath(QStringLiteral("Bakery.bp1"));
        QFile::copy(QDir(shell->State().Env.SampleFolder).filePath(QStringLiteral("Bakery Cafe Sample.bp1")), plan);
        if (!shell->File().OpenPlanFile(plan)) {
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
void PublishBakeryPlan(benchmark::State& state) {
    PublishingProgram program;
    if (!program.shell || program.session == nullptr) {
        state.SkipWithError("the program did not start on the sample");
        return;
    }
    for (auto _ : state) {
        if (!program.session->PublishTo(program.pdf)) state.SkipWithError("no PDF was written");
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(program.pdf).size());
}
BENCHMARK(PublishBakeryPlan)->Unit(benchmark::kMillisecond)->MinTime(3);

// The bind alone: the document with its reports, graphs and pictures, saved and read back.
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
        benchmark::DoNotOptimize(binder.BuildPlanDocument());
    }
}
BENCHMARK(BindBakeryPlan)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
