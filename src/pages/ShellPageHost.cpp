/*
 * Implements PageHost over the shell's application state, main frame and services, each held by
 * reference from the WindowContext. Reads go to the state, actions go to the frame or its window
 * registry, and the environment is copied into a held PageEnvironment on each call.
 */
#include "pages/ShellPageHost.h"

#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/ShellOpen.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowRegistry.h"

#include <QAction>

namespace cindral {

ShellPageHost::ShellPageHost(const WindowContext& context)
    : state_(context.State), frame_(context.Main), services_(context.Svc) {}

PlanState& ShellPageHost::Plan() {
    return state_.Plan();
}

TextPaneScrollState& ShellPageHost::TextPanes() {
    return state_.Session.TextPanes;
}

const PageEnvironment& ShellPageHost::Environment() const {
    // Read afresh every time: the country changes when the accounting package is connected.
    const cindral::Environment& env = state_.Env;
    // environment_ is overwritten on each call and returned by reference, so every holder of that
    // reference sees the values of the latest call.
    environment_.CurrencySign = env.CurrencySign;
    environment_.CountryCode = QString::fromStdString(state_.Engine.CountryCode());
    environment_.TextFolder = env.TextFolder;
    environment_.CaptionFontName = env.CaptionFontName;
    environment_.LedgrinAvailable = env.LedgrinAvailable;
    environment_.ThemeActive = env.ThemeActive;
    // Caps the colour count at 16,777,216, full 24-bit colour, before narrowing it to int, so a
    // larger count cannot overflow.
    environment_.DisplayColors = static_cast<int>(std::min<long>(env.DisplayColors, 16'777'216));
    return environment_;
}

void ShellPageHost::SelectSection(SectionTab tab) {
    frame_.SelectSectionTab(static_cast<int>(tab));
}

void ShellPageHost::SetPageMenus(PageMenus menus) {
    MainMenus& m = frame_.Menus();
    // Every call sets the same View menu state: Menu_View and Menu_View3 hidden, and Menu_View2
    // shown but disabled; only the Edit menu depends on the style.
    m.SetMenuVisible(QStringLiteral("Menu_View"), false);
    m.SetMenuVisible(QStringLiteral("Menu_View3"), false);
    m.SetMenuVisible(QStringLiteral("Menu_View2"), true);
    m.SetMenuEnabled(QStringLiteral("Menu_View2"), false);
    m.SetMenuEnabled(QStringLiteral("Menu_Edit"), menus == PageMenus::Question);
    if (menus == PageMenus::Question) {
        for (const char* name : {"Edit_Line3", "Edit_Insert", "Edit_Line4", "Edit_SpellCheck"}) {
            // Items missing from the menus are skipped.
            if (QAction* item = m.Item(QLatin1String(name))) item->setVisible(false);
        }
    }
}

void ShellPageHost::UpdateMenuPrint() {
    frame_.UpdateMenuPrint();
}

void ShellPageHost::OpenGuidanceLink() {
    // Every guidance link opens the same web site address from the environment.
    ShellOpenDocument(state_, services_.Documents, services_.Messages, state_.Env.WebSiteAddress);
}

bool ShellPageHost::MainWindowMinimized() const {
    const QWidget* main = frame_.Widget();
    // No main widget counts as not minimized.
    return main != nullptr && main->isMinimized();
}

void ShellPageHost::TextOnlyModeChanged(bool textOnly) {
    state_.Window.TextOnlyMode = textOnly;
}

bool ShellPageHost::IndexWindowOpen() const {
    return state_.Window.IndexWindowOpen;
}

void ShellPageHost::OpenQuestionIndex() {
    frame_.Windows().Show(WindowNames::QuestionIndex);
}

void ShellPageHost::CloseQuestionIndex() {
    frame_.Windows().Unload(WindowNames::QuestionIndex);
}

}  // namespace cindral
