/*
 * Moves the user's options and chosen printer between the settings store's options section and the
 * application state. LoadOptions fills state.Opts at start-up, and SelectStoredPrinter then makes
 * the stored printer current. SaveOptions writes everything back as text. A printer written as
 * "None" by SaveOptions makes SelectStoredPrinter leave the print service's own choice in place.
 */
#include "shell/Options.h"

#include "platform/forms/WindowUtilities.h"
#include "platform/services/PrintService.h"
#include "shell/SettingsStore.h"

#include <QPrinterInfo>

namespace cindral {

namespace {

const QString kNone = QStringLiteral("None");

// A missing key reads as its default; a stored text that does not convert leaves the value.
void ReadBoolean(QSettings& s, const char* key, bool fallback, bool& value) {
    // The fallback is handed to QSettings as stored text, so a missing key is parsed exactly like
    // a stored one.
    ParseStoredBoolean(s.value(QLatin1String(key), StoredBoolean(fallback)).toString(), value);
}

void ReadInteger(QSettings& s, const char* key, int fallback, int& value) {
    // Same scheme as ReadBoolean: the default travels as its decimal text, and a text that does
    // not parse leaves the value alone.
    ParseStoredInteger(s.value(QLatin1String(key), QString::number(fallback)).toString(), value);
}

QString ReadText(QSettings& s, const char* key, const QString& fallback) {
    return s.value(QLatin1String(key), fallback).toString();
}

}  // namespace

void LoadOptions(const SettingsStore& store, AppState& state) {
    state.Session.GuideTabSelected = true;
    Options& o = state.Opts;
    // Before anything is read every option is False, 0 or empty.
    o = Options{false, 0, false, false, 0, {}, {}, {}, false, false, 0, {}, false};
    const auto settings = store.Open();
    settings->beginGroup(SettingsStore::kOptionsSection);
    ReadBoolean(*settings, "Color", false, o.PrintColor);
    ReadInteger(*settings, "Orient", 0, o.PrintOrientation);
    ReadBoolean(*settings, "Banner", false, o.ShowBanner);
    ReadBoolean(*settings, "TipsAtStartup", true, o.TipsAtStartup);
    ReadInteger(*settings, "TipNumber", 1, o.TipNumber);
    o.PlanFontName = ReadText(*settings, "PlanFontName", QStringLiteral("Times New Roman"));
    ReadBoolean(*settings, "PlanChartsInColor", false, o.PlanChartsInColor);
    ReadBoolean(*settings, "DoubleSpace", false, o.DoubleSpace);
    ReadInteger(*settings, "FontSizing", 0, o.FontSizing);
    o.BackupPath = ReadText(*settings, "BackupPath", QString());
    ReadBoolean(*settings, "NoWebWarning", false, o.NoWebWarning);
    settings->endGroup();

    // These two overwrite what was just read: whatever was stored, the banner is shown and the
    // start-up tips are not.
    o.ShowBanner = true;
    o.TipsAtStartup = false;
}

void SelectStoredPrinter(const SettingsStore& store, AppState& state, PrintService& printer) {
    const auto settings = store.Open();
    settings->beginGroup(SettingsStore::kOptionsSection);
    const QString name = ReadText(*settings, "PrinterName", kNone);
    const QString port = ReadText(*settings, "PrinterPort", kNone);
    settings->endGroup();
    // Nothing stored: the printers are not asked for at start-up, and the system's default
    // printer is the one stored at exit unless a print dialog chooses another.
    if (name == kNone || name.isEmpty()) return;
    // Every installed printer is compared; the last with this name and port is chosen.
    const QList<PrinterDescription> printers = printer.InstalledPrinters();
    // The list is walked from its end, so the first match found is the last in the service's
    // order. With no match SelectPrinter is not called, and the current printer stays.
    for (auto it = printers.crbegin(); it != printers.crend(); ++it) {
        if (it->DeviceName == name && it->Port == port) {
            printer.SelectPrinter(name, port);
            break;
        }
    }
    RememberCurrentPrinter(state, printer);
}

void SaveOptions(const SettingsStore& store, const AppState& state) {
    const Options& o = state.Opts;
    const QString printer = o.PrinterName.isEmpty() ? QPrinterInfo::defaultPrinterName() : o.PrinterName;
    const auto settings = store.Open();
    settings->beginGroup(SettingsStore::kOptionsSection);
    settings->setValue(QStringLiteral("Color"), StoredBoolean(o.PrintColor));
    settings->setValue(QStringLiteral("Orient"), QString::number(o.PrintOrientation));
    settings->setValue(QStringLiteral("Banner"), StoredBoolean(o.ShowBanner));
    settings->setValue(QStringLiteral("TipsAtStartup"), StoredBoolean(o.TipsAtStartup));
    settings->setValue(QStringLiteral("TipNumber"), QString::number(o.TipNumber));
    settings->setValue(QStringLiteral("PrinterName"), printer.isEmpty() ? kNone : printer);
    settings->setValue(QStringLiteral("PrinterPort"), o.PrinterPort.isEmpty() ? kNone : o.PrinterPort);
    settings->setValue(QStringLiteral("PlanFontName"), o.PlanFontName);
    settings->setValue(QStringLiteral("PlanChartsInColor"), StoredBoolean(o.PlanChartsInColor));
    settings->setValue(QStringLiteral("DoubleSpace"), StoredBoolean(o.DoubleSpace));
    settings->setValue(QStringLiteral("FontSizing"), QString::number(o.FontSizing));
    settings->setValue(QStringLiteral("AppPath"), state.Env.ProgramFolder);
    settings->setValue(QStringLiteral("BackupPath"), o.BackupPath);
    settings->setValue(QStringLiteral("NoWebWarning"), StoredBoolean(o.NoWebWarning));
    settings->endGroup();
    // Flushes at once, because SaveOptions also runs while the main window unloads.
    settings->sync();
}

}  // namespace cindral
