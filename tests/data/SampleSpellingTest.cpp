// The sample plans pass the plan editor's spelling check: every topic of every sample, checked
// as the Spelling dialog checks it, with the engine the program opens (the system's American
// dictionary and the words Cindral ships beside it), reaches its end without a question.
#include "SampleSources.h"

#include "plan/tools/DocumentTargets.h"
#include "plan/tools/SpellingService.h"
#include "plan/tools/logic/SpellSession.h"
#include "platform/forms/AppState.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/services/fakes/FakeMessageService.h"

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

TEST(SampleSpelling, EveryTopicOfEverySamplePassesTheSpellingCheck) {
    AppState state;
    state.Env.MainLexicon = QStringLiteral("/usr/share/hunspell/en_US");
    state.Env.DataFolder = QString::fromStdString((DataFolder() / "").string());
    FakeMessageService messages;
    SpellingService spelling(state);
    plan::SpellEngine* engine = spelling.Engine(messages);
    ASSERT_NE(engine, nullptr) << "the Debian package hunspell-en-us is needed";
    ASSERT_TRUE(engine->Accepts(u"LLC")) << "the words Cindral ships are read";
    int topics = 0;
    for (const auto& name : kSampleDescriptions) {
        for (const TopicText& topic : BuildSample(name).Topics) {
            RichTextDocument document;
            document.SetRtf(QByteArray::fromStdString(topic.Rtf));
            DocumentSpellTarget target(document);
            plan::SpellSession session(*engine);
            session.Start(target);
            const plan::SpellProblem problem = session.CheckSpelling();
            EXPECT_TRUE(problem.AtEnd()) << name << ", " << topic.Key << ": \""
                                         << QString::fromStdU16String(problem.Word).toStdString() << "\" ("
                                         << plan::SpellProblemLabel(problem.Code) << ")";
            ++topics;
        }
    }
    EXPECT_GT(topics, 60);
}

}  // namespace
}  // namespace cindral::testing
