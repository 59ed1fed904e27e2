#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace cindral {

// One entry of a file dialog's type list: "Cindral Files (*.bp1)" with the pattern "*.bp1".
struct FileFilter {
    QString Description;
    QStringList Patterns;

    bool operator==(const FileFilter&) const = default;

    // Reads the "description|pattern|description|pattern" form, several patterns of one
    // entry separated by ";": "Cindral Files (*.bp1)|*.bp1|All Files (*.*)|*.*".
    static QList<FileFilter> ParseList(const QString& pipeSeparated);
};

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode Mode = FileDialogMode::Open;
    QString Title;
    QString InitialFolder;
    // The file name proposed (with or without a folder); empty for none.
    QString FileName;
    // Without the dot ("bp1"); added to a chosen name that has no extension.
    QString DefaultExtension;
    QList<FileFilter> Filters;
    // 1-based, as the dialog's type list counts.
    int FilterIndex = 1;
    // Save: ask before replacing an existing file.
    bool OverwritePrompt = false;
    // The chosen file's folder must exist.
    bool PathMustExist = false;
    // Open: the chosen file must exist.
    bool FileMustExist = false;
    // The chosen file must not be write-protected.
    bool NoReadOnlyReturn = false;
};

struct FileDialogResult {
    // False when the user cancelled; the other fields are then empty.
    bool Accepted = false;
    // Full path, the default extension added when the chosen name had none.
    QString Path;
    // The chosen name has an extension other than the request's default extension.
    bool ExtensionDiffers = false;
    int FilterIndex = 1;

    static FileDialogResult Cancelled() { return {}; }
};

// Completes a chosen path as the dialogs do: the default extension is added to a name
// without one, and the result tells whether the name carries another extension.
FileDialogResult CompleteChosenPath(const QString& chosenPath, const QString& defaultExtension, int filterIndex = 1);

// Modal open and save dialogs.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual FileDialogResult Run(const FileDialogRequest& request) = 0;
};

// QFileDialog, modal over the parent window given (or the active window).
class QtFileDialogService final : public FileDialogService {
public:
    explicit QtFileDialogService(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParentWindow(QWidget* parent) { parent_ = parent; }

    FileDialogResult Run(const FileDialogRequest& request) override;

private:
    QPointer<QWidget> parent_;
};

// The dialog's type list in Qt's form: "Cindral Files (*.bp1);;All Files (*)". "*.*" means
// every file, as users of the dialogs expect.
QString QtFilterString(const QList<FileFilter>& filters);

}  // namespace cindral
