#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace cindral::richtext {

// A picture ready to be kept in a document: PNG or JPEG bytes and its size in pixels; shown:
// the picture as reading the bytes gives it, when it was decoded on the way (null otherwise).
struct PictureData {
    QByteArray bytes;
    bool jpeg = false;
    QSize pixels;
    QImage shown;
};

// The largest picture file the documents take.
inline constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

// The PNG content of a picture. An opaque one is written in one pass: each row as its difference
// from the row above (PNG's "up" filter), packed by zlib's run-length strategy, which leaves the
// flat colours and straight lines of drawn pictures smaller than the general PNG writer's trials
// of every filter, at a fraction of its time; grey: written grey, each pixel's grey taken. A
// picture with transparency is written by the general writer, as it is. shown, when asked for,
// gets the picture as reading the PNG gives it. Empty when it cannot be written.
QByteArray WritePng(const QImage& image, bool grey = false, QImage* shown = nullptr);

// An opaque picture drawn in memory whose PNG is written only when it is first asked for: a
// document shows the picture as it is and writes the PNG when its RTF is written. The PNG is the
// one WritePng writes of the picture. A picture may also be drawn only when it is first shown or
// written, its size and resolution known before: a long document's pictures on pages no one has
// looked at yet cost nothing. Copies share the picture and, once written, its PNG; asking from
// several threads at once draws and writes it once.
class DrawnPicture {
public:
    DrawnPicture() = default;
    // grey: the picture is kept and written grey (see WritePng).
    DrawnPicture(const QImage& image, bool grey);
    // Drawn by draw, as an opaque picture of the size and resolution given, when first asked for.
    DrawnPicture(QSize pixels, int dotsPerMeter, bool grey, std::function<QImage()> draw);

    bool IsNull() const { return shared_ == nullptr; }
    // The picture's size and resolution (dots per metre), without drawing it.
    QSize Pixels() const;
    QSize DotsPerMeter() const;
    // The picture as reading its PNG gives it.
    const QImage& Shown() const;
    // Written at the first call; empty when it cannot be written.
    QByteArray Png() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

// PNG and JPEG data is kept as it is; any other picture Qt can read is converted to PNG.
// Nothing when the data is no picture.
std::optional<PictureData> PreparePicture(const QByteArray& bytes);

// Reads a picture file; throws cindral::Error with a message naming the file when it cannot.
PictureData ReadPictureFile(const QString& path);

// The resolution a PNG file records (its pHYs chunk, in dots per metre), read without decoding
// the picture; nothing when it records none.
std::optional<QSize> PngDotsPerMeter(const QByteArray& bytes);

// The natural size in twips of a picture of that many pixels at the resolution its PNG records
// (in dots per metre, as PngDotsPerMeter gives it); nothing when that resolution is none a
// picture file gives.
std::optional<QSize> RecordedSizeTwips(QSize pixels, QSize dotsPerMeter);

// The natural size of a picture of that many pixels, in twips (96 pixels to the inch).
inline int PixelsToTwips(int pixels) {
    return pixels * 15;
}

}  // namespace cindral::richtext
