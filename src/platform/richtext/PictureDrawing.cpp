#include "platform/richtext/PictureDrawing.h"

#include "platform/richtext/RichTextInternal.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QTextDocument>
#include <QTextFormat>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace cindral::richtext {

namespace {

// One row of grey samples as opaque colour pixels, in plain arithmetic over rows that do not
// overlap, which the compiler does many pixels at a time; with AVX2 twice as many where the
// processor has it.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void ColourRow(const uchar* __restrict grey, quint32* __restrict pixel, int width) {
    for (int x = 0; x < width; ++x) {
        const quint32 g = grey[x];
        pixel[x] = 0xFF000000u | (g << 16) | (g << 8) | g;
    }
}

// The grey picture in opaque colour (RGB32), each pixel its grey in red, green and blue.
QImage GreyInColour(const QImage& grey) {
    QImage colour(grey.size(), QImage::Format_RGB32);
    if (colour.isNull()) return colour;
    colour.setDotsPerMeterX(grey.dotsPerMeterX());
    colour.setDotsPerMeterY(grey.dotsPerMeterY());
    for (int y = 0; y < grey.height(); ++y) {
        ColourRow(grey.constScanLine(y), reinterpret_cast<quint32*>(colour.scanLine(y)), grey.width());
    }
    return colour;
}

}  // namespace

QSize ScaledPictures::PixelsOf(QSizeF size, double scaleX, double scaleY) {
    return QSizeF(size.width() * std::abs(scaleX), size.height() * std::abs(scaleY)).toSize();
}

std::size_t ScaledPictures::Find(qint64 key, QSize pixels) {
    std::size_t at = 0;
    while (at < copies_.size() && (copies_[at].Key != key || std::abs(copies_[at].Image.width() - pixels.width()) > 1 ||
                                   std::abs(copies_[at].Image.height() - pixels.height()) > 1)) {
        ++at;
    }
    if (at != copies_.size()) ToFront(at);
    return at;
}

void ScaledPictures::ToFront(std::size_t at) {
    const auto copy = copies_.begin() + static_cast<std::ptrdiff_t>(at);
    std::rotate(copies_.begin(), copy, copy + 1);
}

void ScaledPictures::Add(const QPixmap& picture, QSize pixels) {
    if (copies_.size() >= kKeptCopies + readied_) copies_.pop_back();
    Copy& copy = copies_.emplace_back();
    copy.Key = picture.cacheKey();
    copy.Image = picture.toImage().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ToFront(copies_.size() - 1);
}

const QImage& ScaledPictures::CopyOf(const QPixmap& picture, QSize pixels) {
    if (Find(picture.cacheKey(), pixels) == copies_.size()) Add(picture, pixels);
    return copies_.front().Image;
}

void ScaledPictures::Ready(const QPixmap& picture, QSize pixels) {
    if (picture.isNull() || pixels.isEmpty() || Find(picture.cacheKey(), pixels) != copies_.size()) return;
    ++readied_;
    Add(picture, pixels);
}

void ScaledPictures::Clear() {
    copies_.clear();
    readied_ = 0;
}

void PictureDrawing::Install(QAbstractTextDocumentLayout& layout, std::shared_ptr<ScaledPictures> scaled) {
    QTextObjectInterface* qtHandler = layout.handlerForObject(QTextFormat::ImageObject);
    if (qtHandler == nullptr) return;
    layout.registerHandler(QTextFormat::ImageObject, new PictureDrawing(layout, *qtHandler, std::move(scaled)));
}

PictureDrawing::PictureDrawing(QAbstractTextDocumentLayout& layout, QTextObjectInterface& qtHandler,
                               std::shared_ptr<ScaledPictures> scaled)
    : QObject(&layout), qtHandler_(qtHandler), scaled_(std::move(scaled)) {}

QSizeF PictureDrawing::intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) {
    // A picture of a given width and height is only measured here.
    if (format.hasProperty(QTextFormat::ImageWidth) && format.hasProperty(QTextFormat::ImageHeight)) {
        const MeasuringPicture measuring(document);
        return qtHandler_.intrinsicSize(document, position, format);
    }
    return qtHandler_.intrinsicSize(document, position, format);
}

void PictureDrawing::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                                const QTextFormat& format) {
    const QPaintDevice* device = painter->device();
    if (device != device_) {
        device_ = device;
        greyKey_ = 0;
        colour_ = QPixmap();
    }
    // Qt's handler reads the picture by its own name on a device of one device pixel a pixel,
    // in the program's main thread, as a pixmap.
    const QPaintEngine* engine = painter->paintEngine();
    const bool pdf = engine != nullptr && engine->type() == QPaintEngine::Pdf;
    const bool raster = engine != nullptr && engine->type() == QPaintEngine::Raster;
    if ((pdf || raster) && device != nullptr && device->devicePixelRatio() <= 1.0 &&
        QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        const QVariant shown =
            document->resource(QTextDocument::ImageResource, QUrl::fromEncoded(format.toImageFormat().name().toUtf8()));
        if (shown.userType() == QMetaType::QPixmap) {
            const QPixmap picture = shown.value<QPixmap>();
            if (pdf && !picture.isNull() && picture.depth() == 8 &&
                picture.toImage().format() == QImage::Format_Grayscale8) {
                DrawGreyOnPdf(*painter, rect, picture);
                return;
            }
            if (raster && DrawScaledDown(*painter, rect, picture)) return;
        }
    }
    qtHandler_.drawObject(painter, rect, document, position, format);
}

bool PictureDrawing::DrawScaledDown(QPainter& painter, const QRectF& rect, const QPixmap& picture) {
    const QTransform& toDevice = painter.deviceTransform();
    if (picture.isNull() || scaled_ == nullptr || toDevice.type() > QTransform::TxScale) return false;
    const QSize pixels = ScaledPictures::PixelsOf(rect.size(), toDevice.m11(), toDevice.m22());
    if (pixels.isEmpty() || (pixels.width() >= picture.width() && pixels.height() >= picture.height())) return false;
    const QRectF clip = painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
    if (!clip.isEmpty() && !clip.intersects(rect)) return true;
    const QImage& copy = scaled_->CopyOf(picture, pixels);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, copy, QRectF(copy.rect()));
    painter.restore();
    return true;
}

void PictureDrawing::DrawGreyOnPdf(QPainter& painter, const QRectF& rect, const QPixmap& grey) {
    // A page's clip: a picture on the line that ends where the page ends is drawn again with the
    // next page, where none of it shows.
    const QRectF clip = painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
    if (!clip.isEmpty() && !clip.intersects(rect)) return;
    if (grey.cacheKey() != greyKey_) {
        colour_ = QPixmap();
        colour_ = QPixmap::fromImage(GreyInColour(grey.toImage()), Qt::NoFormatConversion);
        greyKey_ = grey.cacheKey();
    }
    painter.drawPixmap(rect, colour_, QRectF(colour_.rect()));
    // Only a picture that runs on below the page is drawn again, with the next page; the colour
    // copy of any other is let go at once.
    if (clip.isEmpty() || rect.bottom() <= clip.bottom()) {
        colour_ = QPixmap();
        greyKey_ = 0;
    }
}

}  // namespace cindral::richtext
