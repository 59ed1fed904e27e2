#include "charts/ChartRenderer.h"

#include "charts/ChartDrawing.h"
#include "charts/logic/PieLabels.h"
#include "model/Error.h"
#include "platform/richtext/PictureData.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace cindral {

namespace {

QColor SlotColor(const GraphData& graph, int slot) {
    const ChartColors::Rgb rgb = graph.DrawnColorOf(slot);
    return QColor(rgb.R, rgb.G, rgb.B);
}

// The value axis' text before the number: the currency sign of a format such as "\$#,##0".
QString ValuePrefix(const GraphData& graph) {
    const QString format = QString::fromStdString(graph.ValueFormat());
    if (!format.startsWith(u'\\')) return {};
    const qsizetype number = format.indexOf(u'#');
    return format.mid(1, number < 0 ? -1 : number - 1);
}

// The point labels as axis categories: an axis needs them distinct, so a repeated label gets
// a blank more.
QStringList Categories(const GraphData& graph) {
    QStringList categories;
    std::set<QString> seen;
    for (int p = 1; p <= graph.PointCount(); ++p) {
        QString label = QString::fromStdString(graph.Label(p));
        while (!seen.insert(label).second) label += u' ';
        categories.append(label);
    }
    return categories;
}

double TextPoints(const GraphData& graph, const ChartTextMetrics& metrics) {
    if (graph.TextTarget() == 4 && graph.TextSize() < 0) return -graph.TextSize() / 10.0;
    return std::clamp(9.0 * graph.TextScale() / 100.0 * metrics.WidthTwips / 8970.0, 7.0, 12.0);
}

bool HasLegends(const GraphData& graph) {
    for (int s = 1; s <= graph.SetCount(); ++s) {
        if (!graph.Legend(s).empty()) return true;
    }
    return false;
}

// The grey style: DrawStyle 0, or every slot drawn in one of the greys (or black).
bool IsGreyStyle(const GraphData& graph) {
    if (graph.DrawStyle() == 0) return true;
    const int slots = graph.Kind() == ChartKind::Pie ? graph.PointCount() : graph.SetCount();
    for (int slot = 1; slot <= slots; ++slot) {
        const int color = graph.SlotColorOf(slot);
        if (color != ChartColors::LightGrey && color != ChartColors::DarkGrey && color != ChartColors::White &&
            color != ChartColors::Black) {
            return false;
        }
    }
    return true;
}

// The chart as Qt Charts draws it, its texts sized for the metrics.
DrawnChart DrawnChartOf(const GraphData& graph, const ChartTextMetrics& metrics) {
    static constexpr Qt::PenStyle kGreyPens[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    DrawnChart drawn;
    drawn.Kind = graph.Kind();
    drawn.FontPixels = std::max(6, static_cast<int>(std::lround(TextPoints(graph, metrics) * metrics.PixelsPerPoint)));
    drawn.LegendVisible = HasLegends(graph);
    drawn.ValuePrefix = ValuePrefix(graph);
    if (graph.Kind() != ChartKind::Pie) {
        drawn.Categories = Categories(graph);
        for (int s = 1; s <= graph.SetCount(); ++s) {
            DrawnChart::Set set{QString::fromStdString(graph.Legend(s)),
                                {},
                                SlotColor(graph, s),
                                kGreyPens[static_cast<std::size_t>(graph.LinePatternOf(s)) % std::size(kGreyPens)]};
            for (int p = 1; p <= graph.PointCount(); ++p) set.Values.append(graph.Value(s, p));
            drawn.Sets.push_back(std::move(set));
        }
        return drawn;
    }
    drawn.NoData = graph.NoDataMark() != 0 && graph.PointCount() == 1 && graph.Value(1, 1) == 0.0;
    std::vector<double> values;
    for (int p = 1; p <= graph.PointCount(); ++p) values.push_back(drawn.NoData ? 1.0 : graph.Value(1, p));
    // Slices too small or too close to a larger one for a label of their own are named in the
    // legend instead, so that labels never overlap.
    const std::vector<bool> beside = drawn.NoData ? std::vector<bool>(values.size(), true) : PieLabelsBeside(values);
    // Repeated and alike colours are told apart by a hatch, in the pie and in its legend.
    static constexpr Qt::BrushStyle kFills[] = {Qt::SolidPattern,     Qt::BDiagPattern, Qt::FDiagPattern,
                                                Qt::CrossPattern,     Qt::HorPattern,   Qt::VerPattern,
                                                Qt::DiagCrossPattern, Qt::Dense4Pattern};
    static_assert(std::size(kFills) == kPieHatchCount + 1);
    const std::vector<int> hatches = PieSliceHatches(graph);
    for (int p = 1; p <= graph.PointCount(); ++p) {
        const std::size_t i = static_cast<std::size_t>(p - 1);
        drawn.Slices.push_back({QString::fromStdString(graph.Label(p)), std::max(0.0, values[i]),
                                drawn.NoData ? QColor(223, 223, 223) : SlotColor(graph, p), beside[i],
                                drawn.NoData ? Qt::SolidPattern : kFills[static_cast<std::size_t>(hatches[i])]});
    }
    return drawn;
}

}  // namespace

void DrawGraph(const GraphData& graph, QGraphicsView& view, const ChartTextMetrics& metrics) {
    TheChartDrawing().Draw(DrawnChartOf(graph, metrics), view);
}

int PictureDotsPerMeter() {
    return static_cast<int>(std::lround(kPictureDotsPerInch / 0.0254));
}

void PaintGraph(const GraphData& graph, QPainter& painter, const QRectF& target, QSizeF sizeTwips) {
    constexpr double kScreenTwipsPerPixel = 15.0;
    const QSizeF pixels(std::max(1.0, sizeTwips.width() / kScreenTwipsPerPixel),
                        std::max(1.0, sizeTwips.height() / kScreenTwipsPerPixel));
    const DrawnChart drawn = DrawnChartOf(graph, ChartTextMetrics{96.0 / 72.0, sizeTwips.width()});
    const ChartDrawing& drawing = TheChartDrawing();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.Render(drawn, pixels, painter, target);
    painter.restore();
}

QSize GraphPicturePixels(QSizeF sizeTwips) {
    const double twipsPerDot = 1440.0 / kPictureDotsPerInch;
    return {std::max(1, static_cast<int>(std::lround(sizeTwips.width() / twipsPerDot))),
            std::max(1, static_cast<int>(std::lround(sizeTwips.height() / twipsPerDot)))};
}

richtext::DrawnPicture GraphPicture(const GraphData& graph, QSizeF sizeTwips) {
    const QSize pixels = GraphPicturePixels(sizeTwips);
    // Drawn when first shown or written, from the chart as it is now.
    const auto draw = [graph, sizeTwips, pixels] {
        const DrawnChart drawn = DrawnChartOf(graph, ChartTextMetrics{kPictureDotsPerInch / 72.0, sizeTwips.width()});
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(PictureDotsPerMeter());
        image.setDotsPerMeterY(PictureDotsPerMeter());
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            TheChartDrawing().Render(drawn, QSizeF(pixels), painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        }
        return image;
    };
    // A chart in the grey style is a grey picture, its frame and texts included.
    return richtext::DrawnPicture(pixels, PictureDotsPerMeter(), IsGreyStyle(graph), draw);
}

void WriteGraphPicture(const GraphData& graph, QSizeF sizeTwips, const QString& path) {
    const QByteArray png = GraphPicture(graph, sizeTwips).Png();
    if (png.isEmpty()) throw Error("The chart picture could not be made.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        file.cancelWriting();
        throw Error("The chart picture \"" + path.toStdString() + "\" could not be written.");
    }
}

}  // namespace cindral
