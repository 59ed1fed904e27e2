#pragma once

#include <QImage>
#include <QString>

namespace cindral::richtext {

// A Windows metafile drawn at its own size (72 dots an inch) through libwmf. A null image when
// the file cannot be read or drawn, or libwmf cannot be opened.
QImage ReadMetafileImage(const QString& path);

}  // namespace cindral::richtext
