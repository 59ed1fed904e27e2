#pragma once

// The main window as the section pages see it, for the page tests of every subsystem: a plan,
// the recording service fakes, and a record of what the pages asked of it. Qt; for the GUI
// tests only.
#include "model/PlanState.h"
#include "pages/PageHost.h"
#include "platform/forms/TextPaneScroll.h"
#include "platform/services/fakes/FakeServices.h"
#include "support/PlanFixtures.h"

#include <QDir>

#include <memory>
#include <string>
#include <vector>

namespace cindral::testing {

// The guidance texts Cindral ships (data/text in the source tree).
inline QString ShippedTextFolder() {
    return QDir(QString::fromLocal8Bit(qgetenv("CINDRAL_SOURCE_DIR"))).filePath(QStringLiteral("data/text"));
}

class FakePageHost : public PageHost {
public:
    // Over a default plan of its own for the country ("UK" also takes the pound sign); the
    // pages read their guidance texts from textFolder.
    explicit FakePageHost(const QString& textFolder, const std::string& countryCode = "")
        : state(MakeDefaultPlan(countryCode)), plan_(state.get()) {
        env.TextFolder = textFolder;
        env.CountryCode = QString::fromStdString(countryCode);
        if (countryCode == "UK") env.CurrencySign = QStringLiteral("\u00A3");
    }
    // Over a plan the test owns (`state` stays empty).
    FakePageHost(const QString& textFolder, PlanState& plan) : plan_(&plan) { env.TextFolder = textFolder; }

    PlanState& Plan() override { return *plan_; }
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

    std::unique_ptr<PlanState> state;  // the plan of its own, when it has one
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

private:
    PlanState* plan_;
};

}  // namespace cindral::testing
