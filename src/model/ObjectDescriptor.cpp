/*
 * Packs an inserted object into its fixed-position descriptor string and back, checks that a
 * decoded object names something that exists, and finds its picture file. Encode and decode share
 * the layout: four digit characters, twenty "0", then the path starting at index kPathStart.
 */
#include "model/ObjectDescriptor.h"

#include <filesystem>
#include <system_error>

namespace cindral {

namespace {

// Four digits plus twenty zeros fill indices 0 to 23, so the path starts at index 24 only when
// each value encodes to one digit.
constexpr std::size_t kPathStart = 24;  // character 25

// A lenient read: "7" gives 7, while "x" or an index past the end gives 0, so a short or damaged
// descriptor still decodes.
int DigitAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const char c = text[at];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The error_code overload does not throw; an error such as a denied lookup counts as "no such
// file".
bool IsExistingFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && !error;
}

}  // namespace

std::string EncodeObjectDescriptor(const ObjectDescriptor& object) {
    std::string descriptor;
    // Example: kind 2, item 5, period 1, alignment 0 and path "logo.bmp" give "2510", then twenty
    // "0", then "logo.bmp"; decoding that string gives the same values back.
    for (int value : {object.Kind, object.Item, object.Period, object.Alignment}) descriptor += std::to_string(value);
    descriptor.append(20, '0');
    descriptor += object.PicturePath;
    return descriptor;
}

ObjectDescriptor DecodeObjectDescriptor(std::string_view descriptor) {
    ObjectDescriptor object;
    object.Kind = DigitAt(descriptor, 0);
    object.Item = DigitAt(descriptor, 1);
    object.Period = DigitAt(descriptor, 2);
    object.Alignment = DigitAt(descriptor, 3);
    if (descriptor.size() > kPathStart) object.PicturePath = std::string(descriptor.substr(kPathStart));
    return object;
}

bool IsRenderableObject(const ObjectDescriptor& object) {
    // A negative item is refused before the switch, so each case checks only the upper bound.
    if (object.Item < 0) return false;
    switch (object.Kind) {
        case ReportObject:
            return object.Item < kObjectReportCount;
        case GraphObject:
            return object.Item < kObjectChartCount;
        case PictureObject:
            return object.Item < kPictureScaleSteps;
        default:
            return false;
    }
}

std::string ResolvePicturePath(std::string_view storedPath, std::string_view programFolder) {
    const std::string stored(storedPath);
    if (stored.empty()) return stored;
    if (IsExistingFile(stored)) return stored;
    // Cutting at "\", "/" or ":" also takes the name out of a path written with drive letters and
    // backslashes, such as "C:\Pics\logo.bmp" giving "logo.bmp".
    const std::size_t cut = stored.find_last_of("\\/:");
    const std::string name = cut == std::string::npos ? stored : stored.substr(cut + 1);
    // A stored path that ends in a separator leaves an empty name, and the stored path is returned
    // unchanged.
    if (!name.empty() && !programFolder.empty()) {
        const std::filesystem::path local = std::filesystem::path(std::string(programFolder)) / name;
        if (IsExistingFile(local)) return local.string();
    }
    return stored;
}

}  // namespace cindral
