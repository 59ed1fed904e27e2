#include "charts/logic/PieLabels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace cindral {

std::vector<bool> PieLabelsBeside(const std::vector<double>& values) {
    std::vector<bool> beside(values.size(), false);
    double total = 0;
    for (const double value : values) total += std::max(0.0, value);
    if (total <= 0) return beside;
    // The middle of each slice in degrees, the slices following each other round the pie.
    std::vector<double> middles(values.size());
    double start = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double span = std::max(0.0, values[i]) / total * 360.0;
        middles[i] = start + span / 2;
        start += span;
    }
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&values](std::size_t a, std::size_t b) { return values[a] > values[b]; });
    std::vector<double> placed;
    for (const std::size_t i : order) {
        if (values[i] <= 0 || values[i] / total < kPieLabelShare) continue;
        const bool clear = std::all_of(placed.begin(), placed.end(), [&](double other) {
            const double apart = std::fabs(middles[i] - other);
            return std::min(apart, 360.0 - apart) >= kPieLabelGapDegrees;
        });
        if (!clear) continue;
        beside[i] = true;
        placed.push_back(middles[i]);
    }
    return beside;
}

std::vector<int> PieSliceHatches(const GraphData& graph) {
    // Two colours look alike when their parts differ by less than this in all (a grey step of
    // less than a tenth of the scale).
    constexpr int kAlike = 60;
    struct Look {
        ChartColors::Rgb Color;
        int Hatch = 0;
    };
    std::vector<Look> used;
    std::vector<int> hatches;
    for (int p = 1; p <= graph.PointCount(); ++p) {
        const ChartColors::Rgb color = graph.DrawnColorOf(p);
        const auto taken = [&](int hatch) {
            return std::any_of(used.begin(), used.end(), [&](const Look& look) {
                return look.Hatch == hatch && std::abs(look.Color.R - color.R) + std::abs(look.Color.G - color.G) +
                                                      std::abs(look.Color.B - color.B) <
                                                  kAlike;
            });
        };
        int hatch = 0;
        while (hatch <= kPieHatchCount && taken(hatch)) ++hatch;
        // Past every fill the looks must repeat: the fills then take turns.
        if (hatch > kPieHatchCount) hatch = (p - 1) % (kPieHatchCount + 1);
        used.push_back({color, hatch});
        hatches.push_back(hatch);
    }
    return hatches;
}

}  // namespace cindral
