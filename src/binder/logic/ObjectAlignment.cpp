/*
 * Works out in twips where an object's one-row table starts and, for pictures, how wide it is. It
 * uses the page width, the margins and the paragraph's indents, with a 70-twip offset in both the
 * usable width and the base edge.
 */
#include "binder/logic/ObjectAlignment.h"

namespace cindral::binder {

std::int32_t ObjectAlignment(const ObjectPlacement& placement, int alignment, bool& indent, std::int32_t width) {
    // Left alignment always measures from the body indent, and the caller's flag is set to show
    // it.
    if (alignment == 0) indent = true;
    std::int32_t usable = placement.UsableWidth();
    std::int32_t base = 70;
    if (indent) {
        usable -= placement.BodyIndent + placement.RightIndent;
        base = placement.BodyIndent + 70;
    }
    switch (alignment) {
        case 0:
            return base;
        case 1:
            // Example: default page with no indents gives usable = 12240 - 1440 - 1440 - 70 =
            // 9290. Centring a 4320-wide object gives 70 + 4645 - 2160 = 2555.
            return base + usable / 2 - width / 2;  // each half truncated toward zero
        case 2:
            return base + usable - width;
        default:
            return 0;
    }
}

PictureGeometry PictureBlockGeometry(const ObjectPlacement& placement, int alignment, bool found) {
    if (!found) {
        bool indent = false;
        // A local flag is used, so a missing picture measures from the indents only when it is
        // aligned left.
        return {ObjectAlignment(placement, alignment, indent, kMissingPictureWidth), kMissingPictureWidth};
    }
    if (alignment == 0) {
        return {placement.BodyIndent + 70, placement.UsableWidth() - placement.BodyIndent - placement.RightIndent};
    }
    return {70, placement.UsableWidth()};
}

}  // namespace cindral::binder
