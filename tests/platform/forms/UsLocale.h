#pragma once

#include <QLocale>

namespace cindral::testing {

// The number format of the United States, the one the tests' figures are written in.
inline const QLocale kUs(QLocale::English, QLocale::UnitedStates);

}  // namespace cindral::testing
