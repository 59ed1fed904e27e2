#pragma once

#include "pages/PageShell.h"
#include "platform/forms/WindowNames.h"

#include <QString>

namespace cindral {

// The welcome page: a guidance text about the program and "&Next >", which starts the company
// section on its first question. The page the user sees when the program starts without a plan.
class WelcomePage : public PageShell {
    Q_OBJECT

public:
    // The window's name, by which the program stores and finds it.
    inline static const QString kWindowName = WindowNames::Welcome;

    explicit WelcomePage(PageHost& host, QWidget* parent = nullptr);

    // "&Next >" (also Enter anywhere on the page).
    void Next();
    // The welcome text's file name in the text folder.
    QString TextFileName() const;

protected:
    bool PreviewKey(QKeyEvent* event) override;

private:
    void LoadWelcomeText();
};

}  // namespace cindral
