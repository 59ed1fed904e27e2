#pragma once

#include "pages/PageShell.h"
#include "platform/forms/WindowNames.h"

#include <QString>

namespace cindral {

// The plan introduction: the page the plan tab shows before the plan editor while the plan's
// introduction flag (PlanOptions entry 50) is set. It shows "BPINTRO.WTF" whole in one
// scrolling pane, its "#" marks made into fields that do nothing when clicked; "< &Previous"
// goes back to the interview, "&Next >" clears the flag and goes on to the editor. Neither
// button is the default: Enter does not leave the page.
class PlanIntroPage : public PageShell {
    Q_OBJECT

public:
    // The window's name, by which the program stores and finds it.
    inline static const QString kWindowName = WindowNames::PlanIntroduction;

    explicit PlanIntroPage(PageHost& host, QWidget* parent = nullptr);

    void Next();
    void Previous();
};

}  // namespace cindral
