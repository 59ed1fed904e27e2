#include "platform/richtext/PictureData.h"

#include "model/Error.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace cindral::richtext {

namespace {

bool IsPng(const QByteArray& bytes) { return bytes.startsWith("\x89PNG\r\n\x1a\n"); }
bool IsJpeg(const QByteArray& bytes) { return bytes.startsWith("\xFF\xD8\xFF"); }

}  // namespace

std::optional<PictureData> PreparePicture(const QByteArray& bytes) {
    PictureData picture;
    if (IsPng(bytes) || IsJpeg(bytes)) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (!size.isValid()) return std::nullopt;
        picture.bytes = bytes;
        picture.jpeg = IsJpeg(bytes);
        picture.pixels = size;
        return picture;
    }
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) return std::nullopt;
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    picture.pixels = image.size();
    return picture;
}

PictureData ReadPictureFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error("The picture \"" + name.toStdString() + "\" could not be opened.");
    }
    if (file.size() > kMaxPictureBytes) throw Error("The picture \"" + name.toStdString() + "\" is too large.");
    const std::optional<PictureData> picture = PreparePicture(file.readAll());
    if (!picture) throw Error("The file \"" + name.toStdString() + "\" is not a picture this program can show.");
    return *picture;
}

}  // namespace cindral::richtext
