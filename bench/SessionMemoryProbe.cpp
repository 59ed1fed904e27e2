// A long session's memory: the bakery cafe sample opened, "Print Business Plan" with Preview,
// the Cash Plan, the Profit & Loss chart and ten topic switches of the plan editor, round after
// round (offscreen, a throw-away profile). Prints the heap in use (malloc's count) and the
// resident set size after each round, in kilobytes, and the heap's growth over the last rounds:
//   build/release/bench/cindral_session_memory_probe [ROUNDS [PIXMAP_CACHE_KB]]
#include "ThrowAwayProfile.h"

#include "binder/BinderSession.h"
#include "binder/BinderWindow.h"
#include "binder/PrintPlanDialog.h"
#include "plan/PlanEditor.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/WindowRegistry.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPixmapCache>
#include <QPushButton>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// VmRSS of /proc/self/status, in kilobytes.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// The bytes malloc has handed out and not got back, in kilobytes.
long HeapKilobytes() {
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

// What the event loop does between two user actions, windows closed with deleteLater deleted
// too (the session runs outside QApplication::exec).
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Trigger(cindral::Shell& shell, const char* item) {
    if (QAction* action = shell.Main().Menus().Item(QLatin1String(item))) action->trigger();
    Settle();
}

// The plan editor, past the plan introduction.
cindral::PlanEditor* ShowPlanEditor(cindral::Shell& shell) {
    shell.Main().SelectSectionTab(6);
    Settle();
    cindral::ChildWindow* active = shell.Main().Windows().ActiveWindow();
    if (active != nullptr && active->Name() != cindral::PlanEditor::kWindowName && active->NextButton() != nullptr) {
        active->NextButton()->click();
        Settle();
    }
    return dynamic_cast<cindral::PlanEditor*>(shell.Main().Windows().Find(cindral::PlanEditor::kWindowName));
}

// One round; false when a step could not be taken.
bool Round(cindral::Shell& shell, const QString& plan) {
    if (!shell.File().OpenPlanFile(plan)) return false;
    Settle();
    cindral::PlanEditor* editor = ShowPlanEditor(shell);
    if (editor == nullptr) return false;
    // "Print Business Plan", Preview (the whole plan bound), then Close.
    auto* session = shell.Main().findChild<cindral::BinderSession*>();
    if (session == nullptr) return false;
    session->RunBinder = [](QDialog& dialog) {
        auto& binder = static_cast<cindral::BinderWindow&>(dialog);
        binder.show();
        QElapsedTimer clock;
        clock.start();
        do {
            QApplication::processEvents();
        } while ((binder.BuildInProgress() || binder.Binder() == nullptr) && clock.elapsed() < 60000);
        return QDialog::Rejected;
    };
    int shown = 0;
    session->RunPrintPlan = [&shown](QDialog& dialog) {
        auto& selection = static_cast<cindral::PrintPlanDialog&>(dialog);
        (++shown == 1 ? selection.PreviewButton() : selection.CloseButton())->click();
        return dialog.result();
    };
    Trigger(shell, "Report_BP");
    Trigger(shell, "Report_Cash");
    Trigger(shell, "Chart_ProfitLoss");
    editor = ShowPlanEditor(shell);
    if (editor == nullptr) return false;
    std::vector<std::string> topics;
    for (const cindral::OutlineSection& section : editor->Outline()) {
        for (const cindral::OutlineNode& topic : section.Topics) topics.push_back(topic.Key);
    }
    for (std::size_t i = 0; i < 10 && i < topics.size(); ++i) {
        editor->SelectNode(QString::fromStdString(topics[i]));
        editor->ShowSelectedTopic();
        Settle();
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    // Qt keeps the style's drawn pieces in its pixmap cache, up to its limit (10 MB unless set):
    // a smaller limit shows sooner whether anything else grows.
    if (argc > 2) QPixmapCache::setCacheLimit(std::max(1, std::atoi(argv[2])));
    QTemporaryDir home;
    const auto shell = cindral::RunStartup(cindral::tools::ThrowAwayProfile(home));
    if (!shell) return 1;
    Settle();
    // A copy of its own: opening a plan locks its file.
    const QString plan = home.filePath(QStringLiteral("Bakery Cafe Sample.bp1"));
    if (!QFile::copy(QDir(shell->State().Env.SampleFolder).filePath(QStringLiteral("Bakery Cafe Sample.bp1")), plan)) {
        return 1;
    }
    std::vector<long> heap;
    std::printf("round\theap_kb\trss_kb\n");
    for (int round = 1; round <= rounds; ++round) {
        if (!Round(*shell, plan)) {
            std::fprintf(stderr, "round %d could not be run\n", round);
            return 1;
        }
        heap.push_back(HeapKilobytes());
        std::printf("%d\t%ld\t%ld\n", round, heap.back(), ResidentKilobytes());
        std::fflush(stdout);
    }
    if (heap.size() > 10) {
        const long grown = heap.back() - heap[heap.size() - 11];
        std::printf("heap growth over the last 10 rounds: %ld KB (%.1f KB a round)\n", grown,
                    static_cast<double>(grown) / 10.0);
    }
    return 0;
}
