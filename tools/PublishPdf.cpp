// Publishes a plan to PDF without a display, through the same code as the Publish button of
// "Print Business Plan": the plan is opened in a throw-away profile, bound with the print
// selection it was saved with, and every page printed into the file given. The file is the one
// the program's Publish gives the user who runs the tool on a desktop without a printer: the
// profile starts with the user's options (the plan font, its size, the line spacing, charts in
// colour), only read from the user's settings file; the plan opens under the country it
// records, else under the country of the user's options and regional settings, and is bound on
// that country's paper (Letter, or A4 for the UK).
//   build/release/tools/cindral_publish_pdf PLAN.bp1 OUT.pdf
// An output ending in ".rtf" gets what the binder's Export writes instead, through the same code.
// Exits 0 when the file was written; otherwise prints the messages the program gave and exits 1.
#include "ProcessHeap.h"
#include "ThrowAwayProfile.h"

#include "binder/BinderSession.h"
#include "binder/PdfOutput.h"
#include "model/Clock.h"
#include "model/PrivateFolders.h"
#include "platform/services/DocumentOpener.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrintService.h"
#include "platform/services/TempFolderService.h"
#include "shell/Country.h"
#include "shell/FontConfiguration.h"
#include "shell/MainWindow.h"
#include "shell/SettingsStore.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// Message boxes go to the standard error stream and are answered with their default button.
class StderrMessages final : public cindral::MessageService {
public:
    cindral::MessageAnswer Ask(const cindral::MessageRequest& request) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(request.Title), qPrintable(request.Text));
        switch (request.Buttons) {
            case cindral::MessageButtons::YesNo:
            case cindral::MessageButtons::YesNoCancel:
                return request.DefaultButton.value_or(cindral::MessageAnswer::No);
            case cindral::MessageButtons::OkCancel:
            case cindral::MessageButtons::RetryCancel:
                return request.DefaultButton.value_or(cindral::MessageAnswer::Cancel);
            default:
                return request.DefaultButton.value_or(cindral::MessageAnswer::Ok);
        }
    }
};

// The user's printer is the program's "Print to File (PDF)", as on a desktop without a printer:
// the plan is bound on the paper of its country. Everything else is the PDF writer's, so that
// the process touches no print service.
class FilePrinter final : public cindral::PrintService {
public:
    QList<cindral::PrinterDescription> InstalledPrinters() const override {
        return {cindral::PrinterDescription::PdfFile()};
    }
    cindral::PrinterDescription CurrentPrinter() const override { return cindral::PrinterDescription::PdfFile(); }
    bool SelectPrinter(const QString& deviceName, const QString& port) override {
        const cindral::PrinterDescription file = cindral::PrinterDescription::PdfFile();
        return deviceName == file.DeviceName && (port.isEmpty() || port == file.Port);
    }
    bool ChoosePrinter(QWidget* parent) override { return writer_.ChoosePrinter(parent); }
    bool SetOrientation(cindral::PageOrientation orientation) override { return writer_.SetOrientation(orientation); }
    cindral::PageOrientation Orientation() const override { return writer_.Orientation(); }
    void SetColor(bool color) override { writer_.SetColor(color); }
    bool Color() const override { return writer_.Color(); }
    void SetCopies(int copies) override { writer_.SetCopies(copies); }
    int Copies() const override { return writer_.Copies(); }
    void SetPageRange(int fromPage, int toPage) override { writer_.SetPageRange(fromPage, toPage); }
    int FromPage() const override { return writer_.FromPage(); }
    int ToPage() const override { return writer_.ToPage(); }
    bool SetPrintQuality(int dotsPerInch) override { return writer_.SetPrintQuality(dotsPerInch); }
    int PrintQuality() const override { return writer_.PrintQuality(); }
    QMarginsF PhysicalOffsetsTwips() const override { return writer_.PhysicalOffsetsTwips(); }
    QPageLayout Paper() const override { return writer_.Paper(); }
    QPrinter& Printer() override { return writer_.Printer(); }
    void SetOutputFile(const QString& path) override { writer_.SetOutputFile(path); }
    QString OutputFile() const override { return writer_.OutputFile(); }
    bool BeginDocument(QPainter& painter) override { return writer_.BeginDocument(painter); }
    bool NewPage() override { return writer_.NewPage(); }
    bool EndDocument(QPainter& painter) override { return writer_.EndDocument(painter); }
    void AbortDocument(QPainter& painter) override { writer_.AbortDocument(painter); }

private:
    cindral::PdfPublishService writer_;
};

// The file is written, not opened.
class NoOpener final : public cindral::DocumentOpener {
public:
    void Open(const QString& /*pathOrAddress*/, Done done) override {
        if (done) done(cindral::OpenAnswer::Opened);
    }
};

// The windows of this run are seen by no one: the screen's word that a window is shown and a
// widget's request to be painted on the screen are dropped. What is printed or drawn into a
// picture is painted as ever.
class NoScreenPainting final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return (event->type() == QEvent::Expose && watched->isWindowType()) ||
               (event->type() == QEvent::UpdateRequest && watched->isWidgetType());
    }
};

// The offscreen platform's word that it keeps no window size hints, given whenever a layout
// sets a shown window's least size: no window of this run is seen, so it is not this tool's to
// say. Every other message goes on as before.
QtMessageHandler qtMessages = nullptr;

void DropOffscreenSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    if (qtMessages != nullptr) qtMessages(type, context, message);
}

// The user's options become the run's, as the program reads them at start, so that the plan is
// bound as Publish binds it for this user; the country of a plan that records none is the one
// the user's options name, else the one of the user's regional settings, as the program starts
// with. The user's settings are only read.
void TakeUsersOptions(const cindral::SettingsStore& user, const cindral::SettingsStore& run, const QLocale& locale) {
    {
        const auto from = user.Open();
        const auto to = run.Open();
        from->beginGroup(cindral::SettingsStore::kOptionsSection);
        to->beginGroup(cindral::SettingsStore::kOptionsSection);
        for (const QString& key : from->childKeys()) to->setValue(key, from->value(key));
        to->endGroup();
        to->sync();
    }
    cindral::RememberCountry(run, cindral::StartCountry(user, locale));
}

}  // namespace

int main(int argc, char* argv[]) {
    qtMessages = qInstallMessageHandler(DropOffscreenSizeHintNotice);
    cindral::KeepRunningAtFileSizeLimit();
    cindral::tools::KeepHeapForTheRun();
    cindral::BeginReadingFontConfiguration();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NoScreenPainting noScreenPainting;
    app.installEventFilter(&noScreenPainting);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr,
                     "usage: cindral_publish_pdf PLAN.bp1 OUT.pdf|OUT.rtf\n"
                     "The plan is bound as Publish binds it for you: with the plan font, size, line spacing and\n"
                     "charts in colour of your options in %s.\n",
                     qPrintable(cindral::SettingsStore().Open()->fileName()));
        return 2;
    }
    const QString plan = QFileInfo(args[1]).absoluteFilePath();
    const QString out = QFileInfo(args[2]).absoluteFilePath();
    if (!QFileInfo(plan).isFile()) {
        std::fprintf(stderr, "cindral_publish_pdf: no plan file \"%s\"\n", qPrintable(plan));
        return 1;
    }

    // The throw-away profile lives in the run's private folder, which the next start of the
    // program or of this tool removes should this run be killed.
    cindral::PrivateTempFolder temp;
    QTemporaryDir home(temp.Folder() + QStringLiteral("/profile-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "cindral_publish_pdf: no profile folder could be made\n");
        return 1;
    }
    StderrMessages messages;
    cindral::QtFileDialogService fileDialogs;
    NoOpener documents;
    FilePrinter printer;
    printer.SetOutputFile(home.filePath(QStringLiteral("printer.pdf")));
    cindral::SystemClock today;
    cindral::StartupOptions options = cindral::tools::ThrowAwayProfile(home);
    // Settings, lock, documents and word lists share the profile's folder: a folder made and
    // removed costs the run milliseconds on a file system that discards freed blocks at once.
    options.SettingsFolder = options.RuntimeFolder = options.DocumentsFolder = options.UserDataFolder = home.path();
    options.Locale = QLocale::system();
    TakeUsersOptions(cindral::SettingsStore(), cindral::SettingsStore(options.SettingsFolder), options.Locale);
    options.InjectedServices.emplace(cindral::Services{messages, fileDialogs, documents, printer, temp, today});
    // The program starts on the plan, as a session started on the last plan does: the main
    // window's first activation opens it, and the new plan's windows are never made. Nobody sees
    // this run's windows, so the welcome page and the plan's saved windows are not made either.
    options.StartPlanFile = plan;
    options.Unseen = true;
    const auto shell = cindral::RunStartup(options);
    if (!shell) return 1;
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    if (shell->State().Plan().CurrentPlanFile.empty()) {
        std::fprintf(stderr, "cindral_publish_pdf: the plan \"%s\" could not be opened\n", qPrintable(plan));
        return 1;
    }
    auto* binder = shell->Main().findChild<cindral::BinderSession*>();
    if (binder == nullptr) return 1;
    if (out.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive)) {
        if (!binder->ExportTo(out)) {
            std::fprintf(stderr, "cindral_publish_pdf: no RTF was written\n");
            return 1;
        }
    } else if (!binder->PublishTo(out)) {
        std::fprintf(stderr, "cindral_publish_pdf: no PDF was written\n");
        return 1;
    }
#if !defined(__SANITIZE_ADDRESS__)
    // The PDF is written whole, checked and renamed into place, and its folder synced. Of the
    // run's end only the removal of its private folder (the profile, the topic files) matters:
    // the windows, the plan, Qt and the libraries are not taken down piece by piece, which takes
    // longer than anything else after the PDF; the system takes the memory, the files and their
    // locks back whole. The sanitizer build ends as usual, so that its leak check still sees
    // every object freed.
    std::error_code ignored;
    std::filesystem::remove_all(temp.Model().Path(), ignored);
    std::fflush(nullptr);
    std::_Exit(0);
#endif
    return 0;
}
