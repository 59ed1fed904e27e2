#pragma once

#include "shell/ShellFixture.h"
#include "support/ExternalReader.h"

#include "binder/BinderSession.h"
#include "binder/BinderWindow.h"
#include "binder/PageRangeDialog.h"
#include "model/Workspace.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"

#include <QElapsedTimer>
#include <QFile>

#include <functional>

namespace cindral::testing {

// The program started on a copy of the bakery cafe sample, saved as "Acme.bp1" in the documents
// folder, its company "Acme Inc.", the user's printer the recording fake.
class BinderAppFixture : public ShellFixture {
protected:
    void SetUp() override {
        Start();
        const QString sample = QDir(shell->State().Env.SampleFolder).filePath(QStringLiteral("Bakery Cafe Sample.bp1"));
        planPath = QDir(Folder(QStringLiteral("Documents"))).filePath(QStringLiteral("Acme.bp1"));
        ASSERT_TRUE(QFile::copy(sample, planPath)) << sample.toStdString();
        ASSERT_TRUE(Main().OpenPlanFile(planPath));
        Settle();
        shell->State().Plan().Plan.CompanyName = "Acme Inc.";
        session = Main().findChild<BinderSession*>();
        ASSERT_NE(session, nullptr);
        fakes.Printing.ClearCalls();
    }
    WindowContext Context() { return WindowContext{shell->State(), Main(), shell->Svc()}; }
    PlanEditorLink* Editor() { return dynamic_cast<PlanEditorLink*>(Main().Windows().Find(QStringLiteral("BPLAN"))); }
    QString Beside(const QString& extension) const { return planPath.left(planPath.size() - 4) + extension; }

    // A binder window previewing the plan, shown without blocking, its build run.
    std::unique_ptr<BinderWindow> Preview() {
        auto binder = std::make_unique<BinderWindow>(Context(), Editor(), session->Pdf(), false, &Main());
        binder->show();
        WaitForBuild(*binder);
        return binder;
    }
    // The user's printer is "Print to File (PDF)", and the binder's Print confirms the page range.
    void PrintIntoFiles(BinderWindow& binder) {
        fakes.Printing.SetInstalledPrinters({PrinterDescription::PdfFile()});
        ASSERT_TRUE(fakes.Printing.SelectPrinter(PrinterDescription::PdfFile().DeviceName));
        binder.RunDialog = [](QDialog& dialog) {
            return static_cast<PageRangeDialog&>(dialog).Confirm() ? QDialog::Accepted : QDialog::Rejected;
        };
    }
    static void WaitForBuild(const BinderWindow& binder) {
        QElapsedTimer clock;
        clock.start();
        do {
            QApplication::processEvents();
        } while ((binder.BuildInProgress() || binder.Binder() == nullptr) && clock.elapsed() < 60000);
    }

    QString planPath;
    BinderSession* session = nullptr;
};

// What an external reader printed; empty when it failed.
inline QString ToolOutput(const QString& program, const QStringList& arguments) {
    std::vector<std::string> words;
    for (const QString& argument : arguments) words.push_back(argument.toStdString());
    const ReaderRun run = RunExternalReader(program.toStdString(), words);
    return run.Succeeded() ? QString::fromStdString(run.Output) : QString();
}

}  // namespace cindral::testing
