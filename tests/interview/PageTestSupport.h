#pragma once

#include "support/FakePageHost.h"
#include "support/WindowTesting.h"

#include <QDir>

namespace cindral::testing {

// The folder of the small guidance texts the interview tests load.
inline QString InterviewFixtureFolder() {
    return QDir(QString::fromLocal8Bit(qgetenv("CINDRAL_SOURCE_DIR")))
        .filePath(QStringLiteral("tests/interview/fixtures"));
}

}  // namespace cindral::testing
