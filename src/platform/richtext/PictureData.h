#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace cindral::richtext {

// A picture ready to be kept in a document: PNG or JPEG bytes and its size in pixels.
struct PictureData {
    QByteArray bytes;
    bool jpeg = false;
    QSize pixels;
};

// The largest picture file the documents take.
inline constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

// PNG and JPEG data is kept as it is; any other picture Qt can read is converted to PNG.
// Nothing when the data is no picture.
std::optional<PictureData> PreparePicture(const QByteArray& bytes);

// Reads a picture file; throws cindral::Error with a message naming the file when it cannot.
PictureData ReadPictureFile(const QString& path);

// The resolution a PNG file records (its pHYs chunk, in dots per metre), read without decoding
// the picture; nothing when it records none.
std::optional<QSize> PngDotsPerMeter(const QByteArray& bytes);

// The natural size of a picture of that many pixels, in twips (96 pixels to the inch).
inline int PixelsToTwips(int pixels) { return pixels * 15; }

}  // namespace cindral::richtext
