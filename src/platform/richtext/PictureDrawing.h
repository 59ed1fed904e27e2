#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QTextObjectInterface>

#include <memory>
#include <vector>

class QAbstractTextDocumentLayout;
class QPaintDevice;

// Inside the rich-text component: how a document's pictures are drawn.
namespace cindral::richtext {

// The copies of a document's pictures scaled down smoothly to the pixels they cover where they
// are drawn smaller than their own pixels, shared by every layout that draws the document's
// pictures (its pages, its held blocks). The copies made ahead (for the pages as the preview
// shows them) are all kept; of the others, the last eight drawn.
class ScaledPictures {
public:
    // The pixels a picture of the given size in layout units covers on a device of the given
    // scale, wherever it stands.
    static QSize PixelsOf(QSizeF size, double scaleX, double scaleY);
    // The picture's copy of about the given pixels (one pixel more or less either way will do),
    // made now if none is kept.
    const QImage& CopyOf(const QPixmap& picture, QSize pixels);
    // Makes the picture's copy of the given pixels now, to be kept.
    void Ready(const QPixmap& picture, QSize pixels);
    void Clear();

private:
    struct Copy {
        qint64 Key = 0;  // the picture's cache key
        QImage Image;    // scaled to the pixels it is drawn on
    };
    static constexpr std::size_t kKeptCopies = 8;
    // The copy in copies_ of about these pixels, moved to the front; copies_.size() for none.
    std::size_t Find(qint64 key, QSize pixels);
    void Add(const QPixmap& picture, QSize pixels);
    void ToFront(std::size_t at);

    std::vector<Copy> copies_;  // the latest drawn first
    std::size_t readied_ = 0;   // how many were made ahead
};

// Draws the pictures of a document as Qt's own picture handler does, with one difference on a
// PDF: a grey picture (a chart in the grey style, kept one byte a pixel) is handed to the PDF
// writer as the opaque colour picture the writer would make of it anyway. Given a grey picture,
// the writer first converts it into colour with an alpha channel and then reads the alpha of
// every pixel for a mask an opaque picture never needs; given the colour picture, it does
// neither, and writes the same picture. The colour copy of a picture that runs on below the
// page is kept while the same device is drawn on, so that the picture drawn again with the next
// page is the same picture to the writer, as the grey one is; a picture drawn where nothing of
// it shows is left out.
// A picture drawn on a raster device smaller than its own pixels (a chart's picture of 192
// dots an inch on a page seen whole or at the screen's size) is drawn from a copy scaled down
// smoothly to the pixels it covers: Qt's handler would leave whole rows and columns of it out,
// and small figures would no longer read ("$80,000" as "$80,03C").
class PictureDrawing final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Takes the place of the layout's picture handler, which it draws with otherwise; the
    // pictures drawn smaller are drawn from the scaled copies given.
    static void Install(QAbstractTextDocumentLayout& layout, std::shared_ptr<ScaledPictures> scaled);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    PictureDrawing(QAbstractTextDocumentLayout& layout, QTextObjectInterface& qtHandler,
                   std::shared_ptr<ScaledPictures> scaled);
    void DrawGreyOnPdf(QPainter& painter, const QRectF& rect, const QPixmap& grey);
    // Draws a picture larger than the pixels it covers from its smooth copy; false for any other.
    bool DrawScaledDown(QPainter& painter, const QRectF& rect, const QPixmap& picture);

    QTextObjectInterface& qtHandler_;
    const QPaintDevice* device_ = nullptr;
    qint64 greyKey_ = 0;
    QPixmap colour_;
    std::shared_ptr<ScaledPictures> scaled_;
};

}  // namespace cindral::richtext
