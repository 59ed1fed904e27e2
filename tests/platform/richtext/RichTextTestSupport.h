#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace cindral::testing {

// A file of tests/platform/richtext/fixtures.
QString FixturePath(const QString& name);
QByteArray FixtureBytes(const QString& name);

}  // namespace cindral::testing
