#pragma once

#include <QString>

namespace cindral {

// The product name: the main window's caption and the title of every message box unless a
// window gives another title.
inline QString ProductName() {
    return QStringLiteral("Cindral");
}

}  // namespace cindral
