// The headless publishing tool against the program's Publish button: on a desktop without a
// printer both give the same file of the bakery cafe sample, on the paper of its country, in
// the plan font, size and spacing of the user's options.
#include "binder/BinderSession.h"
#include "shell/FileCommands.h"
#include "shell/Options.h"
#include "shell/SettingsStore.h"
#include "shell/ShellFixture.h"
#include "support/ExternalReader.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace cindral::testing {
namespace {

class PublishTool : public ShellFixture {
protected:
    // A copy of the sample in a folder of its own, under the same name each time.
    QString SampleCopy(const QString& folder) {
        const QString sample = QDir(shell->State().Env.SampleFolder).filePath(QStringLiteral("Bakery Cafe Sample.bp1"));
        QDir().mkpath(Folder(folder));
        const QString copy = QDir(Folder(folder)).filePath(QStringLiteral("Bakery Cafe.bp1"));
        EXPECT_TRUE(QFile::copy(sample, copy)) << sample.toStdString();
        return copy;
    }
    // The names of the fonts the PDF holds, as pdffonts lists them.
    static QStringList Fonts(const QString& pdf) {
        const ReaderRun run = RunExternalReader("pdffonts", {pdf.toStdString()});
        QStringList names;
        for (const QString& line : QString::fromStdString(run.Output).split(u'\n').mid(2)) {
            if (!line.isEmpty()) names << line.section(u' ', 0, 0);
        }
        names.sort();
        return names;
    }
    static QString PageSize(const QString& pdf) {
        const ReaderRun run = RunExternalReader("pdfinfo", {pdf.toStdString()});
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]+)")).match(QString::fromStdString(run.Output));
        return size.hasMatch() ? size.captured(1).trimmed() : QString();
    }
};

TEST_F(PublishTool, TheToolPublishesWhatThePublishButtonPublishes) {
    // No printer installed: the program's printer is "Print to File (PDF)".
    fakes.Printing.SetInstalledPrinters({PrinterDescription::PdfFile()});
    Start();
    const QString programPlan = SampleCopy(QStringLiteral("program"));
    const QString toolPlan = SampleCopy(QStringLiteral("tool"));
    ASSERT_TRUE(shell->File().OpenPlanFile(programPlan));
    Settle();
    // The user's options are not the first start's, and are saved in the user's settings file
    // (in this test's configuration folder), as the program saves them at exit.
    cindral::Options& user = shell->State().Opts;
    user.PlanFontName = QStringLiteral("Arial");
    user.DoubleSpace = true;
    user.FontSizing = 2;
    user.PlanChartsInColor = true;
    const QString settings = Folder(QStringLiteral("config/Brevant"));
    SaveOptions(SettingsStore(settings), shell->State());
    ASSERT_TRUE(QFile::rename(QDir(settings).filePath(QStringLiteral("Brevant.conf")),
                              QDir(settings).filePath(QStringLiteral("Brevant.ini"))));
    auto* session = Main().findChild<BinderSession*>();
    ASSERT_NE(session, nullptr);
    const QString programPdf = Folder(QStringLiteral("program/Bakery Cafe.pdf"));
    ASSERT_TRUE(session->PublishTo(programPdf));

    // The tool as the same user runs it, with the user's regional settings (month names and
    // figures follow them) and options.
    const QString toolPdf = Folder(QStringLiteral("tool/Bakery Cafe.pdf"));
    const ReaderRun tool = RunExternalReader(
        "env", {"XDG_CONFIG_HOME=" + Folder(QStringLiteral("config")).toStdString(), "QT_QPA_PLATFORM=offscreen",
                CINDRAL_PUBLISH_TOOL, toolPlan.toStdString(), toolPdf.toStdString()});
    ASSERT_TRUE(tool.Succeeded()) << tool.Errors;

    const QStringList programPages = PdfPages(programPdf);
    const QStringList toolPages = PdfPages(toolPdf);
    ASSERT_GT(programPages.size(), 20);
    EXPECT_EQ(toolPages.size(), programPages.size());
    for (qsizetype page = 0; page < std::min(toolPages.size(), programPages.size()); ++page) {
        EXPECT_EQ(toolPages[page], programPages[page]) << "page " << page + 1;
    }
    EXPECT_TRUE(PageSize(programPdf).contains(QLatin1String("letter"))) << PageSize(programPdf).toStdString();
    EXPECT_EQ(PageSize(toolPdf), PageSize(programPdf));
    EXPECT_EQ(Fonts(toolPdf), Fonts(programPdf));
    EXPECT_TRUE(Fonts(programPdf).contains(QStringLiteral("LiberationSans")))
        << Fonts(programPdf).join(u' ').toStdString();
}

}  // namespace
}  // namespace cindral::testing
