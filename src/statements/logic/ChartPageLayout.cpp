#include "statements/logic/ChartPageLayout.h"

namespace cindral {

namespace {

constexpr double kHeaderTop = 540;
constexpr double kPictureGap = 540;
constexpr double kPictureShare = 0.9;
constexpr double kCornerPixels = 3;

}  // namespace

ChartPageLayout LayOutChartPage(const ChartPageInput& input) {
    ChartPageLayout layout;
    const double width = input.PageWidth;
    double y = kHeaderTop;
    for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
        const double lineWidth = input.LineWidths[i];
        layout.Lines[i] = {(width - lineWidth) / 2, y, lineWidth, input.LineHeights[i]};
        y += input.LineHeights[i];
    }
    const double pictureWidth = kPictureShare * width;
    const double shape = input.GraphWidth > 0 ? input.GraphHeight / input.GraphWidth : 0;
    layout.Picture = {(width - pictureWidth) / 2, y + kPictureGap, pictureWidth, pictureWidth * shape};
    layout.PageNumber = {width - input.PageNumberWidth - kCornerPixels * input.TwipsPerPixelX,
                         input.PageHeight - input.PageNumberHeight - kCornerPixels * input.TwipsPerPixelY,
                         input.PageNumberWidth, input.PageNumberHeight};
    return layout;
}

}  // namespace cindral
