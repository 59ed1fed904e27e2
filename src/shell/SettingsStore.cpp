/*
 * Opens per-application INI settings and converts stored texts to Boolean and whole-number values
 * and back. Open uses a user-scope file, or a .conf file named after the key when a folder was
 * given.
 */
#include "shell/SettingsStore.h"

#include <QDir>

#include <cmath>
#include <limits>

namespace cindral {

std::unique_ptr<QSettings> SettingsStore::Open(const QString& appKey) const {
    // With no folder, the app key serves as both the organisation and the application name.
    if (folder_.isEmpty()) {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, appKey, appKey);
    }
    return std::make_unique<QSettings>(QDir(folder_).filePath(appKey + QStringLiteral(".conf")), QSettings::IniFormat);
}

bool ParseStoredBoolean(const QString& text, bool& value) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    // Any other number is accepted: 0 or 0.0 gives false, while 2.5 or -1 gives true.
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok) return false;
    value = number != 0.0;
    return true;
}

bool ParseStoredInteger(const QString& text, int& value) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    // Infinity and NaN fail before any rounding.
    if (!ok || !std::isfinite(number)) return false;
    const double rounded = std::nearbyint(number);  // halves to even in the default rounding mode
    // Values outside int's range, such as 3e9, fail rather than overflow in the cast.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(rounded);
    return true;
}

QString StoredBoolean(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace cindral
