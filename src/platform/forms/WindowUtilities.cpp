/*
 * Helpers shared by windows: screen twips per pixel and scaling against a 15-twip design pixel,
 * the display's colour count, the caption font, and the plan's period text. It also sets up
 * printing: choosing a PDF target and applying the orientation option. The printing helpers work
 * through the print, file dialog and message services and use the plan folder, current plan file
 * and printer options held in AppState.
 */
#include "platform/forms/WindowUtilities.h"

#include "model/FileNames.h"
#include "model/FileReplacement.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrintService.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <filesystem>

namespace cindral {

TwipsPerPixel ScreenTwipsPerPixel(const QScreen* screen) {
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    TwipsPerPixel tpp;
    // With no screen at all, or a non-positive DPI on an axis, that axis keeps the default of
    // TwipsPerPixel.
    if (screen == nullptr) return tpp;
    const double dpiX = screen->logicalDotsPerInchX();
    const double dpiY = screen->logicalDotsPerInchY();
    if (dpiX > 0) tpp.X = 1440.0 / dpiX;
    if (dpiY > 0) tpp.Y = 1440.0 / dpiY;
    return tpp;
}

double VerticalScale(double k, const TwipsPerPixel& tpp) {
    // Scales a design size to the screen: at 15 twips a pixel k is unchanged; at 12 twips a pixel
    // (120 DPI) it becomes 1.25 × k.
    return k * 15.0 / tpp.Y;
}
double HorizontalScale(double k, const TwipsPerPixel& tpp) {
    return k * 15.0 / tpp.X;
}
double VerticalScale(double k) {
    return VerticalScale(k, ScreenTwipsPerPixel());
}
double HorizontalScale(double k) {
    return HorizontalScale(k, ScreenTwipsPerPixel());
}

long DisplayColorsFor(int planes, int bitsPerPixel) {
    // Four planes count as 65536 colours, and any plane count other than 1 as 1. With one plane,
    // only depths 4, 8, 16 and above 16 have counts; a depth such as 1 or 12 gives 0.
    if (planes == 4) return 65536;
    if (planes != 1) return 1;
    if (bitsPerPixel == 4) return 16;
    if (bitsPerPixel == 8) return 256;
    if (bitsPerPixel == 16) return 65536;
    if (bitsPerPixel > 16) return 16700000;
    return 0;
}

long CountDisplayColors(const QScreen* screen) {
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return 0;
    return DisplayColorsFor(1, screen->depth());
}

QString GetCaptionFontName() {
    const QString family = QFontDatabase::systemFont(QFontDatabase::TitleFont).family();
    return family.isEmpty() ? QGuiApplication::font().family() : family;
}

QString FormatDateRange(int period, int startMonth, int startYear, bool yearViewsDisabled) {
    // Month names come from a fixed English locale, not from the system's.
    static const QLocale kPlanLanguage(QLocale::English, QLocale::UnitedStates);
    const QDate d(startYear, startMonth, 1);
    auto monthName = [](const QDate& date) { return kPlanLanguage.monthName(date.month(), QLocale::LongFormat); };
    auto year = [](const QDate& date) { return QString::number(date.year()); };
    if (yearViewsDisabled) {
        return QStringLiteral("For year beginning ") + monthName(d) + u' ' + year(d);
    }
    if (period >= 4) {
        // From period 4 on, the text names the year ends 360, 720 and 1080 days after the start;
        // for start month 3 these fall in month 2 of each of the next three years.
        const QDate end = d.addDays(360);
        return QStringLiteral("For years ending ") + monthName(end) + QStringLiteral(" - ") + year(end) +
               QStringLiteral(", ") + year(d.addDays(720)) + QStringLiteral(", ") + year(d.addDays(1080));
    }
    // For periods 1 to 3: period 2 with start month 7 of year Y counts 360 days from the first of
    // month 7 of Y + 1, landing in month 6 of Y + 2.
    const QDate e = QDate(startYear + period - 1, startMonth, 1).addDays(360);
    return QStringLiteral("For year ending ") + monthName(e) + u' ' + year(e);
}

QString FormatDateRange(const AppState& state, const MainFrame& main, int period) {
    const PlanRecord& plan = state.Plan().Plan;
    return FormatDateRange(period, plan.StartMonth, plan.StartYear, !main.YearButtonsEnabled());
}

long PrinterLeftOffsetTwips(const PrintService& printer) {
    return static_cast<long>(std::lround(printer.PhysicalOffsetsTwips().left()));
}

void RememberCurrentPrinter(AppState& state, const PrintService& printer) {
    // With no printer installed or no device name, the stored printer options stay as they were.
    if (printer.InstalledPrinters().isEmpty()) return;
    const PrinterDescription current = printer.CurrentPrinter();
    if (current.DeviceName.isEmpty()) return;
    state.Opts.PrinterName = current.DeviceName;
    state.Opts.PrinterPort = current.Port;
}

QString PlanOutputPath(const QString& currentPlanFile, const QString& planFolder, const QString& extension) {
    QString path = currentPlanFile;
    if (path.isEmpty()) path = QDir(planFolder).filePath(QStringLiteral("Plan.bp1"));
    // The last four characters are taken as the extension, so Plan.bp1 becomes Plan.pdf; a path of
    // four characters or fewer is kept whole.
    if (path.size() > 4) path = path.left(path.size() - 4) + extension;
    return path;
}

std::optional<FileIdentity> OpenPlanIdentity(const AppState& state) {
    return FileIdentity::Of(state.Plan().CurrentPlanFile);
}

QString OutputRefusal(const AppState& state, const QString& path) {
    try {
        CheckReplaceable(QFile::encodeName(path).toStdString(), OpenPlanIdentity(state));
    } catch (const RefusedTarget& refusal) {
        // Only RefusedTarget is caught and its message returned; an empty result means the path
        // may be written.
        return QString::fromUtf8(refusal.what());
    }
    return {};
}

bool ChoosePrintFile(const AppState& state, FileDialogService& dialogs, PrintService& printer, MessageService& messages,
                     const QString& title) {
    // When the printer does not print to a file, no dialog is needed and the call counts as
    // chosen.
    if (!printer.PrintsToFile()) return true;
    FileDialogRequest request;
    request.Mode = FileDialogMode::Save;
    request.Title = PrinterDescription::PdfFile().DeviceName;
    QString proposed = PlanOutputPath(QString::fromStdString(state.Plan().CurrentPlanFile), state.Env.PlanFolder,
                                      QStringLiteral(".pdf"));
    if (QString part = title.trimmed(); !part.isEmpty()) {
        // Characters a file name cannot hold become blanks.
        for (QChar& c : part) {
            if (QStringLiteral("/\\:*?\"<>|").contains(c)) c = u' ';
        }
        // The title goes before the extension: Plan.pdf with the title Cash Plan proposes Plan -
        // Cash Plan.pdf.
        proposed.insert(proposed.size() - 4, QStringLiteral(" - ") + part.simplified());
    }
    request.InitialFolder = QFileInfo(proposed).absolutePath();
    request.FileName = proposed;
    request.DefaultExtension = QStringLiteral("pdf");
    request.Filters = {{QStringLiteral("PDF Files (*.pdf)"), {QStringLiteral("*.pdf")}}};
    request.OverwritePrompt = true;
    request.PathMustExist = true;
    request.NoReadOnlyReturn = true;
    const FileDialogResult chosen = dialogs.Run(request);
    if (!chosen.Accepted) return false;
    if (const QString refusal = OutputRefusal(state, chosen.Path); !refusal.isEmpty()) {
        messages.Show(QStringLiteral("Nothing was printed. %1").arg(refusal), MessageIcon::Warning);
        return false;
    }
    printer.SetOutputFile(chosen.Path);
    return true;
}

void ApplyPrinterOrientation(const AppState& state, int bestFitOrientation, PrintService& printer) {
    // Option 0 follows the best fit (2 means landscape), 2 and 3 force portrait and landscape, and
    // any other value leaves the printer's orientation alone.
    switch (state.Opts.PrintOrientation) {
        case 0:
            printer.SetOrientation(bestFitOrientation == 2 ? PageOrientation::Landscape : PageOrientation::Portrait);
            break;
        case 2:
            printer.SetOrientation(PageOrientation::Portrait);
            break;
        case 3:
            printer.SetOrientation(PageOrientation::Landscape);
            break;
        default:
            break;
    }
}

void TileBitmap(const QPixmap& source, int vstep, int hstep, QPainter& target, int height, int width) {
    // Non-positive steps would never advance the loops, so nothing is drawn.
    if (source.isNull() || vstep <= 0 || hstep <= 0) return;
    // The bounds are inclusive, so copies start at every step up to and including height and
    // width, and the last copies can reach past the area.
    for (int y = 0; y <= height; y += vstep) {
        for (int x = 0; x <= width; x += hstep) target.drawPixmap(x, y, source);
    }
}

}  // namespace cindral
