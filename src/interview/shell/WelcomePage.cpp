/*
 * Builds the welcome page on the page shell and fills its guidance pane with the welcome text
 * picked by currency sign and country, telling the user when that file cannot be read. "&Next >"
 * stores the company resume point as 1, then selects the General section once the current event is
 * done. Enter without Ctrl or Alt on the page clicks Next.
 */
#include "interview/shell/WelcomePage.h"

#include "interview/shell/WelcomeText.h"
#include "model/PlanModified.h"
#include "model/PlanState.h"
#include "platform/help/HelpIds.h"
#include "platform/services/Services.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace cindral {

WelcomePage::WelcomePage(PageHost& host, QWidget* parent)
    : PageShell(host,
                PageShellOptions{WelcomePage::kWindowName, QStringLiteral(" Welcome"), ExplanationStyle::Welcome,
                                 PageMenus::Welcome, false, false, false, help::kWelcome, 5},
                parent) {
    PrevButton()->setEnabled(false);
    NextButton()->setDefault(true);
    connect(NextButton(), &QPushButton::clicked, this, [this] { Next(); });
    connect(Explanation(), &ExplanationPane::LinkClicked, this, [this] { Host().OpenGuidanceLink(); });
    LoadWelcomeText();
}

QString WelcomePage::TextFileName() const {
    const PageEnvironment& env = Host().Environment();
    return QString::fromStdString(WelcomeTextFile(env.CurrencySign.toStdString(), env.CountryCode.toStdString()));
}

void WelcomePage::LoadWelcomeText() {
    // Only the Unreadable result raises a message; any other load result goes on quietly.
    if (LoadGuidance(TextFileName()) == GuidanceLoad::Unreadable) {
        // The program goes on without its welcome text; nothing of the plan is at stake.
        Host().PageServices().Messages.Show(
            QStringLiteral("The welcome text could not be read (%1). Cindral goes on without it; reinstalling "
                           "Cindral restores the text.")
                .arg(Explanation()->LoadError()),
            MessageIcon::Information);
    }
    // Runs whether or not the text loaded, so the pane is laid out in both cases.
    LayoutHost();
}

void WelcomePage::Next() {
    // The resume point is written before the section change is queued, so it is in the plan when
    // the switch runs.
    SetCompanyResumePoint(Host().Plan(), 1);
    // The zero-delay timer runs after control returns to the event loop, once the click handler
    // has finished. Because `this` is the context object, the call is dropped if the page is
    // destroyed first.
    QTimer::singleShot(0, this, [this] { Host().SelectSection(SectionTab::General); });
}

bool WelcomePage::PreviewKey(QKeyEvent* event) {
    // Runs for every key, before the Enter check, including keys the page does not consume.
    Host().UpdateMenuPrint();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Either Enter key counts; Shift is allowed, but Ctrl or Alt leaves the key to others (false).
    if (enter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // animateClick emits clicked, which reaches Next through the connection above; returning
        // true consumes the key.
        NextButton()->animateClick();
        return true;
    }
    return false;
}

}  // namespace cindral
