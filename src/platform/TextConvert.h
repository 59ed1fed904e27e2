#pragma once

#include "model/Codepage.h"
#include "model/FixedText.h"

#include <QString>

#include <string>

namespace cindral {

// The boundary between record texts (Windows-1252 bytes) and what the user sees (QString).
inline QString FromRecordText(const std::string& cp1252) {
    return QString::fromStdString(Windows1252ToUtf8(cp1252));
}
template <std::size_t N>
QString FromRecordText(const FixedText<N>& text) {
    return FromRecordText(text.Bytes());
}
// Trailing blanks and NULs removed, as the windows show a field.
template <std::size_t N>
QString FromRecordTextTrimmed(const FixedText<N>& text) {
    return FromRecordText(text.Trimmed());
}
inline std::string ToRecordText(const QString& text) {
    return Utf8ToWindows1252(text.toStdString());
}

}  // namespace cindral
