/*
 * FixturePath joins CINDRAL_SOURCE_DIR, the fixtures folder and the name, and FixtureBytes reads
 * that file whole. Each throws std::runtime_error, on an unset variable or a file that will not
 * open.
 */
#include "RichTextTestSupport.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <stdexcept>

namespace cindral::testing {

QString FixturePath(const QString& name) {
    const char* root = std::getenv("CINDRAL_SOURCE_DIR");
    if (root == nullptr) throw std::runtime_error("CINDRAL_SOURCE_DIR is not set");
    return QDir(QString::fromLocal8Bit(root)).filePath(QStringLiteral("tests/platform/richtext/fixtures/") + name);
}

QByteArray FixtureBytes(const QString& name) {
    QFile file(FixturePath(name));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("fixture missing: " + name.toStdString());
    return file.readAll();
}

}  // namespace cindral::testing
