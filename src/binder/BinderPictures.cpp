// The picture block of a picture object, made in memory.
#include "binder/PlanBinder.h"

#include "binder/BinderText.h"

#include "binder/logic/PictureBlock.h"
#include "model/Error.h"
#include "model/FileNames.h"
#include "platform/richtext/MetafilePicture.h"
#include "platform/richtext/PictureData.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace cindral {

PlanBlock PlanBinder::PictureBlock(ObjectDescriptor& object) {
    // A path that no longer exists: the file of that name in the program folder, else beside the
    // sample plans (whose pictures are installed with them).
    object.PicturePath = ResolvePicturePath(ResolvePicturePath(object.PicturePath, input_.ProgramFolder.toStdString()),
                                            input_.SampleFolder.toStdString());
    QString path = QString::fromStdString(object.PicturePath);
    PlanBlock block;
    const bool found = !path.isEmpty() && binder::IsPathNameable(object.PicturePath) && QFileInfo(path).isFile();
    if (found && path.toUpper().endsWith(QStringLiteral("WMF"))) {
        // The bound document takes bitmaps only: a metafile is drawn into one, at its scale, and
        // handed over with the block under the name of the scaled picture; a file Qt reads
        // itself is included from its own file at full size.
        const bool readable = !QImageReader(path).format().isEmpty();
        if (!readable || object.Item != 9) {
            QImage image = readable ? QImage(path) : richtext::ReadMetafileImage(path);
            if (!image.isNull()) {
                const double scale = (object.Item + 1) / 10.0;
                if (object.Item != 9) {
                    image = image.scaled(std::max(1, static_cast<int>(image.width() * scale)),
                                         std::max(1, static_cast<int>(image.height() * scale)), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
                }
                const QByteArray scaled = richtext::WritePng(image);
                if (!scaled.isEmpty()) {
                    path = TempPath(ScaledPictureFile);
                    block.Pictures.insert(path, scaled);
                }
            }
        }
    }
    const binder::PictureGeometry geometry = binder::PictureBlockGeometry(Placement(), object.Alignment, found);
    const std::string rtf = binder::PictureBlockRtf(geometry, object.Alignment, found, path.toStdString());
    block.Rtf = QByteArray::fromStdString(rtf);
    return block;
}

void PlanBinder::InsertPictureBlock(const PlanBlock& block) {
    document_.SetLinkedPicturesAllowed(true);
    try {
        document_.InsertRtf(block.Rtf, block.Pictures);
    } catch (...) {
        document_.SetLinkedPicturesAllowed(false);
        throw;
    }
    document_.SetLinkedPicturesAllowed(false);
}

}  // namespace cindral
