#pragma once

#include <string>
#include <vector>

namespace cindral {

// What one chart draws.
enum class ChartKind { Line, Bar, Pie };

// The colour numbers of the chart model: the sixteen colours of a classic palette. Slots are
// coloured with them; 7, 8 and 15 are the greys of the grey style.
namespace ChartColors {
inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int Green = 2;
inline constexpr int Cyan = 3;
inline constexpr int Red = 4;
inline constexpr int Magenta = 5;
inline constexpr int Brown = 6;
inline constexpr int LightGrey = 7;
inline constexpr int DarkGrey = 8;
inline constexpr int LightBlue = 9;
inline constexpr int LightGreen = 10;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;
inline constexpr int LightMagenta = 13;
inline constexpr int Yellow = 14;
inline constexpr int White = 15;
// The colour a slot has of its own (slot 1 up), until a colour is given to it.
int OwnSlotColor(int slot);
// The red, green and blue parts of a colour number (0 to 15; others are black).
struct Rgb {
    int R = 0;
    int G = 0;
    int B = 0;
};
Rgb ToRgb(int color);
// The grey level (0 black to 255 white) a colour prints as.
int GreyLevel(const Rgb& rgb);
}  // namespace ChartColors

// The data and look of one chart, addressed the way the chart builders fill it: a current set
// (series) and a current point, both counted from 1. Writing a point's value or label moves
// the current point on by one, so twelve labels written one after the other land on points 1
// to 12. The point count may grow or shrink; every set has as many points as the count.
//
// A slot is a series of a line or bar chart and a slice of a pie; its colour, pattern and
// symbol are read and written at the current point (slot = CurrentPoint). Slots keep their
// own colours until a colour is given; ColorReset(2) gives them back.
//
// Drawing is the renderer's (ChartRenderer); this model holds no pixels.
class GraphData {
public:
    explicit GraphData(ChartKind kind = ChartKind::Line) : kind_(kind) {}

    ChartKind Kind() const { return kind_; }

    int PointCount() const { return pointCount_; }
    void SetPointCount(int count);
    int CurrentPoint() const { return currentPoint_; }
    void SetCurrentPoint(int point) { currentPoint_ = point; }
    int CurrentSet() const { return currentSet_; }
    // Selecting a set beyond the last adds the sets up to it.
    void SetCurrentSet(int set);
    int SetCount() const { return static_cast<int>(sets_.size()); }

    // The value and label of the current point (of the current set); each moves the current
    // point on by one. A point outside 1 to PointCount is not stored.
    void PointValue(double value);
    void PointLabel(const std::string& label);
    double Value(int set, int point) const;
    const std::string& Label(int point) const;

    // The legend of the current set, and of any set.
    void SetLegend(const std::string& legend);
    const std::string& Legend(int set) const;

    // Style of the slot at the current point.
    int SlotColor() const { return SlotColorOf(currentPoint_); }
    void SetSlotColor(int color);
    int SlotPattern() const { return SlotPatternOf(currentPoint_); }
    void SetSlotPattern(int pattern);
    int SlotSymbol() const { return SlotSymbolOf(currentPoint_); }
    void SetSlotSymbol(int symbol);
    int SlotColorOf(int slot) const;
    int SlotPatternOf(int slot) const;
    int SlotSymbolOf(int slot) const;
    // 2 returns every slot to its own colour; other codes do nothing.
    void ColorReset(int code);

    // 0 grey, 1 colour.
    int DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int style) { drawStyle_ = style; }
    // 1 on a pie that shows only its no-data point.
    int NoDataMark() const { return noDataMark_; }
    void SetNoDataMark(int mark) { noDataMark_ = mark; }
    // Text size in percent, kept within 50 to 102.
    double TextScale() const { return textScale_; }
    void SetTextScale(double percent);
    // The text the next picture's texts follow (TextTarget 4: all texts) and their size (a
    // negative TextSize: tenths of a point at the picture's resolution).
    int TextTarget() const { return textTarget_; }
    void SetTextTarget(int target) { textTarget_ = target; }
    int TextSize() const { return textSize_; }
    void SetTextSize(int size) { textSize_ = size; }
    // The value label format ("\$#,##0": the currency sign written literally).
    const std::string& ValueFormat() const { return valueFormat_; }
    void SetValueFormat(std::string format) { valueFormat_ = std::move(format); }

    // How a slot is drawn: its colour, turned into its grey level (kept within 40 and 220, so
    // that no line vanishes into the white) in the grey style of DrawStyle 0; and the pen of a
    // line, by the slot's symbol in that style and by its pattern otherwise.
    ChartColors::Rgb DrawnColorOf(int slot) const;
    int LinePatternOf(int slot) const { return drawStyle_ == 0 ? SlotSymbolOf(slot) : SlotPatternOf(slot); }

    bool operator==(const GraphData&) const = default;

private:
    struct Style {
        int Color = -1;  // -1: the slot's own
        int Pattern = -1;
        int Symbol = -1;
        bool operator==(const Style&) const = default;
    };
    Style* StyleAt(int slot);

    ChartKind kind_;
    int pointCount_ = 0;
    int currentPoint_ = 1;
    int currentSet_ = 1;
    std::vector<std::vector<double>> sets_ = std::vector<std::vector<double>>(1);
    std::vector<std::string> legends_ = std::vector<std::string>(1);
    std::vector<std::string> labels_;
    std::vector<Style> styles_;
    int drawStyle_ = 1;
    int noDataMark_ = 0;
    double textScale_ = 100.0;
    int textTarget_ = 0;
    int textSize_ = 0;
    std::string valueFormat_;
};

}  // namespace cindral
