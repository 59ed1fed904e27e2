/*
 * Gives window code under test a main frame whose menus and window registry are real objects,
 * built over a private menu bar and a 900 by 600 client widget. The remaining calls either do
 * nothing or are recorded in public fields that tests read back.
 */
#pragma once

#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/WindowRegistry.h"

#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace cindral::testing {

// The main window as a child window sees it: real menus and a real window registry over a
// client area, and a record of the rest.
class FakeMainFrame : public MainFrame {
public:
    // menus_ and registry_ are built from bar_ and client_, which are declared before them and so
    // exist first.
    FakeMainFrame() : menus_(&bar_), registry_(&client_) { client_.resize(900, 600); }

    QWidget* Widget() override { return &client_; }
    MainMenus& Menus() override { return menus_; }
    WindowRegistry& Windows() override { return registry_; }
    void SelectSectionTab(int tab) override { tabs.push_back(tab); }
    void SetTabStripVisible(bool) override {}
    void SetReportButtonsVisible(bool) override {}
    void SetReportButtonEnabled(int, bool) override {}
    void SetYearButtonsEnabled(bool) override {}
    // Always reports the year buttons as enabled, whatever SetYearButtonsEnabled was given.
    bool YearButtonsEnabled() const override { return true; }
    void PressYearButton(int view) override { yearView = view; }
    int YearView() const override { return yearView; }
    void EnsureViewButton() override {}
    void SetWorksheetToolbarVisible(bool visible) override { worksheetToolbarVisible = visible; }
    void SetWorksheetButtonsEnabled(bool enabled) override { worksheetButtonsEnabled = enabled; }
    void UpdateMenuPrint() override { ++menuPrintUpdates; }
    void ShowHelp(int contextId) override { helpShown.push_back(contextId); }
    const QPixmap& TexMap() const override { return texture_; }

    QWidget& Client() { return client_; }

    std::vector<int> tabs;
    std::vector<int> helpShown;
    int menuPrintUpdates = 0;
    // Starts at 1 and changes only through PressYearButton.
    int yearView = 1;
    bool worksheetToolbarVisible = true;
    bool worksheetButtonsEnabled = false;

private:
    QMenuBar bar_;
    QWidget client_;
    MainMenus menus_;
    WindowRegistry registry_;
    QPixmap texture_;
};

}  // namespace cindral::testing
