#pragma once

#include "charts/logic/ChartBuilders.h"
#include "charts/logic/ChartTable.h"
#include "platform/forms/ReportFrameWindow.h"
#include "platform/richtext/PictureData.h"

#include <QSizeF>

class QImage;

#include <array>
#include <optional>

class QGraphicsView;

namespace cindral {

struct WindowContext;

// A chart window over the main window's client area: the title panel "SSPanel1" (chart icon,
// the caption with its view suffix) over four charts "Graph1(0)" to "Graph1(3)" (Year 1,
// Year 2, Year 3, the summary) stacked in one place, of which the view selection shows one.
// Tagged "CHART"; the right mouse button pops up the main window's View menu. The title panel,
// Esc and the main window's report frame are the ReportFrameWindow's.
class ChartWindow : public ReportFrameWindow {
    Q_OBJECT

public:
    // A window as its load leaves it: the window's stored design in all four charts. For the
    // main window's registry or, for a plan picture, on its own and never shown.
    ChartWindow(ChartWindowId id, const WindowContext& context, QWidget* parent = nullptr);
    // A window on its own that is never shown and only gives the pictures of its charts (a plan
    // picture): the same window without the views that show the charts on screen.
    struct PicturesOnly {};
    ChartWindow(ChartWindowId id, const WindowContext& context, PicturesOnly);
    ~ChartWindow() override;

    ChartWindowId Id() const { return id_; }

    // Fills the window with a built chart: caption (unless the chart keeps the window's own),
    // help topic and all four charts; a chart on screen is drawn again.
    void ShowChart(const ChartContent& content);
    const ChartInfo& Chart() const { return chart_; }
    // The chart model of Graph1(k) (k 0 to 3), and its view (a QChartView; none in a window of
    // pictures only).
    GraphData& Graph(int k) { return graphs_.at(static_cast<std::size_t>(k)); }
    const GraphData& Graph(int k) const { return graphs_.at(static_cast<std::size_t>(k)); }
    QGraphicsView* GraphView(int k) const { return views_.at(static_cast<std::size_t>(k)); }
    // Draws Graph1(k) now (DrawMode 2).
    void Draw(int k);
    // The chart shown (0 to 3), or -1.
    int ShownGraph() const;
    // The "Best fit" printer orientation of a chart, as printing asks for it: landscape (2).
    static int BestFitOrientation() { return 2; }

    // The title panel's caption as stored ("&&" for "&").
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& caption);

    // Shows the chart of the pressed year button (Year 1 when none is), hides the others and
    // ends the caption in the view's suffix.
    void ShowPressedYearView() override;
    // The grey and the colour style of Graph1(graph) alone.
    void DrawMono(int graph);
    void DrawColor(int graph);

    // The window's size in twips: a window never shown (a plan picture) is sized in twips
    // exactly; one on screen measures its pixels.
    void SetSizeTwips(double width, double height);
    double InnerWidthTwips() const;
    double InnerHeightTwips() const;
    double TitlePanelHeightTwips() const;
    // The picture of Graph1(k) at the size of the charts (DrawMode 6), and its file.
    richtext::DrawnPicture Picture(int k) const;
    void WritePicture(int k, const QString& path) const;
    // The natural width in twips of the pictures of the charts at the window's size.
    double PictureWidthTwips() const;

    void Activated() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ChartWindow(ChartWindowId id, const WindowContext& context, QWidget* parent, bool views);
    void LayoutCharts();
    QSizeF PictureSizeTwips() const;

    ChartWindowId id_;
    ChartInfo chart_;
    QString caption_;
    std::array<GraphData, 4> graphs_;
    std::array<QGraphicsView*, 4> views_{};
    std::array<bool, 4> drawn_{};
    std::optional<QSizeF> sizeTwips_;
};

}  // namespace cindral
