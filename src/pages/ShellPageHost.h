#pragma once

#include "pages/PageHost.h"
#include "platform/forms/WindowContext.h"
#include "platform/services/Services.h"

#include <QObject>

namespace cindral {

// The pages' host in the running program: the application state, the main window and the
// services. Each page gets its own, made its child, so that it lives as long as the page.
class ShellPageHost final : public QObject, public PageHost {
    Q_OBJECT

public:
    explicit ShellPageHost(const WindowContext& context);

    PlanState& Plan() override;
    const PageEnvironment& Environment() const override;
    Services PageServices() override { return services_; }
    TextPaneScrollState& TextPanes() override;
    void SelectSection(SectionTab tab) override;
    void SetPageMenus(PageMenus menus) override;
    void UpdateMenuPrint() override;
    void OpenGuidanceLink() override;
    bool MainWindowMinimized() const override;
    void TextOnlyModeChanged(bool textOnly) override;
    bool IndexWindowOpen() const override;
    void OpenQuestionIndex() override;
    void CloseQuestionIndex() override;

private:
    AppState& state_;
    MainFrame& frame_;
    Services services_;
    mutable PageEnvironment environment_;
};

}  // namespace cindral
