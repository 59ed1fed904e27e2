// "Print to File (PDF)" on a machine without a printer: the system's print service offers it,
// the print options dialog asks for the file's name, and a report of several views goes into
// that one file.
#include "statements/gui/PrintingFixture.h"

#include "charts/ChartPrintingDialog.h"
#include "statements/PrintOptionsDialog.h"
#include "statements/ReportPrintingDialog.h"
#include "support/FileSizeLimit.h"
#include "support/PdfText.h"

#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

namespace cindral::testing {
namespace {

class PrintToFile : public PrintingFixture {
protected:
    // The program's services with the system's print service in place of the fake.
    WindowContext SystemPrinting() {
        svc.emplace(Services{fakes.Messages, fakes.FileDialogs, fakes.Documents, system, fakes.Temp, fakes.Today});
        return WindowContext{State(), Main(), *svc};
    }
    // Chooses the entry in the dialog's printer list, the range, and presses Print.
    static DialogRunner ChooseAndPrint(const QString& printer, int range) {
        return [printer, range](QDialog& dialog) {
            auto& options = static_cast<PrintOptionsDialog&>(dialog);
            options.PrinterList()->setCurrentIndex(options.PrinterList()->findText(printer));
            options.RangeOption(range)->setChecked(true);
            options.PrintButton()->click();
            return dialog.result();
        };
    }

    // Prints the active chart or report window with the options.
    void PrintOut(const WindowContext& context, const PrintJobOptions& options, bool chart) {
        if (chart) {
            RunChartPrinting(context, options);
        } else {
            RunReportPrinting(context, options);
        }
        Settle();
    }

    QtPrintService system;
    std::optional<Services> svc;
    QTemporaryDir out;
};

TEST_F(PrintToFile, TheSystemServiceOffersItAndKeepsTheOldFileWhenAJobFails) {
    const QList<PrinterDescription> printers = system.InstalledPrinters();
    ASSERT_FALSE(printers.isEmpty());
    EXPECT_EQ(printers.back(), PrinterDescription::PdfFile());
    EXPECT_EQ(printers.back().ListText(), "Print to File (PDF)");
    ASSERT_TRUE(system.SelectPrinter("Print to File (PDF)"));
    EXPECT_TRUE(system.PrintsToFile());

    // No name yet: the job cannot start.
    QPainter painter;
    EXPECT_FALSE(system.BeginDocument(painter));
    EXPECT_EQ(system.Failure(), "No file was named to print into.");
    // A job dropped half-way leaves the earlier file and no passing file.
    const QString path = out.filePath(QStringLiteral("kept.pdf"));
    system.SetOutputFile(path);
    ASSERT_TRUE(system.BeginDocument(painter));
    painter.drawText(QPointF(200, 400), QStringLiteral("First job"));
    ASSERT_TRUE(system.EndDocument(painter));
    ASSERT_TRUE(system.BeginDocument(painter));
    painter.drawText(QPointF(200, 400), QStringLiteral("Second job"));
    system.AbortDocument(painter);
    EXPECT_TRUE(PdfToText(path).contains(QStringLiteral("First job")));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.pdf")});

    // A job that ends well takes the place of the earlier file with its mode.
    const auto groupRead = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, groupRead));
    ASSERT_TRUE(system.BeginDocument(painter));
    painter.drawText(QPointF(200, 400), QStringLiteral("Third job"));
    ASSERT_TRUE(system.EndDocument(painter));
    EXPECT_TRUE(PdfToText(path).contains(QStringLiteral("Third job")));
    const auto ownerGroupOther = QFileDevice::Permissions::fromInt(0x7077);  // not the reading user's own bits
    EXPECT_EQ(QFile::permissions(path) & ownerGroupOther, groupRead);
    // A read-only file is not begun, and stays as it was.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(system.BeginDocument(painter));
    EXPECT_TRUE(system.Failure().contains(QStringLiteral("read-only"), Qt::CaseInsensitive))
        << system.Failure().toStdString();
    EXPECT_TRUE(PdfToText(path).contains(QStringLiteral("Third job")));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.pdf")});
}

TEST_F(PrintToFile, AllFourViewsOfAReportGoIntoTheFileNamedBesideThePlan) {
    Plan().CompanyName = "Ridgeview Hardware";
    State().Plan().CurrentPlanFile = out.filePath(QStringLiteral("Ridgeview.bp1")).toStdString();
    ASSERT_NE(Open("Report_Cash"), nullptr);
    const WindowContext context = SystemPrinting();
    const QString chosen = out.filePath(QStringLiteral("cash plan.pdf"));

    // Cancelling the file's name keeps the dialog open; the second Print asks again.
    fakes.FileDialogs.ScriptCancel();
    RunPrintOptions(context, QStringLiteral("Print - Cash Plan"), [](QDialog& dialog) {
        auto& options = static_cast<PrintOptionsDialog&>(dialog);
        options.PrinterList()->setCurrentIndex(options.PrinterList()->findText("Print to File (PDF)"));
        options.PrintButton()->click();
        EXPECT_TRUE(dialog.result() != QDialog::Accepted);
        return dialog.result();
    });
    ASSERT_EQ(fakes.FileDialogs.Count(), 1);
    // The name names the plan and the report: the plan's own "Ridgeview.pdf" is what Publish
    // writes.
    EXPECT_EQ(fakes.FileDialogs.Last().FileName, out.filePath(QStringLiteral("Ridgeview - Cash Plan.pdf")));
    EXPECT_EQ(fakes.FileDialogs.Last().DefaultExtension, "pdf");

    fakes.FileDialogs.ScriptPath(chosen);
    const std::optional<PrintJobOptions> options =
        RunPrintOptions(context, QStringLiteral("Print - Cash Plan"), ChooseAndPrint("Print to File (PDF)", 2));
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(State().Opts.PrinterName, "Print to File (PDF)");
    RunReportPrinting(context, *options);
    Settle();

    EXPECT_EQ(fakes.Messages.Count(), 0);
    const QStringList printed = PdfPages(chosen);
    ASSERT_EQ(printed.size(), 4) << PdfToText(chosen).toStdString();
    const char* periods[] = {"For year ending October 2027", "For year ending October 2028",
                             "For year ending October 2029", "For years ending October - 2027, 2028, 2029"};
    for (int view = 0; view < 4; ++view) {
        EXPECT_TRUE(printed[view].contains("Ridgeview Hardware")) << view;
        EXPECT_TRUE(printed[view].contains("Cash Plan")) << view;
        EXPECT_TRUE(printed[view].contains(QLatin1String(periods[view]))) << printed[view].toStdString();
    }
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cash plan.pdf")});
}

TEST_F(PrintToFile, TheFourViewsOfAChartGoIntoOneFileToo) {
    Plan().CompanyName = "Ridgeview Hardware";
    State().Plan().CurrentPlanFile = out.filePath(QStringLiteral("Ridgeview.bp1")).toStdString();
    Main().Menus().Item(QStringLiteral("Chart_ProfitLoss"))->trigger();
    Settle();
    const WindowContext context = SystemPrinting();
    const QString chosen = out.filePath(QStringLiteral("profit.pdf"));
    fakes.FileDialogs.ScriptPath(chosen);
    const std::optional<PrintJobOptions> options =
        RunPrintOptions(context, QStringLiteral("Print - Profit & Loss"), ChooseAndPrint("Print to File (PDF)", 2));
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(fakes.FileDialogs.Last().FileName, out.filePath(QStringLiteral("Ridgeview - Profit & Loss.pdf")));
    RunChartPrinting(context, *options);
    Settle();
    EXPECT_EQ(fakes.Messages.Count(), 0);
    const QStringList printed = PdfPages(chosen);
    ASSERT_EQ(printed.size(), 4) << PdfToText(chosen).toStdString();
    for (const QString& page : printed) EXPECT_TRUE(page.contains("Ridgeview Hardware")) << page.toStdString();
}

TEST_F(PrintToFile, AReportOrChartInAFileIsOnThePlansPaperAndTitledWithWhatItHolds) {
    const struct {
        const char* country;
        const char* item;  // the menu item that shows it
        const char* dialogTitle;
        bool chart;
        const char* paper;  // as pdfinfo names it
        const char* title;
    } cases[] = {
        {"", "Report_Income", "Print - Profit and Loss", false, "letter",
         "Profit & Loss Statement - Ridgeview Hardware"},
        {"UK", "Report_Income", "Print - Profit and Loss", false, "A4", "Profit & Loss Statement - Ridgeview Hardware"},
        {"", "Chart_ProfitLoss", "Print - Profit & Loss", true, "letter", "Profit & Loss - Ridgeview Hardware"},
        {"UK", "Chart_ProfitLoss", "Print - Profit & Loss", true, "A4", "Profit & Loss - Ridgeview Hardware"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.country);
        State().Engine.SetCountryCode(c.country);
        Plan().CompanyName = "Ridgeview Hardware";
        State().Plan().CurrentPlanFile = out.filePath(QStringLiteral("Ridgeview.bp1")).toStdString();
        Main().Menus().Item(QLatin1String(c.item))->trigger();
        Settle();
        const WindowContext context = SystemPrinting();
        const QString chosen = out.filePath(QStringLiteral("printout.pdf"));
        fakes.FileDialogs.ScriptPath(chosen);
        const std::optional<PrintJobOptions> options =
            RunPrintOptions(context, QLatin1String(c.dialogTitle), ChooseAndPrint("Print to File (PDF)", 0));
        ASSERT_TRUE(options.has_value());
        if (c.chart) {
            RunChartPrinting(context, *options);
        } else {
            RunReportPrinting(context, *options);
        }
        Settle();
        EXPECT_EQ(fakes.Messages.Count(), 0);
        const ReaderRun info = RunExternalReader("pdfinfo", {chosen.toStdString()});
        ASSERT_TRUE(info.Succeeded()) << info.Errors;
        const QString facts = QString::fromStdString(info.Output);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Page size:.*\\(%1\\)").arg(QLatin1String(c.paper)),
                                       QRegularExpression::MultilineOption)
                        .match(facts)
                        .hasMatch())
            << facts.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Title:\\s+%1$").arg(QRegularExpression::escape(c.title)),
                                       QRegularExpression::MultilineOption)
                        .match(facts)
                        .hasMatch())
            << facts.toStdString();
    }
}

// The folder of the chosen file is gone when the printout starts: the message gives the job's
// own reason after the command's.
TEST_F(PrintToFile, AJobThatCannotWriteItsFileSaysWhy) {
    Plan().CompanyName = "Ridgeview Hardware";
    State().Plan().CurrentPlanFile = out.filePath(QStringLiteral("Ridgeview.bp1")).toStdString();
    const struct {
        const char* item;
        const char* title;
        QString message;
        bool chart;
    } cases[] = {
        {"Report_Cash", "Print - Cash Plan", QStringLiteral("The report could not be printed."), false},
        {"Chart_ProfitLoss", "Print - Profit & Loss", QStringLiteral("The chart could not be printed."), true},
    };
    for (const auto& c : cases) {
        Main().Menus().Item(QLatin1String(c.item))->trigger();
        Settle();
        const WindowContext context = SystemPrinting();
        const QString folder = out.filePath(QStringLiteral("gone"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString chosen = QDir(folder).filePath(QStringLiteral("printout.pdf"));
        fakes.FileDialogs.ScriptPath(chosen);
        const std::optional<PrintJobOptions> options =
            RunPrintOptions(context, QLatin1String(c.title), ChooseAndPrint("Print to File (PDF)", 0));
        ASSERT_TRUE(options.has_value()) << c.item;
        ASSERT_TRUE(QDir(folder).removeRecursively());
        fakes.Messages.Clear();
        PrintOut(context, *options, c.chart);
        ASSERT_EQ(fakes.Messages.Count(), 1) << c.item;
        const QString text = fakes.Messages.Last().Text;
        EXPECT_TRUE(text.startsWith(c.message + QStringLiteral(" The file \"%1\" could not be written: ").arg(chosen)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("No such file or directory"))) << text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder)) << c.item;

        // With the folder back the same printout is whole.
        ASSERT_TRUE(QDir().mkpath(folder));
        fakes.Messages.Clear();
        PrintOut(context, *options, c.chart);
        EXPECT_EQ(fakes.Messages.Count(), 0) << c.item;
        EXPECT_EQ(PdfPages(chosen).size(), 1) << c.item;
    }
}

// A disk that fills up as the printout is written (here the file size limit, whose signal is
// ignored so that the write reports EFBIG; a limit of nothing is a disk already full): the PDF
// writer gives up without saying so, and the file it leaves is cut short. The printout is
// refused with the file's name and the system's reason, an earlier file stays as it was and
// nothing is left beside it.
TEST_F(PrintToFile, APrintoutTheDiskCannotTakeWholeIsRefused) {
    Plan().CompanyName = "Ridgeview Hardware";
    State().Plan().CurrentPlanFile = out.filePath(QStringLiteral("Ridgeview.bp1")).toStdString();
    const QByteArray earlier = QByteArrayLiteral("%PDF-1.4 an earlier printout");
    const QString report = QStringLiteral("The report could not be printed.");
    const QString chart = QStringLiteral("The chart could not be printed.");
    const struct {
        const char* item;
        const char* title;
        QString message;  // the command's own text, before the file's reason
        bool existing;    // onto an earlier file of the name, else into a new name
        rlim_t limit;     // the bytes the file may take
    } cases[] = {
        {"Report_Income", "Print - Profit and Loss", report, false, 8 * 1024},
        {"Report_Income", "Print - Profit and Loss", report, true, 8 * 1024},
        {"Report_Income", "Print - Profit and Loss", report, true, 0},
        {"Chart_ProfitLoss", "Print - Profit & Loss", chart, false, 8 * 1024},
        {"Chart_ProfitLoss", "Print - Profit & Loss", chart, true, 8 * 1024},
        {"Chart_ProfitLoss", "Print - Profit & Loss", chart, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.existing ? " onto a file, limit " : " into a new name, limit ") +
                     std::to_string(c.limit));
        Main().Menus().Item(QLatin1String(c.item))->trigger();
        Settle();
        const WindowContext context = SystemPrinting();
        const QString folder = out.filePath(QStringLiteral("printouts"));
        ASSERT_TRUE(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        const QString chosen = QDir(folder).filePath(QStringLiteral("printout.pdf"));
        if (c.existing) {
            QFile file(chosen);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        }
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        fakes.FileDialogs.ScriptPath(chosen);
        const std::optional<PrintJobOptions> options =
            RunPrintOptions(context, QLatin1String(c.title), ChooseAndPrint("Print to File (PDF)", 2));
        ASSERT_TRUE(options.has_value());
        fakes.Messages.Clear();
        {
            const FileSizeLimit limit(c.limit);
            PrintOut(context, *options, c.message == chart);
        }
        EXPECT_EQ(fakes.Messages.Count(), 1);
        const QString text = fakes.Messages.Count() > 0 ? fakes.Messages.Last().Text : QString();
        EXPECT_EQ(text, c.message + QStringLiteral(" The file \"%1\" could not be written: File too large.")
                                        .arg(QDir::toNativeSeparators(chosen)));
        for (const char* blamed : {"printer", "device"}) {
            EXPECT_FALSE(text.contains(QLatin1String(blamed), Qt::CaseInsensitive)) << text.toStdString();
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        if (c.existing) {
            QFile file(chosen);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), earlier);
        }

        // With room again the same printout is whole: the refused job left nothing behind.
        fakes.Messages.Clear();
        PrintOut(context, *options, c.message == chart);
        EXPECT_EQ(fakes.Messages.Count(), 0)
            << (fakes.Messages.Count() > 0 ? fakes.Messages.Last().Text.toStdString() : "");
        const QStringList printed = PdfPages(chosen);
        ASSERT_EQ(printed.size(), 4) << PdfToText(chosen).toStdString();
        for (const QString& page : printed) EXPECT_TRUE(page.contains("Ridgeview Hardware")) << page.toStdString();
    }
}

}  // namespace
}  // namespace cindral::testing
