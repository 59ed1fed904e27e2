/*
 * Turns filter lists written as "description|patterns|…" into Qt name filters, runs a Qt file
 * dialog for a request, and completes and checks the chosen path. Run passes the request's filters
 * through QtFilterString and selects the requested one by its 1-based index. It then loops: each
 * accepted choice is completed by CompleteChosenPath and checked by CheckChosenPath. A failed
 * check shows a warning and reopens the dialog; closing the dialog gives the Cancelled result.
 */
#include "platform/services/FileDialogService.h"

#include "platform/services/ProductName.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace cindral {

// Parts are read in pairs, description then patterns, so a last unpaired part is dropped:
// "Text|*.txt; *.log|All" gives one filter with "*.txt" and "*.log". Empty text gives no filters.
QList<FileFilter> FileFilter::ParseList(const QString& pipeSeparated) {
    QList<FileFilter> filters;
    const QStringList parts = pipeSeparated.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter filter;
        filter.Description = parts[i];
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            filter.Patterns.append(pattern.trimmed());
        }
        filters.append(filter);
    }
    return filters;
}

QString QtFilterString(const QList<FileFilter>& filters) {
    QStringList entries;
    for (const FileFilter& filter : filters) {
        QStringList patterns;
        for (const QString& pattern : filter.Patterns) {
            // "*.*" is written as "*".
            patterns.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        const QString joined = patterns.join(QLatin1Char(' '));
        // Qt reads the patterns from the parenthesis at the end of an entry, so the shown
        // description keeps its own words and the real patterns follow it.
        QString description = filter.Description;
        // "Text files (*.txt)" loses its own parenthesis and becomes "Text files (*.txt)" with the
        // real patterns. Because open must be above 0, a description that starts with "(" is kept
        // whole.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open > 0 && description.endsWith(QLatin1Char(')'))) description = description.left(open).trimmed();
        entries.append(description + QStringLiteral(" (") + joined + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

// A blank path gives the default result, not accepted. Otherwise, with default extension "rtf":
// "report" and "report." both become "report.rtf", while "report.txt" is kept and marked
// ExtensionDiffers.
FileDialogResult CompleteChosenPath(const QString& chosenPath, const QString& defaultExtension, int filterIndex) {
    FileDialogResult result;
    if (chosenPath.trimmed().isEmpty()) return result;
    result.Accepted = true;
    result.FilterIndex = filterIndex;
    result.Path = chosenPath;
    const QString name = QFileInfo(chosenPath).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot must have something after it to count. A leading dot does count, so ".notes" keeps its
    // name and gets no default extension.
    const bool hasExtension = dot >= 0 && dot + 1 < name.size();
    if (!hasExtension) {
        if (!defaultExtension.isEmpty()) {
            if (!result.Path.endsWith(QLatin1Char('.'))) result.Path += QLatin1Char('.');
            result.Path += defaultExtension;
        }
        return result;
    }
    const QString extension = name.mid(dot + 1);
    result.ExtensionDiffers =
        !defaultExtension.isEmpty() && extension.compare(defaultExtension, Qt::CaseInsensitive) != 0;
    return result;
}

namespace {

void Refuse(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The checks the request asks for that a chosen path fails, as a message; empty when it passes.
QString CheckChosenPath(const FileDialogRequest& request, const QString& path) {
    const QFileInfo info(path);
    // The checks run folder, then file, then write protection, and only the first failure is
    // reported.
    if (request.PathMustExist && !info.absoluteDir().exists()) {
        return QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(info.absolutePath()));
    }
    if (request.FileMustExist && !info.exists()) {
        return QStringLiteral("The file %1 does not exist.").arg(info.fileName());
    }
    if (request.NoReadOnlyReturn && info.exists() && !info.isWritable()) {
        return QStringLiteral("The file %1 is write-protected.").arg(info.fileName());
    }
    return {};
}

}  // namespace

FileDialogResult QtFileDialogService::Run(const FileDialogRequest& request) {
    // Without a parent set, the dialog sits over whichever window is active, possibly none.
    QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
    QFileDialog dialog(parent, request.Title);
    dialog.setAcceptMode(request.Mode == FileDialogMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.Mode == FileDialogMode::Open && request.FileMustExist ? QFileDialog::ExistingFile
                                                                                     : QFileDialog::AnyFile);
    if (request.Mode == FileDialogMode::Save && !request.OverwritePrompt) {
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    }
    if (!request.InitialFolder.isEmpty()) dialog.setDirectory(request.InitialFolder);
    const QString filterString = QtFilterString(request.Filters);
    QStringList filterEntries;
    if (!filterString.isEmpty()) {
        filterEntries = filterString.split(QStringLiteral(";;"));
        dialog.setNameFilters(filterEntries);
        // The requested index is clamped to the entries: 0 or less selects the first, and 5 with
        // three entries selects the third (index 2).
        const qsizetype index = qBound(qsizetype{1}, qsizetype{request.FilterIndex}, filterEntries.size()) - 1;
        dialog.selectNameFilter(filterEntries[index]);
    }
    if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
    // Qt adds the default extension to a name without one before it asks about overwriting.
    if (!request.DefaultExtension.isEmpty()) dialog.setDefaultSuffix(request.DefaultExtension);
    // The dialog is shown again after each refused or blank choice, until a path passes the checks
    // or the user cancels.
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty()) continue;
        // A selected filter not among the entries gives indexOf -1, so the result's index is 0.
        const int filterIndex = static_cast<int>(filterEntries.indexOf(dialog.selectedNameFilter())) + 1;
        FileDialogResult result = CompleteChosenPath(chosen.front(), request.DefaultExtension, filterIndex);
        if (!result.Accepted) continue;
        const QString problem = CheckChosenPath(request, result.Path);
        if (problem.isEmpty()) return result;
        Refuse(&dialog, request.Title.isEmpty() ? ProductName() : request.Title, problem);
    }
    return FileDialogResult::Cancelled();
}

}  // namespace cindral
