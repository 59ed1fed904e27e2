#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QTextObjectInterface>

#include <vector>

class QAbstractTextDocumentLayout;
class QPaintDevice;

// Inside the rich-text component: how a document's pictures are drawn.
namespace cindral::richtext {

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
    // Takes the place of the layout's picture handler, which it draws with otherwise.
    static void Install(QAbstractTextDocumentLayout& layout);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    PictureDrawing(QAbstractTextDocumentLayout& layout, QTextObjectInterface& qtHandler);
    void DrawGreyOnPdf(QPainter& painter, const QRectF& rect, const QPixmap& grey);
    // Draws a picture larger than the pixels it covers from its smooth copy; false for any other.
    bool DrawScaledDown(QPainter& painter, const QRectF& rect, const QPixmap& picture);

    QTextObjectInterface& qtHandler_;
    const QPaintDevice* device_ = nullptr;
    qint64 greyKey_ = 0;
    QPixmap colour_;
    struct ScaledPicture {
        qint64 Key = 0;  // the picture's cache key
        QImage Image;    // scaled to the pixels it was drawn on
    };
    static constexpr std::size_t kKeptScaledPictures = 8;
    std::vector<ScaledPicture> scaled_;  // the pictures drawn scaled down last, the latest first
};

}  // namespace cindral::richtext
