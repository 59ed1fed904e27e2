// Metafiles drawn through libwmf into PNG bytes, then read back by Qt.
#include "platform/richtext/MetafilePicture.h"

#include "model/SystemLibrary.h"

#include <QByteArray>
#include <QFile>

#include <optional>
#include <string>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace cindral::richtext {
namespace {

// libwmf, opened when the first metafile is drawn: a plan without metafiles never needs it.
struct WmfLibrary {
    decltype(&wmf_api_create) ApiCreate = nullptr;
    decltype(&wmf_api_destroy) ApiDestroy = nullptr;
    decltype(&wmf_gd_function) GdFunction = nullptr;
    decltype(&wmf_file_open) FileOpen = nullptr;
    decltype(&wmf_file_close) FileClose = nullptr;
    decltype(&wmf_scan) Scan = nullptr;
    decltype(&wmf_display_size) DisplaySize = nullptr;
    decltype(&wmf_play) Play = nullptr;
};

// The library's functions; nullptr when it cannot be opened.
const WmfLibrary* TheWmfLibrary() {
    // The function-local static loads the library only once, so a failed load is remembered and
    // not tried again. If any function is missing, libwmf counts as unavailable.
    static const std::optional<WmfLibrary> library = []() -> std::optional<WmfLibrary> {
        WmfLibrary l;
        std::string error;
        void* handle = OpenSystemLibrary(CINDRAL_WMF_LIBRARY, error);
        if (handle == nullptr || !FindFunction(handle, "wmf_api_create", l.ApiCreate, error) ||
            !FindFunction(handle, "wmf_api_destroy", l.ApiDestroy, error) ||
            !FindFunction(handle, "wmf_gd_function", l.GdFunction, error) ||
            !FindFunction(handle, "wmf_file_open", l.FileOpen, error) ||
            !FindFunction(handle, "wmf_file_close", l.FileClose, error) ||
            !FindFunction(handle, "wmf_scan", l.Scan, error) ||
            !FindFunction(handle, "wmf_display_size", l.DisplaySize, error) ||
            !FindFunction(handle, "wmf_play", l.Play, error)) {
            return std::nullopt;
        }
        return l;
    }();
    return library ? &*library : nullptr;
}

// The sink libwmf writes the PNG through: context is the QByteArray passed in, and returning
// length reports every byte as taken.
int AppendToBuffer(void* context, char* buffer, int length) {
    if (length > 0) static_cast<QByteArray*>(context)->append(buffer, length);
    return length;
}

}  // namespace

QImage ReadMetafileImage(const QString& path) {
    const WmfLibrary* wmf = TheWmfLibrary();
    if (wmf == nullptr) return {};
    const QByteArray name = QFile::encodeName(path);
    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf->GdFunction;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL;
    // Creation can fail after api was allocated, so it is destroyed here too.
    if (wmf->ApiCreate(&api, flags, &options) != wmf_E_None) {
        if (api != nullptr) wmf->ApiDestroy(api);
        return {};
    }
    QByteArray png;
    wmf_gd_t* device = WMF_GD_GetData(api);
    wmfD_Rect box{};
    unsigned int width = 0;
    unsigned int height = 0;
    // Nothing is drawn unless the gd device can write PNG and the file opens.
    bool drawn = (device->flags & WMF_GD_SUPPORTS_PNG) != 0 && wmf->FileOpen(api, name.constData()) == wmf_E_None;
    if (drawn) {
        // Scan gives the bounding box, and DisplaySize gives pixels at 72 dots an inch, so a
        // one-inch-square metafile gives 72 × 72. Sizes of 0 or of 20000 and above are refused.
        drawn = wmf->Scan(api, 0, &box) == wmf_E_None && wmf->DisplaySize(api, &width, &height, 72, 72) == wmf_E_None &&
                width > 0 && height > 0 && width < 20000 && height < 20000;
        if (drawn) {
            device->type = wmf_gd_png;
            // With output to memory, the PNG goes through AppendToBuffer into png rather than to a
            // file.
            device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
            device->sink.context = &png;
            device->sink.function = AppendToBuffer;
            device->bbox = box;
            device->width = width;
            device->height = height;
            drawn = wmf->Play(api, 0, &box) == wmf_E_None;
        }
        // The file is closed whenever it was opened, even when scanning or drawing failed; api is
        // destroyed on every path after creation.
        wmf->FileClose(api);
    }
    wmf->ApiDestroy(api);
    // Any failed step, or bytes that Qt cannot read as PNG, give a null image.
    return drawn ? QImage::fromData(png, "PNG") : QImage();
}

}  // namespace cindral::richtext
