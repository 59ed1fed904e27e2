/*
 * Runs the picture-choosing file dialog, reads a chosen picture into an image and gives a picture
 * object its caption. ChoosePictureFile builds a request seeded from the current path, runs it
 * through FileDialogService and lets plan::JudgePictureChoice decide on the result; a refused
 * extension is reported through MessageService and the dialog opens again. ReadPictureFile and
 * PictureFileCaption first check that the path names an existing file.
 */
#include "plan/PictureFiles.h"

#include "plan/logic/PlanObjects.h"
#include "platform/richtext/MetafilePicture.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/MessageService.h"

#include <QFile>
#include <QFileInfo>

namespace cindral {

namespace {

const QString kDialogTitle = QStringLiteral("Insert Picture");

bool IsExistingFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace

QString ChoosePictureFile(FileDialogService& dialogs, MessageService& messages, const QString& current) {
    // A current path that is not an existing file opens the dialog without a preset name.
    const QString start = IsExistingFile(current) ? current : QString();
    // Only a BadExtension verdict goes round again; every other outcome returns.
    for (;;) {
        FileDialogRequest request;
        request.Mode = FileDialogMode::Open;
        request.Title = kDialogTitle;
        request.Filters = FileFilter::ParseList(
            QStringLiteral("All pictures(*.bmp;*.wmf;*.png;*.jpg;*.jpeg)|*.bmp;*.wmf;*.png;*.jpg;*.jpeg|"
                           "Bitmap files(*.bmp)|*.bmp|Windows metafiles(*.wmf)|*.wmf|"
                           "PNG and JPEG pictures(*.png;*.jpg;*.jpeg)|*.png;*.jpg;*.jpeg|All Files(*.*)|*.*"));
        request.FilterIndex = 1;
        request.DefaultExtension = QStringLiteral("bmp");
        request.PathMustExist = true;
        request.FileMustExist = true;
        // A preset name of four characters or fewer is not put in the dialog. A metafile name
        // switches to the third filter (indexes count from 1, so 3 is "Windows metafiles") and the
        // "wmf" default extension.
        if (start.size() > 4) {
            request.FileName = start;
            if (plan::IsMetafileName(start.toStdString())) {
                request.DefaultExtension = QStringLiteral("wmf");
                request.FilterIndex = 3;
            }
        }
        const FileDialogResult result = dialogs.Run(request);
        // Cancelling the dialog gives an empty path.
        if (!result.Accepted) return {};
        switch (plan::JudgePictureChoice(result.Path.toStdString())) {
            case plan::PictureChoice::Nothing:
                return {};
            case plan::PictureChoice::BadExtension: {
                MessageRequest box;
                box.Title = kDialogTitle;
                box.Text = QStringLiteral(
                    "The file selected is not a valid picture file.  Extension must be .bmp, wmf, png or jpg");
                box.Icon = MessageIcon::Warning;
                box.Beep = true;
                messages.Ask(box);
                continue;
            }
            case plan::PictureChoice::Accept:
                // An accepted name still gives "" when the file is not there any more.
                return IsExistingFile(result.Path) ? result.Path : QString();
        }
    }
}

QImage ReadPictureFile(const QString& path) {
    if (!IsExistingFile(path)) return {};
    // The extension alone picks the reader: metafiles go through the metafile renderer, everything
    // else through QImage.
    if (plan::IsMetafileName(path.toStdString())) return richtext::ReadMetafileImage(path);
    return QImage(path);
}

QString PictureFileCaption(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return QString::fromLatin1(plan::kImageFileMissing.data(), plan::kImageFileMissing.size());
    // Only the file name goes into the caption, without its folder.
    return QString::fromStdString(plan::PictureCaption(info.fileName().toStdString()));
}

}  // namespace cindral
