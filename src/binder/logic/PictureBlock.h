#pragma once

#include "binder/logic/ObjectAlignment.h"

#include <string>
#include <string_view>

namespace cindral::binder {

// The block of a picture object in the plan document: a one-cell table from geometry.Left to
// Left + Width. A found picture is an INCLUDEPICTURE field naming the path (each backslash
// written as four) in a paragraph aligned left, centred or right; a missing one a shaded,
// bordered cell reading, bold and centred, "Image file " and the path (each backslash as two)
// and below it, in italics, "Not Found". Lines end in CR LF except the last; the path is UTF-8
// and escaped here.
std::string PictureBlockRtf(const PictureGeometry& geometry, int alignment, bool found, std::string_view utf8Path);

// A path the block can name: one holding a double quote would end the field's argument, so
// it counts as missing.
bool IsPathNameable(std::string_view utf8Path);

}  // namespace cindral::binder

namespace cindral::binder {

// The block standing in for an object whose builder failed or wrote nothing: a shaded,
// bordered cell reading, bold and centred, the object's caption and below it, in italics,
// "Not Available". Caption UTF-8, escaped here.
std::string UnavailableBlockRtf(const PictureGeometry& geometry, std::string_view caption);

}  // namespace cindral::binder
