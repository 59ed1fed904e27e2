// One topic switch of the plan editor: the shown topic's 20 KB text stored into its topic file,
// the next topic's 20 KB text loaded, and its 20 KB guide text shown beside it. And a topic of
// 120 inserted objects loaded and saved. Runs offscreen.
#include "model/TempFolder.h"
#include "plan/PlanEditor.h"
#include "plan/logic/PlanObjects.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/richtext/RichTextPane.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace cindral;

// About 20 KB of plain words.
QString TwentyKilobytes(const QString& word) {
    // Appends the word and a fixed sentence until the text reaches 20 * 1024 characters, so it can
    // run over by up to one sentence.
    QString text;
    while (text.size() < 20 * 1024) text += word + QStringLiteral(" text of the plan, sentence after sentence. ");
    return text;
}

void WriteGuide(const QString& path, const QString& text) {
    QFile file(path);
    // Throws when the file cannot be opened, which ends the benchmark.
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("the guide text cannot be written");
    // Wraps the text in a minimal RTF document with a single Arial font; the text goes in as
    // Latin-1.
    file.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text.toLatin1() + "\\par}");
}

// Starts the program in a temporary home, with its settings, run, documents and data folders
// inside it and no splash.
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
    // Topics I2 and I3 get guide texts of about 20 KB each, and the text folder is pointed at them
    // before the plan is created.
    WriteGuide(home.filePath(QStringLiteral("texts/I2.wtf")), TwentyKilobytes(QStringLiteral("Guide")));
    WriteGuide(home.filePath(QStringLiteral("texts/I3.wtf")), TwentyKilobytes(QStringLiteral("Hint")));
    shell->State().Env.TextFolder = home.filePath(QStringLiteral("texts/"));
    // A new plan opens the plan editor; the benchmark is skipped when the window under BPLAN is
    // not a PlanEditor.
    shell->File().FileNew();
    auto* editor = dynamic_cast<PlanEditor*>(shell->Main().Windows().Find(QStringLiteral("BPLAN")));
    if (editor == nullptr) {
        state.SkipWithError("the plan editor did not load");
        return;
    }
    RichTextDocument& text = editor->Editor()->Document();
    // Before timing, both topics get about 20 KB of text: the first shown topic gets this text,
    // then I3 is shown and given its own.
    text.SetText(TwentyKilobytes(QStringLiteral("Second")));
    editor->ShowTopic(QStringLiteral("I3"));
    text.SetText(TwentyKilobytes(QStringLiteral("Third")));
    const QString keys[] = {QStringLiteral("I2"), QStringLiteral("I3")};
    int next = 0;
    for (auto _ : state) {
        // The user's edit that makes the shown text worth storing.
        text.Select(0, 1);
        // Replacing the first character is an edit, so the shown text is stored when the topic
        // changes.
        text.ReplaceSelection(QStringLiteral("A"));
        // Alternates between I2 and I3, starting with I2 while I3 is shown, so every switch stores
        // one topic and loads the other.
        editor->ShowTopic(keys[next]);
        next = 1 - next;
    }
}
BENCHMARK(TopicSwitch)->Unit(benchmark::kMillisecond);

// A topic of 120 objects (reports and graphs with their placeholder pictures), each after a
// short paragraph, as the editor stores it.
QByteArray TopicWith120Objects(const QString& dataFolder) {
    QFile placeholder(QDir(dataFolder).filePath(QStringLiteral("InpRPT.WBM")));
    // When the placeholder picture cannot be opened, the objects are written with empty picture
    // data.
    const QByteArray png = placeholder.open(QIODevice::ReadOnly) ? placeholder.readAll() : QByteArray();
    std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}{\\colortbl "
        ";\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n";
    for (int i = 0; i < 120; ++i) {
        // Even objects are reports and odd ones graphs, and the item number cycles through 0 to 6.
        ObjectDescriptor object = plan::NewObject(i % 2 == 0 ? ReportObject : GraphObject);
        object.Item = i % 7;
        rtf += "\\pard\\plain\\f0\\fs24 Paragraph " + std::to_string(i) + " of the topic.\\par\n";
        rtf += plan::ObjectTableRtf(object, plan::ReportOrGraphCaption(object),
                                    std::string_view(png.constData(), static_cast<std::size_t>(png.size())), 1440, 960);
    }
    rtf += "}";
    return QByteArray::fromStdString(rtf);
}

// Holds one editor run. The home is declared first, so it is destroyed after the shell. The editor
// stays null when start-up or the lookup fails.
struct EditorRun {
    QTemporaryDir home;
    std::unique_ptr<Shell> shell;
    PlanEditor* editor = nullptr;
};

void StartEditor(EditorRun& run) {
    StartupOptions options;
    options.SettingsFolder = run.home.filePath(QStringLiteral("settings"));
    options.RuntimeFolder = run.home.filePath(QStringLiteral("run"));
    options.DocumentsFolder = run.home.filePath(QStringLiteral("Documents"));
    options.UserDataFolder = run.home.filePath(QStringLiteral("data"));
    options.ShowSplash = false;
    // The same start-up as TopicSwitch: all folders inside the temporary home and no splash.
    run.shell = RunStartup(options);
    if (!run.shell) return;
    run.shell->File().FileNew();
    run.editor = dynamic_cast<PlanEditor*>(run.shell->Main().Windows().Find(QStringLiteral("BPLAN")));
}

// Loading a topic of 120 objects into the editor and storing the one left (after an edit).
void TopicWith120ObjectsLoadAndSave(benchmark::State& state) {
    EditorRun run;
    StartEditor(run);
    if (run.editor == nullptr) {
        state.SkipWithError("the plan editor did not load");
        return;
    }
    const QByteArray rtf = TopicWith120Objects(run.shell->State().Env.DataFolder);
    // The same 120-object topic is written into the topic files of both I2 and I3 before either is
    // shown.
    for (const char* key : {"I2", "I3"}) {
        QFile file(QString::fromStdString(run.shell->Temp().TopicFile(key).string()));
        if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("the topic file cannot be written");
        file.write(rtf);
    }
    // Showing I3 and then I2 loads both topics from their files. I2 stays shown, and its document
    // must hold the 120 object tables.
    run.editor->ShowTopic(QStringLiteral("I3"));
    run.editor->ShowTopic(QStringLiteral("I2"));
    RichTextDocument& text = run.editor->Editor()->Document();
    if (text.Tables().size() != 120) state.SkipWithError("the topic did not load its 120 objects");
    const QString keys[] = {QStringLiteral("I3"), QStringLiteral("I2")};
    int next = 0;
    for (auto _ : state) {
        // Replaces the selection from position 0 with "A", an edit that makes the shown topic
        // worth storing on the next switch, which loads the other topic.
        text.SetSelectionStart(0);
        text.ReplaceSelection(QStringLiteral("A"));
        run.editor->ShowTopic(keys[next]);
        next = 1 - next;
    }
}
BENCHMARK(TopicWith120ObjectsLoadAndSave)->Unit(benchmark::kMillisecond);

// The saving part alone: the editor's text of 120 objects written as its topic file.
void TopicWith120ObjectsSave(benchmark::State& state) {
    EditorRun run;
    StartEditor(run);
    if (run.editor == nullptr) {
        state.SkipWithError("the plan editor did not load");
        return;
    }
    RichTextDocument& text = run.editor->Editor()->Document();
    // The topic is set straight into the document rather than loaded from a topic file; each
    // iteration overwrites the same topic.rtf.
    text.SetRtf(TopicWith120Objects(run.shell->State().Env.DataFolder));
    const QString path = run.home.filePath(QStringLiteral("topic.rtf"));
    for (auto _ : state) text.Save(path);
}
BENCHMARK(TopicWith120ObjectsSave)->Unit(benchmark::kMillisecond);

}  // namespace
