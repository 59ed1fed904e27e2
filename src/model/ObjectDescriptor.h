#pragma once

#include <string>
#include <string_view>

namespace cindral {

// A report, graph or picture inserted into a plan topic, as its caption field's data string
// (the `ObjectDescriptor`) holds it: character 1 the kind, 2 the item, 3 the period, 4 the
// alignment, characters 5 to 24 "0", the picture path from character 25 on. The editor writes
// it, the binder and the object dialog read it back.

enum ObjectKind : int { ReportObject = 0, GraphObject = 1, PictureObject = 2 };

inline constexpr int kObjectReportCount = 7;   // `ObjectReportCode` 0 to 6
inline constexpr int kObjectChartCount = 9;    // `ChartCode` 0 to 8
inline constexpr int kPictureScaleSteps = 10;  // 0 to 9: 10 % to 100 %

struct ObjectDescriptor {
    int Kind = 0;       // `ObjectKind`
    int Item = 0;       // report code, chart code, or a picture's scale step
    int Period = 0;     // `YearView`: 1 to 3 a year, 4 the summary
    int Alignment = 0;  // 0 left, 1 centre, 2 right
    std::string PicturePath;

    bool operator==(const ObjectDescriptor&) const = default;
};

// Kind, item, period and alignment as their decimal digits (one each for valid values), then
// twenty "0", then the picture path. Cannot fail.
std::string EncodeObjectDescriptor(const ObjectDescriptor& object);

// The numeric values of characters 1 to 4 (a missing or non-digit character gives 0) and the
// path from character 25 (empty when shorter). Never fails; check the result with
// IsRenderableObject before it selects anything.
ObjectDescriptor DecodeObjectDescriptor(std::string_view descriptor);

// The descriptor names something that exists: a known kind with an item in that kind's range
// (a report code 0 to 6, a chart code 0 to 8, a scale step 0 to 9). Period and alignment are
// not checked here: their readers treat other values in a defined way.
bool IsRenderableObject(const ObjectDescriptor& object);

// The picture file to use for a stored path: the path itself when that file exists; else a
// file of the same name (the part after the last "\", "/" or ":") in the program folder when
// that exists; else the stored path unchanged. Failures of the lookup count as not found.
std::string ResolvePicturePath(std::string_view storedPath, std::string_view programFolder);

}  // namespace cindral
