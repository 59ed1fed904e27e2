#pragma once

#include "model/PlanState.h"
#include "pages/PageHost.h"
#include "platform/forms/TextPaneScroll.h"
#include "platform/services/fakes/FakeServices.h"
#include "support/PlanFixtures.h"

#include <QDir>

#include <memory>
#include <vector>

namespace cindral::testing {

// The folder of the small guidance texts the interview tests load.
inline QString InterviewFixtureFolder() {
    return QDir(QString::fromLocal8Bit(qgetenv("CINDRAL_SOURCE_DIR")))
        .filePath(QStringLiteral("tests/interview/fixtures"));
}

// A main window for pages under test: a default plan, the recording service fakes, and a
// record of what the pages asked of it.
class FakePageHost : public PageHost {
public:
    explicit FakePageHost(const std::string& countryCode = "") : state(MakeDefaultPlan(countryCode)) {
        env.TextFolder = InterviewFixtureFolder();
        env.CountryCode = QString::fromStdString(countryCode);
        if (countryCode == "UK") env.CurrencySign = QStringLiteral("\u00A3");
    }

    PlanState& Plan() override { return *state; }
    const PageEnvironment& Environment() const override { return env; }
    Services PageServices() override { return fakes.View(); }
    TextPaneScrollState& TextPanes() override { return panes; }
    void SelectSection(SectionTab tab) override { sections.push_back(tab); }
    void SetPageMenus(PageMenus m) override { menus.push_back(m); }
    void UpdateMenuPrint() override { ++menuPrintUpdates; }
    void OpenGuidanceLink() override { ++linksOpened; }
    bool MainWindowMinimized() const override { return false; }
    void TextOnlyModeChanged(bool textOnly) override { textOnlyMode = textOnly; }
    bool IndexWindowOpen() const override { return indexOpen; }
    void OpenQuestionIndex() override {
        ++indexOpened;
        indexOpen = true;
    }
    void CloseQuestionIndex() override {
        ++indexClosed;
        indexOpen = false;
    }

    std::unique_ptr<PlanState> state;
    PageEnvironment env;
    FakeServices fakes;
    TextPaneScrollState panes;
    std::vector<SectionTab> sections;
    std::vector<PageMenus> menus;
    bool textOnlyMode = true;  // the pages set it false when they load
    int menuPrintUpdates = 0;
    int linksOpened = 0;
    bool indexOpen = false;
    int indexOpened = 0;
    int indexClosed = 0;
};

}  // namespace cindral::testing
