#pragma once

#include "charts/logic/GraphData.h"

#include <vector>

namespace cindral {

// Where a pie names its slices. A slice's label stands beside it (outside the pie, on an arm)
// when the slice is at least kPieLabelShare of the pie and its middle is at least
// kPieLabelGapDegrees from the middle of every other slice labelled so; the larger slices are
// placed first. The other slices are named in the legend, so that no two labels overlap.
inline constexpr double kPieLabelShare = 0.04;
inline constexpr double kPieLabelGapDegrees = 25.0;

// One flag per value, in order: true for a label beside the slice. Values of 0 or less are
// empty slices and never labelled.
std::vector<bool> PieLabelsBeside(const std::vector<double>& values);

// The fills of a pie's slices: 0 solid, 1 to kPieHatchCount a hatch in the slice's colour. The
// slot colours repeat after twelve slices and several colours print as nearly the same grey, so
// a slice whose colour as drawn (the grey style's greys included) is alike to an earlier slice's
// with the same fill takes the next hatch: no two slices, and so no two legend entries, look
// alike. One value per point, in order.
inline constexpr int kPieHatchCount = 7;
std::vector<int> PieSliceHatches(const GraphData& graph);

}  // namespace cindral
