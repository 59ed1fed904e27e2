#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace cindral {

// The per-user settings store. Each application key ("Brevant" for this program, "Ledgrin
// Korvane" for the sibling installation) is one settings file with its sections ("Options",
// "Recent Files") as groups. By default the files live in the user's configuration folder;
// tests give a folder of their own so that the user's real settings are never touched.
class SettingsStore {
public:
    static inline const QString kAppKey = QStringLiteral("Brevant");
    static inline const QString kSiblingAppKey = QStringLiteral("Ledgrin Korvane");
    static inline const QString kOptionsSection = QStringLiteral("Options");
    static inline const QString kRecentFilesSection = QStringLiteral("Recent Files");

    // folder empty: the user's configuration folder.
    explicit SettingsStore(QString folder = {}) : folder_(std::move(folder)) {}

    std::unique_ptr<QSettings> Open(const QString& appKey = kAppKey) const;
    const QString& Folder() const { return folder_; }

private:
    QString folder_;
};

// Reads a stored text as the program's Boolean and whole-number values: "True"/"False" in
// any case, or a number (not 0 is true); whole numbers as decimal text, rounded halves to
// even. False when the text does not convert; the value is then left as it was.
bool ParseStoredBoolean(const QString& text, bool& value);
bool ParseStoredInteger(const QString& text, int& value);
QString StoredBoolean(bool value);

}  // namespace cindral
