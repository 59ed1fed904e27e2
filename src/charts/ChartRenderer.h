#pragma once

#include "charts/logic/GraphData.h"
#include "platform/richtext/PictureData.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>

class QGraphicsView;
class QPainter;
class QRectF;

namespace cindral {

// Draws the chart model with Qt Charts (through the chart drawing module, ChartDrawing.h): a line chart (one series a
// set over the point labels), a bar chart (one bar set a set) or a pie (one slice a point), with the sets' legends, the
// slots' colours (grey shades with DrawStyle 0), the value format's currency sign on the value
// axis and text sized by TextScale for the chart's width (or by TextSize for a picture).
struct ChartTextMetrics {
    double PixelsPerPoint = 96.0 / 72.0;  // of the surface drawn on
    double WidthTwips = 8970.0;           // of the chart
};

// Replaces everything the chart view (made by the chart drawing module) shows by the graph's data.
void DrawGraph(const GraphData& graph, QGraphicsView& view, const ChartTextMetrics& metrics);

// Paints the graph into a rectangle of a painter (a printed page) as a chart of sizeTwips
// drawn on a standard display would look, scaled to the rectangle.
void PaintGraph(const GraphData& graph, QPainter& painter, const QRectF& target, QSizeF sizeTwips);

// The resolution of chart pictures: 192 dots an inch, recorded in the file, so that a
// picture's natural size in twips is the size it was drawn for.
inline constexpr int kPictureDotsPerInch = 192;
int PictureDotsPerMeter();

// The pixels of the picture of a graph whose natural size is sizeTwips.
QSize GraphPicturePixels(QSizeF sizeTwips);

// The picture of a graph (the chart model's DrawMode 6), drawn at the picture resolution whose
// natural size is sizeTwips; its PNG content is written when first asked for.
richtext::DrawnPicture GraphPicture(const GraphData& graph, QSizeF sizeTwips);

// Writes the picture of a graph (the chart model's DrawMode 6) to path: PNG content at the
// picture resolution whose natural size is sizeTwips. The file is replaced whole or not at
// all; a picture that cannot be written throws cindral::Error.
void WriteGraphPicture(const GraphData& graph, QSizeF sizeTwips, const QString& path);

}  // namespace cindral
