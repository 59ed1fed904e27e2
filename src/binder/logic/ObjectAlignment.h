#pragma once

#include <cstdint>

namespace cindral::binder {

// Where an object's table stands: the page's text width, and the body indent and right
// indent at the caret of the paragraph it goes into. Twips.
struct ObjectPlacement {
    std::int32_t PageWidth = 12240;
    std::int32_t MarginLeft = 1440;
    std::int32_t MarginRight = 1440;
    std::int32_t BodyIndent = 0;
    std::int32_t RightIndent = 0;

    // Page width - margins - 70.
    std::int32_t UsableWidth() const { return PageWidth - MarginLeft - MarginRight - 70; }
};

// The left edge of an object table of `width` for an alignment (0 left, 1 centre, 2 right):
// within the text width, or within the body's indents when `indent` is set; alignment 0 sets
// `indent`. Any other alignment gives 0. Not limited: an object wider than the room gets a
// left edge left of the base, which may be negative.
std::int32_t ObjectAlignment(const ObjectPlacement& placement, int alignment, bool& indent, std::int32_t width);

// Where a picture block's row stands and how wide it is.
struct PictureGeometry {
    std::int32_t Left = 0;
    std::int32_t Width = 0;
    bool operator==(const PictureGeometry&) const = default;
};
inline constexpr std::int32_t kMissingPictureWidth = 4320;

// A found picture spans the text width (from the body indent for alignment 0); a missing one
// is a 4320-twip cell placed by ObjectAlignment.
PictureGeometry PictureBlockGeometry(const ObjectPlacement& placement, int alignment, bool found);

}  // namespace cindral::binder
