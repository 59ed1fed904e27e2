// The chart drawing module: everything of the program that uses Qt Charts. Built as a library
// of its own that the program opens when the first chart is made (charts/ChartDrawing.h).
#include "charts/ChartDrawing.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBrush>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace cindral {

namespace {

// A value axis label: the value prefix (the currency sign) before the whole amount, a minus
// sign in front of both. The amount is grouped the plan's way ("1,250"), whatever the desktop's
// settings, so that a chart reads the same on every desktop.
QString MoneyLabel(const DrawnChart& drawn, double value) {
    static const QLocale kPlanLanguage(QLocale::English, QLocale::UnitedStates);
    const auto whole = static_cast<qlonglong>(std::llround(std::fabs(value)));
    return (value < -0.5 ? QStringLiteral("-") : QString()) + drawn.ValuePrefix + kPlanLanguage.toString(whole);
}

void AddValueAxis(QChart& chart, const DrawnChart& drawn, const QFont& font, QAbstractSeries* series,
                  QAbstractAxis* categories) {
    double low = 0.0;
    double high = 0.0;
    for (const DrawnChart::Set& set : drawn.Sets) {
        for (const double value : set.Values) {
            low = std::min(low, value);
            high = std::max(high, value);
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
        values->append(MoneyLabel(drawn, value), value);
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

void DrawLines(const DrawnChart& drawn, QChart& chart, const QFont& font) {
    if (drawn.Sets.empty()) return;
    auto* axis = new QBarCategoryAxis;
    axis->append(drawn.Categories);
    bool first = true;
    for (const DrawnChart::Set& set : drawn.Sets) {
        auto* series = new QLineSeries;
        series->setName(set.Name);
        for (qsizetype p = 0; p < set.Values.size(); ++p) series->append(static_cast<double>(p), set.Values[p]);
        QPen pen(set.Color);
        pen.setWidthF(2.0);
        pen.setStyle(set.Pen);
        series->setPen(pen);
        series->setPointsVisible(true);
        chart.addSeries(series);
        if (first) {
            AddValueAxis(chart, drawn, font, series, axis);
            first = false;
        } else {
            for (QAbstractAxis* a : chart.axes()) series->attachAxis(a);
        }
    }
}

void DrawBars(const DrawnChart& drawn, QChart& chart, const QFont& font) {
    auto* series = new QBarSeries;
    for (const DrawnChart::Set& set : drawn.Sets) {
        auto* bars = new QBarSet(set.Name);
        bars->append(set.Values);
        bars->setColor(set.Color);
        bars->setBorderColor(Qt::black);
        series->append(bars);
    }
    chart.addSeries(series);
    auto* axis = new QBarCategoryAxis;
    axis->append(drawn.Categories);
    AddValueAxis(chart, drawn, font, series, axis);
}

// The legend of a pie, drawn here rather than by Qt Charts, whose swatches are half a line of
// text tall: too small on paper for a hatch to match its slice. Here a swatch is as tall as a
// line of its text. It stands at the chart's right edge, centred, in room kept free by the
// chart's right margin.
class PieLegend final : public QGraphicsObject {
public:
    struct Entry {
        QString Label;
        QBrush Fill;
    };
    static constexpr int kType = UserType + 17;

    PieLegend(QChart& chart, std::vector<Entry> entries, const QFont& font)
        : QGraphicsObject(&chart), entries_(std::move(entries)), font_(font) {
        const QFontMetricsF metrics(font_);
        swatch_ = std::ceil(metrics.height());
        line_ = std::ceil(metrics.height() * 1.35);
        gap_ = std::ceil(metrics.averageCharWidth());
        double text = 0.0;
        for (const Entry& entry : entries_) text = std::max(text, metrics.horizontalAdvance(entry.Label));
        size_ = QSizeF(swatch_ + gap_ + std::ceil(text), line_ * static_cast<double>(entries_.size()));
        setZValue(10);
        Place(chart);
        connect(&chart, &QGraphicsWidget::geometryChanged, this, [this, &chart] { Place(chart); });
    }
    // The width the legend takes at the chart's right, its gap from the pie included.
    double Room() const { return size_.width() + 2 * gap_ + kEdge; }

    int type() const override { return kType; }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), size_); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->save();
        painter->setFont(font_);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const double top = line_ * static_cast<double>(i);
            const QRectF box(0, top + (line_ - swatch_) / 2, swatch_, swatch_);
            // A hatch is drawn over white, as in the slice.
            painter->fillRect(box, Qt::white);
            painter->fillRect(box, entries_[i].Fill);
            painter->setPen(QPen(Qt::black, 0));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(box);
            painter->drawText(QRectF(swatch_ + gap_, top, size_.width() - swatch_ - gap_, line_),
                              Qt::AlignLeft | Qt::AlignVCenter, entries_[i].Label);
        }
        painter->restore();
    }

private:
    void Place(const QChart& chart) {
        const QSizeF area = chart.size();
        setPos(area.width() - size_.width() - gap_ - kEdge, std::max(0.0, (area.height() - size_.height()) / 2));
    }

    static constexpr double kEdge = 4;  // the chart's own margin

    std::vector<Entry> entries_;
    QFont font_;
    double swatch_ = 0;
    double line_ = 0;
    double gap_ = 0;
    QSizeF size_;
};

// A slice's fill: its colour, and over it the hatch in black (in white over a dark colour).
// Qt's own hatches are a device pixel wide and eight apart, whatever the resolution, in the
// slice's colour on nothing: on a picture of 192 dots an inch seen small, a light one all but
// vanishes. These are drawn on a tile sized by the chart's text, so they look the same on the
// screen, in a picture and on paper.
QBrush SliceFill(const QColor& color, Qt::BrushStyle hatch, int fontPixels) {
    if (hatch == Qt::SolidPattern) return QBrush(color);
    const double tile = std::max(6, (2 * fontPixels + 2) / 3);
    const int side = static_cast<int>(tile);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(
        QPen(color.lightness() < 110 ? Qt::white : Qt::black, std::max(1.0, tile / 7.0), Qt::SolidLine, Qt::FlatCap));
    // Lines that run on over the tile's edges, so that the tiles join.
    const auto rising = [&p, tile] {
        for (const double at : {-tile, 0.0, tile}) p.drawLine(QPointF(at, tile), QPointF(at + tile, 0));
    };
    const auto falling = [&p, tile] {
        for (const double at : {-tile, 0.0, tile}) p.drawLine(QPointF(at, 0), QPointF(at + tile, tile));
    };
    const auto across = [&p, tile] { p.drawLine(QPointF(0, tile / 2), QPointF(tile, tile / 2)); };
    const auto down = [&p, tile] { p.drawLine(QPointF(tile / 2, 0), QPointF(tile / 2, tile)); };
    switch (hatch) {
        case Qt::BDiagPattern:
            rising();
            break;
        case Qt::FDiagPattern:
            falling();
            break;
        case Qt::DiagCrossPattern:
            rising();
            falling();
            break;
        case Qt::HorPattern:
            across();
            break;
        case Qt::VerPattern:
            down();
            break;
        case Qt::CrossPattern:
            across();
            down();
            break;
        default: {
            // Dots: two squares a tile, on the diagonal.
            p.setPen(Qt::NoPen);
            p.setBrush(color.lightness() < 110 ? Qt::white : Qt::black);
            const double dot = tile / 3;
            p.drawRect(QRectF(tile / 4 - dot / 2, tile / 4 - dot / 2, dot, dot));
            p.drawRect(QRectF(3 * tile / 4 - dot / 2, 3 * tile / 4 - dot / 2, dot, dot));
            break;
        }
    }
    p.end();
    return QBrush(image);
}

constexpr double kPieSize = 0.62;            // of the plot area's smaller side
constexpr double kPieLabelArmFactor = 0.12;  // of the radius
constexpr double kPieLabelGap = 5.0;         // Qt Charts' gap between a slice and its label's arm

// The pie's size and place in a plot area such that its labels beside it fit: Qt Charts cuts
// short a label that would run past the plot area ("Rent and common ..."). The pie keeps its
// usual size where the labels fit beside it, else is made as much smaller as they need (down to
// half its size) and moved off the centre towards the side with the shorter labels.
void FitPieToLabels(QPieSeries& series, const QRectF& area, const QFont& font) {
    const double side = std::min(area.width(), area.height());
    if (side <= 0) return;
    struct Label {
        double Sine;   // of the angle of its slice's middle, clockwise from twelve o'clock
        double Width;  // of its text, with the margins of the text item Qt Charts sets it in
    };
    std::vector<Label> left;
    std::vector<Label> right;
    const QFontMetricsF metrics(font);
    for (QPieSlice* slice : series.slices()) {
        if (!slice->isLabelVisible() || slice->labelPosition() != QPieSlice::LabelOutside) continue;
        const double middle = std::fmod(slice->startAngle() + slice->angleSpan() / 2, 360.0);
        const Label label{std::sin(qDegreesToRadians(middle)), metrics.horizontalAdvance(slice->label()) + 10.0};
        (middle < 180 ? right : left).push_back(label);
    }
    // How far the pie and the labels of one side reach out from the centre.
    const auto reach = [](const std::vector<Label>& labels, double radius) {
        double out = radius;
        for (const Label& label : labels) {
            out =
                std::max(out, std::abs(label.Sine) * ((1 + kPieLabelArmFactor) * radius + kPieLabelGap) + label.Width);
        }
        return out;
    };
    const auto fits = [&](double radius) { return reach(left, radius) + reach(right, radius) <= area.width(); };
    const double usual = kPieSize * side / 2;
    double radius = usual;
    if (!fits(radius)) {
        double low = usual / 2;
        double high = usual;
        for (int step = 0; step < 20 && fits(low); ++step) {
            const double mid = (low + high) / 2;
            (fits(mid) ? low : high) = mid;
        }
        radius = low;
    }
    const double from = area.left() + reach(left, radius);
    const double to = area.right() - reach(right, radius);
    const double centre = from <= to ? std::clamp(area.center().x(), from, to) : (from + to) / 2;
    series.setPieSize(2 * radius / side);
    series.setHorizontalPosition((centre - area.left()) / area.width());
}

void DrawPie(const DrawnChart& drawn, QChart& chart, const QFont& font) {
    auto* series = new QPieSeries;
    series->setPieSize(kPieSize);
    // Every slice outlined in black, its width following the text's size. (Set as a pen of the
    // slice's own, not as a border colour: a border colour the same as the default pen's is no
    // change to Qt Charts, and the chart's theme then outlines the slice in white.)
    const QPen outline(Qt::black, std::max(1.0, drawn.FontPixels / 12.0));
    std::vector<PieLegend::Entry> legend;
    for (const DrawnChart::Slice& s : drawn.Slices) {
        auto* slice = series->append(s.Label, s.Value);
        slice->setBrush(SliceFill(s.Color, s.Fill, drawn.FontPixels));
        slice->setPen(outline);
        slice->setLabelFont(font);
        slice->setLabelColor(Qt::black);
        slice->setLabelArmLengthFactor(kPieLabelArmFactor);
        slice->setLabelVisible(s.LabelBeside);
        slice->setLabelPosition(drawn.NoData ? QPieSlice::LabelInsideHorizontal : QPieSlice::LabelOutside);
        if (!s.LabelBeside) legend.push_back({s.Label, slice->brush()});
    }
    chart.addSeries(series);
    QObject::connect(&chart, &QChart::plotAreaChanged, series,
                     [series, font](const QRectF& area) { FitPieToLabels(*series, area, font); });
    chart.legend()->setVisible(false);
    if (legend.empty()) return;
    const auto* drawnLegend = new PieLegend(chart, std::move(legend), font);
    const QMargins margins = chart.margins();
    chart.setMargins(QMargins(margins.left(), margins.top(),
                              margins.right() + static_cast<int>(std::ceil(drawnLegend->Room())), margins.bottom()));
}

void DrawOnChart(const DrawnChart& drawn, QChart& chart) {
    chart.removeAllSeries();
    for (QGraphicsItem* item : chart.childItems()) {
        if (item->type() == PieLegend::kType) delete item;
    }
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundRoundness(0);
    chart.setMargins(QMargins(4, 4, 4, 4));
    chart.setLocalizeNumbers(true);
    QFont font = chart.font();
    font.setPixelSize(drawn.FontPixels);
    chart.legend()->setFont(font);
    chart.legend()->setLabelColor(Qt::black);
    chart.setPlotAreaBackgroundVisible(false);
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.legend()->setVisible(drawn.Kind != ChartKind::Pie && drawn.LegendVisible);
    switch (drawn.Kind) {
        case ChartKind::Line:
            DrawLines(drawn, chart, font);
            break;
        case ChartKind::Bar:
            DrawBars(drawn, chart, font);
            break;
        case ChartKind::Pie:
            DrawPie(drawn, chart, font);
            break;
    }
}

QGraphicsView* NewView(QWidget* parent) {
    return new QChartView(parent);
}

void Draw(const DrawnChart& drawn, QGraphicsView& view) {
    DrawOnChart(drawn, *static_cast<QChartView&>(view).chart());
}

void Render(const DrawnChart& drawn, QSizeF size, QPainter& painter, const QRectF& target) {
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    // Sized once everything is on it: a chart that has its size places its items anew as each
    // series and axis is added.
    DrawOnChart(drawn, *chart);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    chart->layout()->activate();
    scene.render(&painter, target, QRectF(QPointF(0, 0), size));
}

constexpr ChartDrawing kDrawing{NewView, Draw, Render};

}  // namespace

}  // namespace cindral

extern "C" __attribute__((visibility("default"))) const cindral::ChartDrawing* cindral_chart_drawing() {
    return &cindral::kDrawing;
}
