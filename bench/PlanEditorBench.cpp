// One topic switch of the plan editor: the shown topic's 20 KB text stored into its topic file,
// the next topic's 20 KB text loaded, and its 20 KB guide text shown beside it. Runs offscreen.
#include "plan/PlanEditor.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/richtext/RichTextPane.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace cindral;

// About 20 KB of plain words.
QString TwentyKilobytes(const QString& word) {
    QString text;
    while (text.size() < 20 * 1024) text += word + QStringLiteral(" text of the plan, sentence after sentence. ");
    return text;
}

void WriteGuide(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("the guide text cannot be written");
    file.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text.toLatin1() + "\\par}");
}

void TopicSwitch(benchmark::State& state) {
    QTemporaryDir home;
    StartupOptions options;
    options.SettingsFolder = home.filePath(QStringLiteral("settings"));
    options.RuntimeFolder = home.filePath(QStringLiteral("run"));
    options.DocumentsFolder = home.filePath(QStringLiteral("Documents"));
    options.UserDataFolder = home.filePath(QStringLiteral("data"));
    options.ShowSplash = false;
    const auto shell = RunStartup(options);
    if (!shell) {
        state.SkipWithError("the program did not start");
        return;
    }
    QDir().mkpath(home.filePath(QStringLiteral("texts")));
    WriteGuide(home.filePath(QStringLiteral("texts/I2.wtf")), TwentyKilobytes(QStringLiteral("Guide")));
    WriteGuide(home.filePath(QStringLiteral("texts/I3.wtf")), TwentyKilobytes(QStringLiteral("Hint")));
    shell->State().Env.TextFolder = home.filePath(QStringLiteral("texts/"));
    shell->File().FileNew();
    auto* editor = dynamic_cast<PlanEditor*>(shell->MainWindow().Windows().Find(QStringLiteral("BPLAN")));
    if (editor == nullptr) {
        state.SkipWithError("the plan editor did not load");
        return;
    }
    RichTextDocument& text = editor->Editor()->Document();
    text.SetText(TwentyKilobytes(QStringLiteral("Second")));
    editor->ShowTopic(QStringLiteral("I3"));
    text.SetText(TwentyKilobytes(QStringLiteral("Third")));
    const QString keys[] = {QStringLiteral("I2"), QStringLiteral("I3")};
    int next = 0;
    for (auto _ : state) {
        // The user's edit that makes the shown text worth storing.
        text.Select(0, 1);
        text.ReplaceSelection(QStringLiteral("A"));
        editor->ShowTopic(keys[next]);
        next = 1 - next;
    }
}
BENCHMARK(TopicSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
