/*
 * Turns picture files and images into what a document keeps. PNG and JPEG bytes are kept as given,
 * and other formats are re-encoded as PNG. Opaque images go through a one-pass PNG writer: grey
 * conversion, the up filter, zlib run-length deflate, and hand-built chunks. Images with alpha go
 * through Qt's general writer. DrawnPicture's copies share one state in which drawing and PNG
 * writing each run at most once, guarded by once-flags; Png draws first because the PNG is written
 * from the shown picture. PNG resolution is read from the pHYs chunk without decoding, and pixels
 * are turned into twips from it.
 */
#include "platform/richtext/PictureData.h"

#include "model/Error.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace cindral::richtext {

namespace {

bool IsPng(const QByteArray& bytes) {
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}
bool IsJpeg(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xD8\xFF");
}

void AppendBigEndian(QByteArray& out, quint32 value) {
    // Most significant byte first, as PNG stores lengths and CRCs: 258 becomes 00 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((value >> shift) & 0xFF));
}

void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
    AppendBigEndian(out, static_cast<quint32>(data.size()));
    // The CRC covers the type and data but not the length, so it starts after the length is
    // appended.
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(out.constData() + start);
    AppendBigEndian(out, static_cast<quint32>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

// qGray of each pixel of a row, in unsigned arithmetic over rows that do not overlap, which the
// compiler does many pixels at a time; with AVX2 twice as many where the processor has it.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void GreyRow(const quint32* __restrict pixel, uchar* __restrict sample, int width) {
    for (int x = 0; x < width; ++x) {
        const quint32 rgb = pixel[x];
        // The weights 11, 16 and 5 sum to 32, so the shift by 5 divides by 32: white gives 255,
        // pure red gives 2805 >> 5 = 87.
        sample[x] =
            static_cast<uchar>((((rgb >> 16) & 0xFFu) * 11u + ((rgb >> 8) & 0xFFu) * 16u + (rgb & 0xFFu) * 5u) >> 5);
    }
}

// The picture in grey, each pixel's grey taken, at its resolution; a grey picture as it is.
QImage GreyPicture(const QImage& image) {
    // A grey picture is returned as it is, keeping its resolution.
    if (image.format() == QImage::Format_Grayscale8) return image;
    // RGB32 lets each scanline be read as whole 32-bit pixels, as GreyRow expects.
    const QImage source = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    QImage grey(source.width(), source.height(), QImage::Format_Grayscale8);
    // The resolution is carried over so that the pHYs chunk written later records the same
    // density.
    grey.setDotsPerMeterX(source.dotsPerMeterX());
    grey.setDotsPerMeterY(source.dotsPerMeterY());
    for (int y = 0; y < source.height(); ++y) {
        GreyRow(reinterpret_cast<const quint32*>(source.constScanLine(y)), grey.scanLine(y), source.width());
    }
    return grey;
}

// The opaque picture WritePng writes and shows: grey, or in RGB32.
QImage OpaquePicture(const QImage& image, bool grey) {
    if (grey) return GreyPicture(image);
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

// The PNG of an opaque picture, RGB32 or grey (Grayscale8), written in one pass (see WritePng).
QByteArray OpaquePng(const QImage& image) {
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const int width = image.width();
    const int height = image.height();
    // RGB32's padding byte is dropped, so a colour row of width 100 takes 300 bytes; raw adds one
    // filter byte per row, 301 × height in all.
    const qsizetype rowBytes = static_cast<qsizetype>(width) * (grey ? 1 : 3);
    std::vector<unsigned char> row(static_cast<std::size_t>(rowBytes));
    // The row above the first is zeros, as PNG's up filter treats it, so the first row is stored
    // unchanged.
    std::vector<unsigned char> above(static_cast<std::size_t>(rowBytes), 0);
    QByteArray raw(static_cast<qsizetype>(rowBytes + 1) * height, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(raw.data());
    for (int y = 0; y < height; ++y) {
        if (grey) {
            const uchar* sample = image.constScanLine(y);
            std::copy(sample, sample + rowBytes, row.data());
        } else {
            const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            unsigned char* sample = row.data();
            for (int x = 0; x < width; ++x, sample += 3) {
                sample[0] = static_cast<unsigned char>(qRed(pixel[x]));
                sample[1] = static_cast<unsigned char>(qGreen(pixel[x]));
                sample[2] = static_cast<unsigned char>(qBlue(pixel[x]));
            }
        }
        *out++ = 2;  // the "up" filter
        for (qsizetype i = 0; i < rowBytes; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // Unsigned bytes wrap modulo 256, which the up filter relies on: 10 − 200 is stored as
            // 66.
            out[i] = static_cast<unsigned char>(row[at] - above[at]);
        }
        out += rowBytes;
        // The swap makes this row the next row's "above"; the old buffer is overwritten on the
        // next pass.
        row.swap(above);
    }
    z_stream stream{};
    // A window of 15 bits gives the zlib wrapper PNG needs; Z_RLE with the fastest level is the
    // run-length strategy described for WritePng.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return {};
    // deflateBound sizes the output so that a single deflate with Z_FINISH can finish in one call.
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(raw.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(raw.data());
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    const uLong packedSize = stream.total_out;
    deflateEnd(&stream);
    // deflateEnd runs before this check, so the stream is released on both paths.
    if (result != Z_STREAM_END) return {};
    packed.resize(static_cast<qsizetype>(packedSize));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    AppendBigEndian(header, static_cast<quint32>(image.width()));
    AppendBigEndian(header, static_cast<quint32>(image.height()));
    header.append(static_cast<char>(8));             // bits per sample
    header.append(static_cast<char>(grey ? 0 : 2));  // grey or RGB
    // Compression method 0, filter method 0 and no interlace, the only values the rest of this
    // writer produces.
    header.append(3, '\0');                          // deflate, adaptive filtering, no interlace
    AppendChunk(png, "IHDR", header);
    QByteArray density;
    AppendBigEndian(density, static_cast<quint32>(image.dotsPerMeterX()));
    AppendBigEndian(density, static_cast<quint32>(image.dotsPerMeterY()));
    // Unit 1 means metres; PngDotsPerMeter accepts only this unit.
    density.append(static_cast<char>(1));  // per metre
    AppendChunk(png, "pHYs", density);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", QByteArray());
    return png;
}

}  // namespace

QByteArray WritePng(const QImage& image, bool grey, QImage* shown) {
    if (image.isNull()) return {};
    // The opaque picture handed back as shown is the same image the PNG encodes, so nothing is
    // decoded again.
    if (!image.hasAlphaChannel()) {
        const QImage opaque = OpaquePicture(image, grey);
        QByteArray png = OpaquePng(opaque);
        if (!png.isEmpty() && shown != nullptr) *shown = opaque;
        return png;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    // A picture with alpha is decoded from the written bytes so that shown matches the PNG.
    if (shown != nullptr) *shown = QImage::fromData(bytes, "PNG");
    return bytes;
}

// State shared by copies of a DrawnPicture. The drawn flag guards draw and shown, and the written
// flag guards png.
struct DrawnPicture::Shared {
    QSize pixels;
    QSize dotsPerMeter;
    bool grey = false;
    std::function<QImage()> draw;  // until it is drawn
    std::once_flag drawn;
    QImage shown;
    std::once_flag written;
    QByteArray png;

    void Draw() {
        std::call_once(drawn, [this] {
            if (!draw) return;
            const QImage image = draw();
            // The draw function is released after its one call. A null result leaves shown null,
            // and Png then writes nothing.
            draw = nullptr;
            if (!image.isNull()) shown = OpaquePicture(image, grey);
        });
    }
};

DrawnPicture::DrawnPicture(const QImage& image, bool grey) : shared_(std::make_shared<Shared>()) {
    shared_->pixels = image.size();
    shared_->dotsPerMeter = QSize(image.dotsPerMeterX(), image.dotsPerMeterY());
    shared_->grey = grey;
    // Marks the picture as drawn so that Draw never runs for one built from an image.
    std::call_once(shared_->drawn, [] {});
    if (image.hasAlphaChannel()) {
        // Only an opaque picture is written in one pass from what it shows: this one is written now.
        shared_->png = WritePng(image, grey, &shared_->shown);
        // Marking written makes Png return this PNG. For an opaque image the flag stays open, and
        // the PNG is written from shown at the first Png call.
        std::call_once(shared_->written, [] {});
    } else if (!image.isNull()) {
        shared_->shown = OpaquePicture(image, grey);
    }
}

DrawnPicture::DrawnPicture(QSize pixels, int dotsPerMeter, bool grey, std::function<QImage()> draw)
    : shared_(std::make_shared<Shared>()) {
    shared_->pixels = pixels;
    shared_->dotsPerMeter = QSize(dotsPerMeter, dotsPerMeter);
    shared_->grey = grey;
    shared_->draw = std::move(draw);
}

QSize DrawnPicture::Pixels() const {
    // A default-constructed picture has no shared state and reports an empty size.
    return shared_ ? shared_->pixels : QSize();
}

QSize DrawnPicture::DotsPerMeter() const {
    return shared_ ? shared_->dotsPerMeter : QSize();
}

const QImage& DrawnPicture::Shown() const {
    // The reference returned for a null picture needs an object that outlives the call.
    static const QImage none;
    if (!shared_) return none;
    shared_->Draw();
    return shared_->shown;
}

QByteArray DrawnPicture::Png() const {
    if (!shared_) return {};
    Shared& shared = *shared_;
    shared.Draw();
    // Concurrent callers wait here while one of them writes, so the PNG is written once.
    std::call_once(shared.written, [&shared] {
        if (!shared.shown.isNull()) shared.png = OpaquePng(shared.shown);
    });
    return shared.png;
}

std::optional<PictureData> PreparePicture(const QByteArray& bytes) {
    PictureData picture;
    // For PNG and JPEG only the header is read, for the size; the bytes are kept undecoded and
    // shown stays null.
    if (IsPng(bytes) || IsJpeg(bytes)) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        // A header the reader cannot size, such as a truncated one, rejects the data.
        if (!size.isValid()) return std::nullopt;
        picture.bytes = bytes;
        picture.jpeg = IsJpeg(bytes);
        picture.pixels = size;
        return picture;
    }
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) return std::nullopt;
    // Other formats are re-encoded as a colour PNG, which also fills in shown.
    picture.bytes = WritePng(image, false, &picture.shown);
    if (picture.bytes.isEmpty()) return std::nullopt;
    picture.pixels = image.size();
    return picture;
}

std::optional<QSize> PngDotsPerMeter(const QByteArray& bytes) {
    if (!IsPng(bytes)) return std::nullopt;
    const auto number = [&bytes](qsizetype at) {
        quint32 value = 0;
        // Reads four bytes at the given offset as a big-endian number.
        for (qsizetype i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    // Chunks follow the 8-byte signature: length, type, data, CRC. pHYs comes before the image data.
    qsizetype at = 8;
    // Eight bytes are needed to read a chunk's length and type.
    while (at + 8 <= bytes.size()) {
        const quint32 length = number(at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "IDAT" || type == "IEND") break;
        // pHYs data is nine bytes: x and y densities, then the unit byte at offset 16.
        if (type == "pHYs" && length == 9 && at + 8 + 9 <= bytes.size()) {
            const quint32 x = number(at + 8);
            const quint32 y = number(at + 12);
            // Unit 0 records only an aspect ratio, so it is rejected along with zero densities and
            // densities above a million.
            if (bytes[at + 16] != 1 || x == 0 || y == 0 || x > 1000000 || y > 1000000) return std::nullopt;
            return QSize(static_cast<int>(x), static_cast<int>(y));
        }
        // A length larger than the whole data stops the walk rather than stepping past the end.
        if (length > static_cast<quint32>(bytes.size())) break;
        // Twelve bytes are length, type and CRC around the chunk's data.
        at += 12 + static_cast<qsizetype>(length);
    }
    return std::nullopt;
}

std::optional<QSize> RecordedSizeTwips(QSize pixels, QSize dotsPerMeter) {
    const auto plausible = [](int dpm) { return dpm > 0 && dpm <= 1000000; };
    if (!plausible(dotsPerMeter.width()) || !plausible(dotsPerMeter.height())) return std::nullopt;
    // Dots per metre times 0.0254 is dots per inch, and 1440 twips make an inch. At 3780 dpm
    // (96.012 dpi), 96 pixels give 1439.8, which rounds to 1440.
    return QSize(static_cast<int>(std::lround(pixels.width() * 1440.0 / (dotsPerMeter.width() * 0.0254))),
                 static_cast<int>(std::lround(pixels.height() * 1440.0 / (dotsPerMeter.height() * 0.0254))));
}

PictureData ReadPictureFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error("The picture \"" + name.toStdString() + "\" could not be opened.");
    }
    // The size is checked before the whole file is read into memory.
    if (file.size() > kMaxPictureBytes) throw Error("The picture \"" + name.toStdString() + "\" is too large.");
    const std::optional<PictureData> picture = PreparePicture(file.readAll());
    // Messages name only the file name, not its folder.
    if (!picture) throw Error("The file \"" + name.toStdString() + "\" is not a picture this program can show.");
    return *picture;
}

}  // namespace cindral::richtext
