// Pictures.
#include "platform/richtext/RichTextDocument.h"

#include "platform/richtext/DocumentConversion.h"
#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextInternal.h"
#include "platform/richtext/RichTextProperties.h"
#include "platform/richtext/rtf/RtfDocument.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>

namespace cindral {

using namespace richtext;

namespace {

// The picture shown under a name: the drawn picture kept under its bytes name, drawn now.
QVariant ShownDrawnPicture(const QTextDocument& document, const QUrl& name) {
    const QVariant drawn = document.resource(QTextDocument::ImageResource, QUrl(PictureBytesName(name.toString())));
    if (drawn.metaType() != QMetaType::fromType<DrawnPicture>()) return {};
    const QImage& shown = drawn.value<DrawnPicture>().Shown();
    if (shown.isNull()) return {};
    // The pixmap keeps the picture's own pixels: a grey picture stays one byte a pixel rather
    // than becoming a colour copy four times its size for every chart of the plan. Painters
    // convert it as they draw it.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        return QPixmap::fromImage(shown, Qt::NoFormatConversion);
    return shown;
}

class PictureDocument final : public QTextDocument {
public:
    explicit PictureDocument(const QTextDocument* source) : source_(source) {}

    int measuring = 0;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        const QTextDocument& pictures = source_ != nullptr ? *source_ : *this;
        if (type == ImageResource && !name.toString().endsWith(PictureBytesName(QString()))) {
            // Measured, not shown: a stand-in tells the layout that the picture is there, and
            // is not kept.
            if (measuring > 0 && pictures.resource(ImageResource, QUrl(PictureBytesName(name.toString()))).metaType() ==
                                     QMetaType::fromType<DrawnPicture>()) {
                static const QImage standIn = [] {
                    QImage image(1, 1, QImage::Format_Grayscale8);
                    image.fill(Qt::white);
                    return image;
                }();
                if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
                    return QPixmap::fromImage(standIn);
                return standIn;
            }
            if (source_ == nullptr) {
                const QVariant shown = ShownDrawnPicture(*this, name);
                if (shown.isValid()) {
                    addResource(ImageResource, name, shown);
                    return shown;
                }
            }
        }
        if (source_ != nullptr) return source_->resource(type, name);
        return QTextDocument::loadResource(type, name);
    }

private:
    const QTextDocument* source_;  // the document whose pictures this one shows, if any
};

int ClampScale(int percent) {
    return std::clamp(percent, 1, rtf::kMaxScale);
}

void SetScale(QTextImageFormat& format, int scaleX, int scaleY) {
    format.setProperty(kPictureScaleX, scaleX);
    format.setProperty(kPictureScaleY, scaleY);
    format.setWidth(TwipsToUnits(format.intProperty(kPictureGoalWidth)) * scaleX / 100.0);
    format.setHeight(TwipsToUnits(format.intProperty(kPictureGoalHeight)) * scaleY / 100.0);
}

}  // namespace

namespace richtext {

std::unique_ptr<QTextDocument> MakePictureDocument(const QTextDocument* source) {
    return std::make_unique<PictureDocument>(source);
}

MeasuringPicture::MeasuringPicture(QTextDocument* document) : document_(document) {
    if (auto* pictures = dynamic_cast<PictureDocument*>(document_)) ++pictures->measuring;
}

MeasuringPicture::~MeasuringPicture() {
    if (auto* pictures = dynamic_cast<PictureDocument*>(document_)) --pictures->measuring;
}

void ShowDrawnPictures(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                document.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
        }
    }
}

}  // namespace richtext

QString RichTextDocument::AddPictureResource(const QByteArray& bytes, const QImage& shown) {
    const QString name = QStringLiteral("cindral-picture-%1").arg(++resourceCounter_);
    document_->addResource(QTextDocument::ImageResource, QUrl(PictureBytesName(name)), bytes);
    // The decoded picture for the layout; without a GUI application (no pixmaps) the layout
    // decodes the bytes itself.
    // A picture the document showed before it was read again from its own RTF is not decoded
    // again, nor one decoded on its way here.
    QVariant resource = bytes;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QPixmap pixmap = shownPictures_.value(bytes);
        if (pixmap.isNull()) pixmap = readyPictures_.value(bytes);
        if (pixmap.isNull() && !shown.isNull()) pixmap = QPixmap::fromImage(shown);
        if (!pixmap.isNull() || pixmap.loadFromData(bytes)) {
            shownPictures_.insert(bytes, pixmap);
            resource = pixmap;
        }
    }
    document_->addResource(QTextDocument::ImageResource, QUrl(name), resource);
    return name;
}

QString RichTextDocument::AddPictureResource(const DrawnPicture& picture) {
    const QString name = QStringLiteral("cindral-picture-%1").arg(++resourceCounter_);
    // The PNG is written when the document's RTF is (see DocumentExtractor); the picture is
    // drawn when it is first shown (see PictureDocument).
    document_->addResource(QTextDocument::ImageResource, QUrl(PictureBytesName(name)), QVariant::fromValue(picture));
    drawnPictures_ = true;
    drawnPictureNames_.push_back(name);
    return name;
}

std::vector<RichTextDocument::PictureSpot> RichTextDocument::PictureSpots() const {
    return GatherObjectSpots().pictures;
}

int RichTextDocument::AddPicture(const QByteArray& bytes, bool jpeg, QSize pixels, int scaleX, int scaleY) {
    // Inside an edit scope the ids in use may be known already.
    std::set<int> used;
    if (usedIds_ && editDepth_ > 0) {
        used = usedIds_->pictures;
    } else {
        for (const PictureSpot& spot : GatherObjectSpots().pictures) used.insert(spot.id);
        used.merge(HeldIds().pictures);
    }
    const int id = IdAllocator(used).Take();
    QTextCursor cursor = Cursor();
    RemoveSelection(cursor);
    const ChangeNote note(*this);
    // The picture takes the format at the caret, which the text typed after it goes on with.
    QTextImageFormat format;
    format.merge(InsertFormat(cursor));
    format.setName(AddPictureResource(bytes));
    format.setProperty(kPictureId, id);
    format.setProperty(kPictureGoalWidth, PixelsToTwips(pixels.width()));
    format.setProperty(kPictureGoalHeight, PixelsToTwips(pixels.height()));
    format.setProperty(kPicturePixelWidth, pixels.width());
    format.setProperty(kPicturePixelHeight, pixels.height());
    format.setProperty(kPictureJpeg, jpeg);
    SetScale(format, ClampScale(scaleX), ClampScale(scaleY));
    cursor.insertImage(format);
    if (usedIds_) usedIds_->pictures.insert(id);
    SetCursor(cursor);
    return id;
}

int RichTextDocument::InsertPicture(const QString& path, int scaleX, int scaleY) {
    const PictureData picture = ReadPictureFile(path);
    return AddPicture(picture.bytes, picture.jpeg, picture.pixels, scaleX, scaleY);
}

int RichTextDocument::InsertPicture(const QImage& image, int scaleX, int scaleY) {
    if (image.isNull()) return 0;
    const QByteArray bytes = WritePng(image);
    if (bytes.isEmpty()) return 0;
    return AddPicture(bytes, false, image.size(), scaleX, scaleY);
}

QList<int> RichTextDocument::Pictures() const {
    QList<int> ids;
    for (const PictureSpot& spot : PictureSpots()) ids.append(spot.id);
    return ids;
}

int RichTextDocument::NextPicture(int previous) const {
    return NextId(Pictures(), previous);
}

int RichTextDocument::PictureAt(int position) const {
    const QTextCharFormat format = CharFormatAt(*document_, position);
    return format.isImageFormat() ? std::max(format.intProperty(kPictureId), 0) : 0;
}

int RichTextDocument::PicturePosition(int picture) const {
    for (const PictureSpot& spot : PictureSpots()) {
        if (spot.id == picture) return spot.position;
    }
    return -1;
}

int RichTextDocument::PictureScaleX(int picture) const {
    const int position = PicturePosition(picture);
    return position < 0 ? 0 : CharFormatAt(*document_, position).intProperty(kPictureScaleX);
}

int RichTextDocument::PictureScaleY(int picture) const {
    const int position = PicturePosition(picture);
    return position < 0 ? 0 : CharFormatAt(*document_, position).intProperty(kPictureScaleY);
}

void RichTextDocument::SetPictureScale(int picture, int scaleX, int scaleY) {
    const int position = PicturePosition(picture);
    if (position < 0) return;
    const ChangeNote note(*this);
    QTextImageFormat format = CharFormatAt(*document_, position).toImageFormat();
    SetScale(format, ClampScale(scaleX), ClampScale(scaleY));
    QTextCursor cursor(document_.get());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

void RichTextDocument::DeletePicture(int picture) {
    const int position = PicturePosition(picture);
    if (position < 0) return;
    const ChangeNote note(*this);
    usedIds_.reset();
    QTextCursor cursor(document_.get());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

}  // namespace cindral
