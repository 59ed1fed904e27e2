// Every output the user names is refused when its name is taken by a folder, a FIFO or a file
// the user may not write: one message that names the whole path and says what is there, and
// what is there is left as it was, with nothing beside it.
#include "BinderAppFixture.h"

#include "shell/FileCommands.h"
#include "statements/PrintOptionsDialog.h"

#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace cindral::testing {
namespace {

// Three kinds of thing that can stand where an output's file would go; each is paired with the
// message Refusal expects and with the name of the folder its cases run in.
enum class Taken { Folder, Fifo, ReadOnly };

class OutputTargets : public BinderAppFixture {
protected:
    // Puts the thing in the name's place.
    static void Take(Taken taken, const QString& path) {
        // The path is encoded for the POSIX calls below, and any plain file already there is
        // removed first: in the Save case the plan was just saved under this name, and mkdir,
        // mkfifo or the new file would otherwise meet it.
        const QByteArray name = QFile::encodeName(path);
        QFile::remove(path);
        switch (taken) {
            case Taken::Folder:
                ASSERT_TRUE(QDir().mkdir(path));
                break;
            case Taken::Fifo:
                ASSERT_EQ(::mkfifo(name.constData(), 0644), 0);
                break;
            case Taken::ReadOnly: {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("earlier");
                file.close();
                // Clearing every write bit leaves mode 0444, which Described then reports as "file
                // earlier 444".
                ASSERT_EQ(::chmod(name.constData(), 0444), 0);
                break;
            }
        }
    }
    // What is there: its kind, and a file's bytes and mode.
    static QString Described(const QString& path) {
        // lstat describes the entry itself, so a link put in the name's place would not pass for
        // what it points at; a folder is described by whether it is empty, so anything an output
        // wrote inside it shows as a change.
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return QStringLiteral("nothing");
        if (S_ISDIR(info.st_mode)) return QStringLiteral("folder of %1").arg(QDir(path).isEmpty() ? "none" : "some");
        if (S_ISFIFO(info.st_mode)) return QStringLiteral("fifo");
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        // The mode is printed in octal with no padding: a read-only file holding "earlier" reads
        // "file earlier 444".
        return QStringLiteral("file %1 %2").arg(QString::fromLatin1(bytes)).arg(info.st_mode & 07777, 0, 8);
    }
    // The text each refused output's last message must end with; ReadOnly breaks out of the switch
    // to the final return.
    static QString Refusal(Taken taken, const QString& path) {
        switch (taken) {
            case Taken::Folder:
                return QStringLiteral("\"%1\" is a folder; please choose another name for the file.").arg(path);
            case Taken::Fifo:
                return QStringLiteral("\"%1\" is not a plain file; please choose another name for the file.").arg(path);
            case Taken::ReadOnly:
                break;
        }
        return QStringLiteral("The file \"%1\" is read-only; it was left as it is.").arg(path);
    }

    // The user's printer is "Print to File (PDF)".
    void PrintToFile() {
        fakes.Printing.SetInstalledPrinters({PrinterDescription::PdfFile()});
        ASSERT_TRUE(fakes.Printing.SelectPrinter(PrinterDescription::PdfFile().DeviceName));
    }
    // A report or chart window's Print, into the file named path.
    void PrintWindow(const char* menuItem, const QString& path) {
        PrintToFile();
        Main().Menus().Item(QLatin1String(menuItem))->trigger();
        Settle();
        // Only the print options dialog is answered: it gets the PDF printer chosen and its Print
        // clicked, and the result that click set is returned; any other dialog is rejected with 0.
        Main().RunDialog = [](QDialog& dialog) {
            auto* options = dynamic_cast<PrintOptionsDialog*>(&dialog);
            if (options == nullptr) return 0;
            options->PrinterList()->setCurrentIndex(options->PrinterList()->findText("Print to File (PDF)"));
            options->PrintButton()->click();
            return dialog.result();
        };
        // The path is scripted before Print is triggered, so the file dialog asked for after the
        // options dialog gets it.
        fakes.FileDialogs.ScriptPath(path);
        Main().Menus().Item(QStringLiteral("File_Print"))->trigger();
        Settle();
    }
    // The binder's Print, into the file named path.
    void PrintPlan(const QString& path) {
        // One preview is built on first use and reused by every later Print to File case; TearDown
        // closes it.
        if (!preview_) preview_ = Preview();
        PrintIntoFiles(*preview_);
        fakes.FileDialogs.ScriptPath(path);
        preview_->PrintButton()->click();
    }
    void TearDown() override {
        if (preview_) preview_->close();
        preview_.reset();
    }

private:
    std::unique_ptr<BinderWindow> preview_;
};

TEST_F(OutputTargets, EveryOutputRefusesAFolderAFifoOrAReadOnlyFileInItsPlace) {
    using Write = std::function<void(const QString& path, const std::function<void()>& take)>;
    // Each output gets the path and a take callback, and calls take at the moment the name must be
    // occupied, just before the output writes.
    const struct {
        const char* output;
        const char* extension;
        Write write;
    } outputs[] = {
        // Save: the plan's own file is what is in the way.
        {"Save", "bp1",
         [this](const QString& path, const std::function<void()>& take) {
             // Saving as the path first makes it the plan's current file, so the plain Save below
             // targets the taken name; messages are cleared after it so only the refusal is
             // counted.
             fakes.FileDialogs.ScriptPath(path);
             shell->File().FileSaveAs();
             fakes.Messages.Clear();
             take();
             shell->File().FileSave();
             // The plan goes back under its own name, for the outputs after this one.
             const qsizetype shown = fakes.Messages.Count();
             // Saving back under planPath must add no message, and leaves the plan's file right
             // for the outputs that follow and for the check at the end.
             fakes.FileDialogs.ScriptPath(planPath);
             shell->File().FileSaveAs();
             EXPECT_EQ(fakes.Messages.Count(), shown);
         }},
        {"Save As", "bp1",
         [this](const QString& path, const std::function<void()>& take) {
             take();
             fakes.FileDialogs.ScriptPath(path);
             shell->File().FileSaveAs();
         }},
        {"Back Up", "bpb",
         [this](const QString& path, const std::function<void()>& take) {
             take();
             fakes.FileDialogs.ScriptPath(path);
             shell->File().FileBackup();
         }},
        {"Export", "rtf",
         [this](const QString& path, const std::function<void()>& take) {
             take();
             EXPECT_FALSE(session->ExportTo(path));
         }},
        {"Publish", "pdf",
         [this](const QString& path, const std::function<void()>& take) {
             take();
             EXPECT_FALSE(session->PublishTo(path));
         }},
        {"Print to File", "pdf",
         [this](const QString& path, const std::function<void()>& take) {
             take();
             PrintPlan(path);
         }},
        {"Print to File of a report", "pdf",
         [this](const QString& path, const std::function<void()>& take) {
             take();
             PrintWindow("Report_Cash", path);
         }},
        {"Print to File of a chart", "pdf",
         [this](const QString& path, const std::function<void()>& take) {
             take();
             PrintWindow("Chart_ProfitLoss", path);
         }},
    };
    const struct {
        Taken taken;
        const char* name;
    } takens[] = {{Taken::Folder, "folder"}, {Taken::Fifo, "fifo"}, {Taken::ReadOnly, "read-only"}};

    for (const auto& taken : takens) {
        // Each kind gets its own folder, so the listing at the end holds only that kind's entries.
        const QString folder = Folder(QStringLiteral("Documents/") + QLatin1String(taken.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const auto& output : outputs) {
            const QString path =
                QStringLiteral("%1/%2.%3").arg(folder, QLatin1String(output.output), QLatin1String(output.extension));
            SCOPED_TRACE(path.toStdString());
            QString there;
            fakes.Messages.Clear();
            // What is there is recorded right after Take, before the output runs, so the check
            // below compares the entry as it stood before the write with how it stands after.
            output.write(path, [&] {
                Take(taken.taken, path);
                there = Described(path);
            });
            ASSERT_GE(fakes.Messages.Count(), 1);
            // endsWith, since the message may carry text before the refusal.
            EXPECT_TRUE(fakes.Messages.Last().Text.endsWith(Refusal(taken.taken, path)))
                << fakes.Messages.Last().Text.toStdString();
            EXPECT_EQ(Described(path), there);
        }
        // Nothing beside what was there.
        QStringList expected;
        for (const auto& output : outputs) {
            expected << QStringLiteral("%1.%2").arg(QLatin1String(output.output), QLatin1String(output.extension));
        }
        expected.removeDuplicates();
        expected.sort();
        // Hidden and system entries are listed too, so any temporary file left beside the taken
        // name fails the comparison.
        EXPECT_EQ(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            expected);
    }
    // After every case the plan's current file is still the one the fixture opened, which the Save
    // case's Save As back to planPath restores.
    EXPECT_EQ(QString::fromStdString(shell->State().Plan().CurrentPlanFile), planPath);
}

}  // namespace
}  // namespace cindral::testing
