#include "plan/PictureFiles.h"

#include "plan/logic/PlanObjects.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/MessageService.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace cindral {

namespace {

const QString kDialogTitle = QStringLiteral("Insert Picture");

bool IsExistingFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

int AppendToBuffer(void* context, char* buffer, int length) {
    if (length > 0) static_cast<QByteArray*>(context)->append(buffer, length);
    return length;
}

// A metafile drawn at its own size (72 dots an inch) into PNG bytes, then read back.
QImage ReadMetafile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api != nullptr) wmf_api_destroy(api);
        return {};
    }
    QByteArray png;
    wmf_gd_t* device = WMF_GD_GetData(api);
    wmfD_Rect box{};
    unsigned int width = 0;
    unsigned int height = 0;
    bool drawn = (device->flags & WMF_GD_SUPPORTS_PNG) != 0 && wmf_file_open(api, const_cast<char*>(name.constData())) == wmf_E_None;
    if (drawn) {
        drawn = wmf_scan(api, 0, &box) == wmf_E_None && wmf_display_size(api, &width, &height, 72, 72) == wmf_E_None &&
                width > 0 && height > 0 && width < 20000 && height < 20000;
        if (drawn) {
            device->type = wmf_gd_png;
            device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
            device->sink.context = &png;
            device->sink.function = AppendToBuffer;
            device->bbox = box;
            device->width = width;
            device->height = height;
            drawn = wmf_play(api, 0, &box) == wmf_E_None;
        }
        wmf_file_close(api);
    }
    wmf_api_destroy(api);
    return drawn ? QImage::fromData(png, "PNG") : QImage();
}

}  // namespace

QString ChoosePictureFile(FileDialogService& dialogs, MessageService& messages, const QString& current) {
    const QString start = IsExistingFile(current) ? current : QString();
    for (;;) {
        FileDialogRequest request;
        request.Mode = FileDialogMode::Open;
        request.Title = kDialogTitle;
        request.Filters = FileFilter::ParseList(
            QStringLiteral("Bitmap files(*.bmp)|*.bmp|Windows metafiles(*.wmf)|*.wmf|All Files(*.*)|*.*"));
        request.FilterIndex = 1;
        request.DefaultExtension = QStringLiteral("bmp");
        request.PathMustExist = true;
        request.FileMustExist = true;
        if (start.size() > 4) {
            request.FileName = start;
            if (plan::IsMetafileName(start.toStdString())) {
                request.DefaultExtension = QStringLiteral("wmf");
                request.FilterIndex = 2;
            }
        }
        const FileDialogResult result = dialogs.Run(request);
        if (!result.Accepted) return {};
        switch (plan::JudgePictureChoice(result.Path.toStdString())) {
            case plan::PictureChoice::Nothing:
                return {};
            case plan::PictureChoice::BadExtension: {
                MessageRequest box;
                box.Title = kDialogTitle;
                box.Text = QStringLiteral("The file selected is not a valid picture file.  Extension must be .bmp or wmf");
                box.Icon = MessageIcon::Warning;
                box.Beep = true;
                messages.Ask(box);
                continue;
            }
            case plan::PictureChoice::Accept:
                return IsExistingFile(result.Path) ? result.Path : QString();
        }
    }
}

QImage ReadPictureFile(const QString& path) {
    if (!IsExistingFile(path)) return {};
    if (plan::IsMetafileName(path.toStdString())) return ReadMetafile(path);
    return QImage(path);
}

QString PictureFileCaption(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) return QString::fromLatin1(plan::kImageFileMissing.data(), plan::kImageFileMissing.size());
    return QString::fromStdString(plan::PictureCaption(info.fileName().toStdString()));
}

}  // namespace cindral
