#pragma once

#include "model/FileReplacement.h"

#include <QLocale>
#include <QString>

class QPainter;
class QPixmap;
class QScreen;

namespace cindral {

struct AppState;
class MainFrame;
class PrintService;
class FileDialogService;
class MessageService;

// Twips per pixel of a display (1440 twips to the inch); 15 on a standard 96-dpi display.
struct TwipsPerPixel {
    double X = 15.0;
    double Y = 15.0;
};
TwipsPerPixel ScreenTwipsPerPixel(const QScreen* screen = nullptr);

// k pixels of a standard display (15 twips per pixel) in pixels of this display:
// k x 15 / twips per pixel. At 120 dpi (12 twips per pixel) VerticalScale(100) is 125.
double VerticalScale(double k, const TwipsPerPixel& tpp);
double HorizontalScale(double k, const TwipsPerPixel& tpp);
double VerticalScale(double k);
double HorizontalScale(double k);

// A design size in twips as pixels of a standard display (the sizes the windows are laid out in).
constexpr int DesignPixels(int twips) {
    return twips / 15;
}

// The number of colours a display of this many planes and bits per pixel shows: one plane of
// 4, 8, 16 and more bits gives 16, 256, 65,536 and 16,700,000 (other bit counts 0); four
// planes give 65,536; any other number of planes 1.
long DisplayColorsFor(int planes, int bitsPerPixel);
long CountDisplayColors(const QScreen* screen = nullptr);

// The face name of the system's title font (title panels of pages, reports and charts).
QString GetCaptionFontName();

// The period subtitle of reports and charts for a forecast starting in startMonth of
// startYear: period 1 to 3 "For year ending February 2026"; 4 (Summary)
// "For years ending February - 2026, 2027, 2028"; when the active window has no year views
// (yearViewsDisabled) or the beginning balance sheet is being exported,
// "For year beginning March 2025". Month names are the full English names whatever the
// desktop's language, so that a plan reads the same on every desktop.
QString FormatDateRange(int period, int startMonth, int startYear, bool yearViewsDisabled);
// The same for the open plan as the main window gives it: without year views while the main
// window's year buttons are disabled (the beginning balance sheet and the input data report
// are active).
QString FormatDateRange(const AppState& state, const MainFrame& main, int period);

// The printer's unprintable left margin in whole twips (report printing moves its left
// margin by it).
long PrinterLeftOffsetTwips(const PrintService& printer);

// Keeps the options' printer (PrinterName, PrinterPort, stored with the options) the print service's
// current printer; left as it is while the service lists no printer at all.
void RememberCurrentPrinter(AppState& state, const PrintService& printer);

// `CurrentPlanFile`, or "Plan.bp1" in the plan folder for a plan never saved, with its last four
// characters replaced by the extension (".rtf", ".pdf") when it is longer than four.
QString PlanOutputPath(const QString& currentPlanFile, const QString& planFolder, const QString& extension);

// The open plan's file, which no output replaces (every replacement of a file checks it:
// CheckReplaceable); nothing for a plan never saved.
std::optional<FileIdentity> OpenPlanIdentity(const AppState& state);

// The refusal (RefusedTarget's message) of a file the plan's pages or text may not be written
// into, for a window that asks before it starts any work; empty when there is none.
QString OutputRefusal(const AppState& state, const QString& path);

// When the current printer is the PDF file printer, asks for the file to print into (the
// plan's name with ".pdf" beside the plan proposed; for a part of the plan, `title`, the name
// "<plan> - <title>.pdf", so that the published plan's own file is not offered) and makes it
// the printer's output file; false when the user cancelled, or chose a file OutputRefusal
// refuses (a message then says why). Any other printer: true at once.
bool ChoosePrintFile(const AppState& state, FileDialogService& dialogs, PrintService& printer, MessageService& messages,
                     const QString& title = {});

// Sets the printer's orientation by the option PrintOrientation: best fit (0) takes the printed
// window's bestFitOrientation (1 portrait, 2 landscape), 2 portrait, 3 landscape; the printer's
// own setting (1) is left as it is.
void ApplyPrinterOrientation(const AppState& state, int bestFitOrientation, PrintService& printer);

// Covers an area of a painter with copies of a picture, in steps of vstep and hstep pixels
// (the question pages' background).
void TileBitmap(const QPixmap& source, int vstep, int hstep, QPainter& target, int height, int width);

}  // namespace cindral
