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

std::optional<QSize> PngDotsPerMeter(const QByteArray& bytes) {
    if (!IsPng(bytes)) return std::nullopt;
    const auto number = [&bytes](qsizetype at) {
        quint32 value = 0;
        for (qsizetype i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    // Chunks follow the 8-byte signature: length, type, data, CRC. pHYs comes before the image data.
    qsizetype at = 8;
    while (at + 8 <= bytes.size()) {
        const quint32 length = number(at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "IDAT" || type == "IEND") break;
        if (type == "pHYs" && length == 9 && at + 8 + 9 <= bytes.size()) {
            const quint32 x = number(at + 8);
            const quint32 y = number(at + 12);
            if (bytes[at + 16] != 1 || x == 0 || y == 0 || x > 1000000 || y > 1000000) return std::nullopt;
            return QSize(static_cast<int>(x), static_cast<int>(y));
        }
        if (length > static_cast<quint32>(bytes.size())) break;
        at += 12 + static_cast<qsizetype>(length);
    }
    return std::nullopt;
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
