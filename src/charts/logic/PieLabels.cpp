#include "charts/logic/PieLabels.h"

#include <algorithm>
#include <cmath>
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

}  // namespace cindral
