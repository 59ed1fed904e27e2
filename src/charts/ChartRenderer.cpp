#include "charts/ChartRenderer.h"

#include "charts/logic/PieLabels.h"
#include "model/Error.h"
#include "platform/richtext/PictureData.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QSaveFile>
#include <QValueAxis>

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

// A value axis label: the currency sign of the value format before the whole amount, a
// minus sign in front of both.
QString MoneyLabel(const GraphData& graph, double value) {
    const auto whole = static_cast<qlonglong>(std::llround(std::fabs(value)));
    return (value < -0.5 ? QStringLiteral("-") : QString()) + ValuePrefix(graph) + QLocale().toString(whole);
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

void AddValueAxis(QChart& chart, const GraphData& graph, const QFont& font, QAbstractSeries* series,
                  QAbstractAxis* categories) {
    double low = 0.0;
    double high = 0.0;
    for (int s = 1; s <= graph.SetCount(); ++s) {
        for (int p = 1; p <= graph.PointCount(); ++p) {
            low = std::min(low, graph.Value(s, p));
            high = std::max(high, graph.Value(s, p));
        }
    }
    if (high <= low) high = low + 1.0;
    // Nice round ticks, labelled as money: "-$10,000" with the locale's grouping.
    QValueAxis nice;
    nice.setRange(low, high);
    nice.applyNiceNumbers();
    auto* values = new QCategoryAxis;
    values->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    values->setRange(nice.min(), nice.max());
    values->setStartValue(nice.min());
    const int ticks = std::max(2, nice.tickCount());
    const double step = (nice.max() - nice.min()) / (ticks - 1);
    for (int i = 0; i < ticks; ++i) {
        const double value = nice.min() + step * i;
        values->append(MoneyLabel(graph, value), value);
    }
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(values), categories}) {
        axis->setLabelsFont(font);
        axis->setLabelsColor(Qt::black);
        axis->setLinePenColor(QColor(96, 96, 96));
        axis->setGridLineColor(QColor(216, 216, 216));
        axis->setMinorGridLineColor(QColor(232, 232, 232));
        axis->setShadesVisible(false);
    }
    chart.addAxis(categories, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
}

void DrawLines(const GraphData& graph, QChart& chart, const QFont& font) {
    static constexpr Qt::PenStyle kGreyPens[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    auto* axis = new QBarCategoryAxis;
    axis->append(Categories(graph));
    for (int s = 1; s <= graph.SetCount(); ++s) {
        auto* series = new QLineSeries;
        series->setName(QString::fromStdString(graph.Legend(s)));
        for (int p = 1; p <= graph.PointCount(); ++p) series->append(p - 1, graph.Value(s, p));
        QPen pen(SlotColor(graph, s));
        pen.setWidthF(2.0);
        pen.setStyle(kGreyPens[static_cast<std::size_t>(graph.LinePatternOf(s)) % std::size(kGreyPens)]);
        series->setPen(pen);
        series->setPointsVisible(true);
        chart.addSeries(series);
        if (s == 1) {
            AddValueAxis(chart, graph, font, series, axis);
        } else {
            for (QAbstractAxis* a : chart.axes()) series->attachAxis(a);
        }
    }
}

void DrawBars(const GraphData& graph, QChart& chart, const QFont& font) {
    auto* series = new QBarSeries;
    for (int s = 1; s <= graph.SetCount(); ++s) {
        auto* set = new QBarSet(QString::fromStdString(graph.Legend(s)));
        for (int p = 1; p <= graph.PointCount(); ++p) set->append(graph.Value(s, p));
        set->setColor(SlotColor(graph, s));
        set->setBorderColor(Qt::black);
        series->append(set);
    }
    chart.addSeries(series);
    auto* axis = new QBarCategoryAxis;
    axis->append(Categories(graph));
    AddValueAxis(chart, graph, font, series, axis);
}

void DrawPie(const GraphData& graph, QChart& chart, const QFont& font) {
    auto* series = new QPieSeries;
    series->setPieSize(0.62);
    const bool noData = graph.NoDataMark() != 0 && graph.PointCount() == 1 && graph.Value(1, 1) == 0.0;
    std::vector<double> values;
    for (int p = 1; p <= graph.PointCount(); ++p) values.push_back(noData ? 1.0 : graph.Value(1, p));
    // Slices too small or too close to a larger one for a label of their own are named in the
    // legend instead, so that labels never overlap.
    const std::vector<bool> beside = noData ? std::vector<bool>(values.size(), true) : PieLabelsBeside(values);
    for (int p = 1; p <= graph.PointCount(); ++p) {
        const std::size_t i = static_cast<std::size_t>(p - 1);
        auto* slice = series->append(QString::fromStdString(graph.Label(p)), std::max(0.0, values[i]));
        slice->setColor(noData ? QColor(223, 223, 223) : SlotColor(graph, p));
        slice->setBorderColor(Qt::black);
        slice->setLabelFont(font);
        slice->setLabelColor(Qt::black);
        slice->setLabelArmLengthFactor(0.12);
        slice->setLabelVisible(beside[i]);
        slice->setLabelPosition(noData ? QPieSlice::LabelInsideHorizontal : QPieSlice::LabelOutside);
    }
    chart.addSeries(series);
    const bool inLegend = std::find(beside.begin(), beside.end(), false) != beside.end();
    chart.legend()->setVisible(inLegend);
    if (!inLegend) return;
    chart.legend()->setAlignment(Qt::AlignRight);
    const QList<QLegendMarker*> markers = chart.legend()->markers(series);
    for (qsizetype i = 0; i < markers.size() && static_cast<std::size_t>(i) < beside.size(); ++i) {
        markers[i]->setVisible(!beside[static_cast<std::size_t>(i)]);
    }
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

}  // namespace

void DrawGraph(const GraphData& graph, QChart& chart, const ChartTextMetrics& metrics) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundRoundness(0);
    chart.setMargins(QMargins(4, 4, 4, 4));
    chart.setLocalizeNumbers(true);
    QFont font = chart.font();
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(TextPoints(graph, metrics) * metrics.PixelsPerPoint))));
    chart.legend()->setFont(font);
    chart.legend()->setLabelColor(Qt::black);
    chart.setPlotAreaBackgroundVisible(false);
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.legend()->setVisible(graph.Kind() != ChartKind::Pie && HasLegends(graph));
    switch (graph.Kind()) {
        case ChartKind::Line:
            DrawLines(graph, chart, font);
            break;
        case ChartKind::Bar:
            DrawBars(graph, chart, font);
            break;
        case ChartKind::Pie:
            DrawPie(graph, chart, font);
            break;
    }
}


int PictureDotsPerMeter() {
    return static_cast<int>(std::lround(kPictureDotsPerInch / 0.0254));
}

void PaintGraph(const GraphData& graph, QPainter& painter, const QRectF& target, QSizeF sizeTwips) {
    constexpr double kScreenTwipsPerPixel = 15.0;
    const QSizeF pixels(std::max(1.0, sizeTwips.width() / kScreenTwipsPerPixel),
                        std::max(1.0, sizeTwips.height() / kScreenTwipsPerPixel));
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), pixels));
    DrawGraph(graph, *chart, ChartTextMetrics{96.0 / 72.0, sizeTwips.width()});
    chart->layout()->activate();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, QRectF(QPointF(0, 0), pixels));
    painter.restore();
}

QSize GraphPicturePixels(QSizeF sizeTwips) {
    const double twipsPerDot = 1440.0 / kPictureDotsPerInch;
    return {std::max(1, static_cast<int>(std::lround(sizeTwips.width() / twipsPerDot))),
            std::max(1, static_cast<int>(std::lround(sizeTwips.height() / twipsPerDot)))};
}

QByteArray GraphPicture(const GraphData& graph, QSizeF sizeTwips, QImage* shown) {
    const QSize pixels = GraphPicturePixels(sizeTwips);
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(pixels)));
    DrawGraph(graph, *chart, ChartTextMetrics{kPictureDotsPerInch / 72.0, sizeTwips.width()});
    chart->layout()->activate();
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(PictureDotsPerMeter());
    image.setDotsPerMeterY(PictureDotsPerMeter());
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)), QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    // A chart in the grey style is a grey picture, its frame and texts included.
    const QByteArray png = richtext::WritePng(image, IsGreyStyle(graph), shown);
    if (png.isEmpty()) throw Error("The chart picture could not be made.");
    return png;
}

void WriteGraphPicture(const GraphData& graph, QSizeF sizeTwips, const QString& path) {
    const QByteArray png = GraphPicture(graph, sizeTwips);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        file.cancelWriting();
        throw Error("The chart picture \"" + path.toStdString() + "\" could not be written.");
    }
}

}  // namespace cindral
