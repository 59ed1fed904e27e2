// Metafiles drawn through libwmf into PNG bytes, then read back by Qt.
#include "platform/richtext/MetafilePicture.h"

#include <QByteArray>
#include <QFile>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace cindral::richtext {
namespace {

int AppendToBuffer(void* context, char* buffer, int length) {
    if (length > 0) static_cast<QByteArray*>(context)->append(buffer, length);
    return length;
}

}  // namespace

QImage ReadMetafileImage(const QString& path) {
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


}  // namespace cindral::richtext
