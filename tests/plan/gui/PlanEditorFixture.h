#pragma once

#include "shell/CommandsFixture.h"

#include "model/PlanModified.h"
#include "plan/PlanEditor.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/richtext/RichTextPane.h"

#include <QAbstractButton>
#include <QFile>
#include <QTreeView>

namespace cindral::testing {

// The program with a new plan, guide and example texts of the first topics in a text folder of
// the test's own, and helpers to reach the plan editor.
class PlanEditorFixture : public CommandsFixture {
protected:
    void SetUp() override {
        Start();
        const QString texts = Folder(QStringLiteral("texts"));
        QDir().mkpath(texts);
        WriteText(texts + QStringLiteral("/I2.wtf"), "Guide to the introduction: a $5 fee.");
        WriteText(texts + QStringLiteral("/e2.WTF"), "Example of an introduction.");
        WriteText(texts + QStringLiteral("/I3.wtf"),
                  "{\\colortbl ;\\red0\\green96\\blue48;}\\cf1 Guide\\cf0  to the opportunity.");
        State().Env.TextFolder = texts + u'/';
    }

    static void WriteText(const QString& path, const char* text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + text + "\\par}");
    }

    // File > New, then the plan tab past its introduction.
    void NewPlanInEditor() {
        File().FileNew();
        Settle();
        OpenPlanTab();
    }
    void OpenPlanTab() {
        Main().SelectSectionTab(6);
        Settle();
        if (ActiveName() == QLatin1String("BPIntro")) {
            Main().Windows().ActiveWindow()->NextButton()->click();
            Settle();
        }
    }

    PlanEditor& Editor() {
        auto* editor = dynamic_cast<PlanEditor*>(Main().Windows().Find(QStringLiteral("BPLAN")));
        if (editor == nullptr) throw std::runtime_error("the plan editor is not loaded");
        return *editor;
    }
    QString EditorText() { return Editor().Editor()->Document().Text().trimmed(); }
    QString GuideText() { return Editor().GuidePane()->Document().Text().trimmed(); }
    void Type(const QString& text) { Editor().Editor()->Document().SetText(text); }
    // Selects a node and lets the select timer's work run.
    void Go(const char* key) {
        Editor().SelectNode(QLatin1String(key));
        Editor().ShowSelectedTopic();
    }
    // The text a topic file holds, as the editor reads it; "" when there is no file.
    QString TopicFileText(const char* key) {
        const QString path = QString::fromStdString(shell->Temp().TopicFile(key).string());
        if (!QFile::exists(path)) return {};
        RichTextDocument document;
        document.Load(path);
        return document.Text().trimmed();
    }
    const OutlineNode& Node(const char* key) { return Editor().Model().Node(Editor().Model().Find(key)); }
};

}  // namespace cindral::testing
