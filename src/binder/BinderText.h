#pragma once

#include <QString>

#include <string_view>

namespace cindral::binder {

// UTF-8 text of the binder's logic as the document's text.
inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace cindral::binder
