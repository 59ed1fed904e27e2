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
    double pictureWidth = kPictureShare * width;
    const double shape = input.GraphWidth > 0 ? input.GraphHeight / input.GraphWidth : 0;
    const double pictureTop = y + kPictureGap;
    layout.PageNumber = {width - input.PageNumberWidth - kCornerPixels * input.TwipsPerPixelX,
                         input.PageHeight - input.PageNumberHeight - kCornerPixels * input.TwipsPerPixelY,
                         input.PageNumberWidth, input.PageNumberHeight};
    // A picture too tall for the page (a tall window printed in landscape) is made smaller,
    // keeping its shape, so that it ends above the page number's line.
    const double room = layout.PageNumber.Top - pictureTop;
    if (shape > 0 && room > 0 && pictureWidth * shape > room) pictureWidth = room / shape;
    layout.Picture = {(width - pictureWidth) / 2, pictureTop, pictureWidth, pictureWidth * shape};
    return layout;
}

}  // namespace cindral
