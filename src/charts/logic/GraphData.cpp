/*
 * Implements the chart model: the sixteen-colour palette lookups and GraphData's storage. Each
 * set's values are a vector sized to the point count, and there is one label per point. Slot
 * styles grow only when a style is written. Reads out of range give zero, an empty string or the
 * slot's default rather than failing. DrawnColorOf combines slot colour, palette and grey level
 * according to the draw style.
 */
#include "charts/logic/GraphData.h"

#include <algorithm>
#include <array>

namespace cindral {

namespace ChartColors {

// Slots below 1 count as slot 1; the colours repeat every twelve slots, so slot 13 matches slot 1.
int OwnSlotColor(int slot) {
    static constexpr std::array<int, 12> kOwn{LightBlue, LightRed, LightGreen, Yellow, LightCyan, LightMagenta,
                                              Blue,      Red,      Green,      Brown,  Cyan,      Magenta};
    if (slot < 1) slot = 1;
    return kOwn[static_cast<std::size_t>(slot - 1) % kOwn.size()];
}

Rgb ToRgb(int color) {
    static constexpr std::array<Rgb, 16> kPalette{{{0, 0, 0},
                                                   {0, 0, 128},
                                                   {0, 128, 0},
                                                   {0, 128, 128},
                                                   {128, 0, 0},
                                                   {128, 0, 128},
                                                   {128, 128, 0},
                                                   {192, 192, 192},
                                                   {128, 128, 128},
                                                   {0, 0, 255},
                                                   {0, 200, 0},
                                                   {0, 200, 200},
                                                   {255, 0, 0},
                                                   {255, 0, 255},
                                                   {230, 200, 0},
                                                   {255, 255, 255}}};
    // Any number outside 0 to 15 yields the default Rgb, black.
    if (color < 0 || color >= static_cast<int>(kPalette.size())) return {};
    return kPalette[static_cast<std::size_t>(color)];
}

int GreyLevel(const Rgb& rgb) {
    // The weights add up to 32, so white stays 255; pure red (255, 0, 0) gives 2805 / 32 = 87.
    return (rgb.R * 11 + rgb.G * 16 + rgb.B * 5) / 32;
}

}  // namespace ChartColors

namespace {

// Lets the reference-returning getters return an empty string for out-of-range requests.
const std::string kEmpty;

}  // namespace

void GraphData::SetPointCount(int count) {
    // Negative counts become 0. Growing pads every set with 0.0 and the labels with empty text,
    // and shrinking truncates them; slot styles are not touched.
    pointCount_ = std::max(0, count);
    const auto size = static_cast<std::size_t>(pointCount_);
    for (auto& set : sets_) set.resize(size, 0.0);
    labels_.resize(size);
}

void GraphData::SetCurrentSet(int set) {
    currentSet_ = set;
    if (set > SetCount()) {
        // New sets are filled with pointCount_ zeros so every set keeps the point count; a set
        // below 1 becomes current but creates nothing, and writes to it are dropped.
        sets_.resize(static_cast<std::size_t>(set), std::vector<double>(static_cast<std::size_t>(pointCount_), 0.0));
        legends_.resize(static_cast<std::size_t>(set));
    }
}

void GraphData::PointValue(double value) {
    if (currentSet_ >= 1 && currentSet_ <= SetCount() && currentPoint_ >= 1 && currentPoint_ <= pointCount_) {
        sets_[static_cast<std::size_t>(currentSet_ - 1)][static_cast<std::size_t>(currentPoint_ - 1)] = value;
    }
    // The point moves on even when nothing is stored, so a run of writes stays aligned with points
    // 1, 2, 3 and so on.
    ++currentPoint_;
}

void GraphData::PointLabel(const std::string& label) {
    if (currentPoint_ >= 1 && currentPoint_ <= pointCount_)
        labels_[static_cast<std::size_t>(currentPoint_ - 1)] = label;
    ++currentPoint_;
}

double GraphData::Value(int set, int point) const {
    if (set < 1 || set > SetCount() || point < 1 || point > pointCount_) return 0.0;
    return sets_[static_cast<std::size_t>(set - 1)][static_cast<std::size_t>(point - 1)];
}

const std::string& GraphData::Label(int point) const {
    if (point < 1 || point > pointCount_) return kEmpty;
    return labels_[static_cast<std::size_t>(point - 1)];
}

void GraphData::SetLegend(const std::string& legend) {
    if (currentSet_ >= 1 && currentSet_ <= SetCount()) legends_[static_cast<std::size_t>(currentSet_ - 1)] = legend;
}

const std::string& GraphData::Legend(int set) const {
    if (set < 1 || set > SetCount()) return kEmpty;
    return legends_[static_cast<std::size_t>(set - 1)];
}

GraphData::Style* GraphData::StyleAt(int slot) {
    if (slot < 1) return nullptr;
    // Grows the styles up to the slot; new styles hold -1 everywhere, meaning the slot's defaults.
    if (static_cast<std::size_t>(slot) > styles_.size()) styles_.resize(static_cast<std::size_t>(slot));
    return &styles_[static_cast<std::size_t>(slot - 1)];
}

void GraphData::SetSlotColor(int color) {
    // A current point below 1 writes nothing.
    if (Style* style = StyleAt(currentPoint_)) style->Color = color;
}

void GraphData::SetSlotPattern(int pattern) {
    if (Style* style = StyleAt(currentPoint_)) style->Pattern = pattern;
}

void GraphData::SetSlotSymbol(int symbol) {
    if (Style* style = StyleAt(currentPoint_)) style->Symbol = symbol;
}

int GraphData::SlotColorOf(int slot) const {
    // A negative colour, or a slot never styled, falls back to the slot's own colour.
    if (slot >= 1 && static_cast<std::size_t>(slot) <= styles_.size()) {
        const int color = styles_[static_cast<std::size_t>(slot - 1)].Color;
        if (color >= 0) return color;
    }
    return ChartColors::OwnSlotColor(slot);
}

ChartColors::Rgb GraphData::DrawnColorOf(int slot) const {
    const ChartColors::Rgb rgb = ChartColors::ToRgb(SlotColorOf(slot));
    if (drawStyle_ != 0) return rgb;
    // Example grey levels: pure red gives 87, black gives 0 raised to 40, and white gives 255
    // lowered to 220.
    const int grey = std::clamp(ChartColors::GreyLevel(rgb), 40, 220);
    return {grey, grey, grey};
}

int GraphData::SlotPatternOf(int slot) const {
    if (slot >= 1 && static_cast<std::size_t>(slot) <= styles_.size()) {
        const int pattern = styles_[static_cast<std::size_t>(slot - 1)].Pattern;
        if (pattern >= 0) return pattern;
    }
    // Patterns default to 0 for unstyled slots.
    return 0;  // solid
}

int GraphData::SlotSymbolOf(int slot) const {
    if (slot >= 1 && static_cast<std::size_t>(slot) <= styles_.size()) {
        const int symbol = styles_[static_cast<std::size_t>(slot - 1)].Symbol;
        if (symbol >= 0) return symbol;
    }
    // Default symbols cycle 0 to 3, so slot 5 is back to 0.
    return slot < 1 ? 0 : (slot - 1) % 4;
}

void GraphData::ColorReset(int code) {
    if (code != 2) return;
    // Only styles already created are reset, and only their colour; patterns and symbols stay.
    for (Style& style : styles_) style.Color = -1;
}

void GraphData::SetTextScale(double percent) {
    // Example: 60 is kept as it is, and 120 becomes 102.
    textScale_ = std::clamp(percent, 50.0, 102.0);
}

}  // namespace cindral
