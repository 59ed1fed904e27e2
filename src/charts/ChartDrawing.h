#pragma once

#include "charts/logic/GraphData.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class QGraphicsView;
class QPainter;
class QWidget;

namespace cindral {

// One chart as Qt Charts draws it: the chart model already turned into texts, values and
// colours (ChartRenderer), so that the drawing needs nothing of the model.
struct DrawnChart {
    struct Set {
        QString Name;          // its legend
        QList<double> Values;  // one a point
        QColor Color;
        Qt::PenStyle Pen = Qt::SolidLine;  // of a line
    };
    struct Slice {
        QString Label;
        double Value = 0.0;
        QColor Color;
        bool LabelBeside = true;                 // else it is named in the legend
        Qt::BrushStyle Fill = Qt::SolidPattern;  // a hatch is drawn over Color
    };
    ChartKind Kind = ChartKind::Line;
    int FontPixels = 12;         // of every text of the chart
    bool LegendVisible = false;  // of a line or bar chart
    QString ValuePrefix;         // before the whole amount of a value axis label
    QStringList Categories;      // the point labels, distinct
    std::vector<Set> Sets;       // of a line or bar chart
    std::vector<Slice> Slices;   // of a pie
    bool NoData = false;         // a pie of the no-data mark: its one label inside the slice
};

// Qt Charts and the code that draws with it live in a module of their own (the chart drawing
// module), opened when the first chart is made: the program starts without loading Qt Charts.
struct ChartDrawing {
    // A chart view (Qt's QChartView) for a window.
    QGraphicsView* (*NewView)(QWidget* parent);
    // Replaces everything the view's chart shows.
    void (*Draw)(const DrawnChart& chart, QGraphicsView& view);
    // Paints the chart laid out at `size` (pixels) into the painter's target rectangle.
    void (*Render)(const DrawnChart& chart, QSizeF size, QPainter& painter, const QRectF& target);
};

// The module's one entry point; its name is looked up when the module is opened.
using ChartDrawingEntry = const ChartDrawing*();
inline constexpr const char* kChartDrawingEntry = "cindral_chart_drawing";

// The chart drawing module, opened on first use; throws cindral::Error when it cannot be.
const ChartDrawing& TheChartDrawing();
// Whether the module is there, without opening it (the start-up's chart probe).
bool ChartDrawingFound();

}  // namespace cindral
