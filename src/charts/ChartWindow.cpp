/*
 * Builds the on-screen chart window and its offscreen picture-only variant. The constructor loads
 * the window's stored design into four chart models and, when views are wanted, makes one graphics
 * view per model in the same place. Building a chart goes through ShowChart, which replaces the
 * models and redraws only the charts already drawn. Size is tracked in twips, either exactly from
 * SetSizeTwips or from the pixel size. LayoutCharts reapplies text scale and geometry after every
 * size change, and a right click on the window or on any chart view opens the view menu.
 */
#include "charts/ChartWindow.h"

#include "charts/ChartDrawing.h"
#include "charts/ChartRenderer.h"
#include "charts/logic/ChartExport.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowUtilities.h"

#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace cindral {

namespace {

// Design sizes in pixels of a standard display (15 twips a pixel).
constexpr int kTitleHeight = 26;  // 390 twips
constexpr int kCloseWidth = 23;   // 345 twips
constexpr int kCloseHeight = 21;  // 315 twips
constexpr int kIconSize = 16;

// The chart icon of the title panel: three bars over an axis.
QPixmap ChartIcon() {
    // The icon is a transparent 16 by 16 pixmap with two axis lines drawn first, then three filled
    // bars without outlines.
    QPixmap icon(kIconSize, kIconSize);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(QColor(40, 40, 40));
    p.drawLine(1, 14, 14, 14);
    p.drawLine(1, 1, 1, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 160, 255));
    p.drawRect(3, 8, 3, 6);
    p.setBrush(QColor(255, 90, 90));
    p.drawRect(7, 4, 3, 10);
    p.setBrush(QColor(255, 210, 60));
    p.drawRect(11, 6, 3, 8);
    return icon;
}

// A doubled ampersand in the stored caption becomes one in the shown title, so "P&&L" is shown as
// "P&L".
QString Shown(const QString& caption) {
    QString shown = caption;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Each design size in pixels is scaled through the screen's twips per pixel and rounded to the
// nearest whole pixel.
TitlePanelDesign ChartTitlePanel() {
    const TwipsPerPixel tpp = ScreenTwipsPerPixel();
    const auto scaled = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    return TitlePanelDesign{ChartIcon(), scaled(VerticalScale(kTitleHeight, tpp)), 4,
                            QSize(scaled(HorizontalScale(kCloseWidth, tpp)), scaled(VerticalScale(kCloseHeight, tpp)))};
}

}  // namespace

ChartWindow::ChartWindow(ChartWindowId id, const WindowContext& context, QWidget* parent)
    : ChartWindow(id, context, parent, true) {}

ChartWindow::ChartWindow(ChartWindowId id, const WindowContext& context, PicturesOnly)
    : ChartWindow(id, context, nullptr, false) {}

// Both public constructors delegate here: views is true for a window on screen and false for a
// picture-only window, which also gets no parent.
ChartWindow::ChartWindow(ChartWindowId id, const WindowContext& context, QWidget* parent, bool views)
    : ReportFrameWindow(QString::fromLatin1(ChartWindowDesignOf(id).Name.data(),
                                            static_cast<qsizetype>(ChartWindowDesignOf(id).Name.size())),
                        FormTags::Chart, context, ChartTitlePanel(), parent),
      id_(id),
      chart_(ChartOfWindow(id, context.State.Window.ChartVariant)),
      graphs_(MakeWindowGraphs(id, context.State.Env.CurrencySign.toStdString())) {
    const std::string_view stored = ChartWindowDesignOf(id).StoredCaption;
    caption_ = QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);

    // The charts are drawn by the chart drawing module: without it no window is made.
    const ChartDrawing& drawing = TheChartDrawing();
    // With views false the loop never runs, so views_ stays all null and every GraphView caller
    // must check for null.
    for (int k = 0; k < 4 && views; ++k) {
        QGraphicsView* view = drawing.NewView(this);
        view->setObjectName(QStringLiteral("Graph1(%1)").arg(k));
        view->setRenderHint(QPainter::Antialiasing);
        view->setFocusPolicy(Qt::StrongFocus);
        view->setFrameShape(QFrame::NoFrame);
        // Only Graph1(0), Year 1, starts visible; the other three are stacked under it hidden.
        view->setVisible(k == 0);
        // The filter on each viewport sends right clicks on a chart to eventFilter, which opens
        // the view menu.
        view->viewport()->installEventFilter(this);
        views_[static_cast<std::size_t>(k)] = view;
    }
    // A help id of zero is treated as none, and the window's default help topic is kept.
    if (const int help = LoadHelpContextId(id, state_.Window.ChartVariant); help != 0) SetHelpContextId(help);
    SetCaption(caption_);
    LayoutCharts();
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::ShowChart(const ChartContent& content) {
    chart_ = content.Chart;
    // The caption is replaced only when the chart's own Caption is non-empty; otherwise the
    // current caption stays.
    if (!content.Chart.Caption.empty()) SetCaption(QString::fromStdString(content.Caption));
    SetHelpContextId(content.HelpContextId);
    graphs_ = content.Graphs;
    LayoutCharts();
    // Only charts already marked drawn are redrawn, so hidden charts keep their new models undrawn
    // until shown.
    for (int k = 0; k < 4; ++k) {
        if (drawn_[static_cast<std::size_t>(k)]) Draw(k);
    }
}

void ChartWindow::Draw(int k) {
    QGraphicsView* view = GraphView(k);
    if (view == nullptr) return;
    const double width = InnerWidthTwips();
    // Text metrics pair the view's points-to-pixels factor (96 dpi gives 96/72, about 1.33) with
    // the inner width in twips.
    DrawGraph(Graph(k), *view, ChartTextMetrics{view->logicalDpiX() / 72.0, width});
    drawn_[static_cast<std::size_t>(k)] = true;
}

int ChartWindow::ShownGraph() const {
    for (int k = 0; k < 4; ++k) {
        // isHidden is used so a chart counts as shown even while the whole window is not yet on
        // screen.
        if (GraphView(k) != nullptr && !GraphView(k)->isHidden()) return k;
    }
    return -1;
}

void ChartWindow::SetCaption(const QString& caption) {
    caption_ = caption;
    SetShownTitle(Shown(caption));
}

void ChartWindow::ShowPressedYearView() {
    int view = main_.YearView();
    // A year view outside 1 to 4, such as 0 when no button is pressed, falls back to 1.
    if (view < 1 || view > 4) view = 1;
    for (int k = 0; k < 4; ++k) {
        QGraphicsView* graph = GraphView(k);
        if (graph == nullptr) continue;
        if (k == view - 1) {
            graph->setVisible(true);
            Draw(k);
            graph->setFocus(Qt::OtherFocusReason);
        } else {
            graph->setVisible(false);
            // Clearing drawn_ for a hidden chart makes ShowChart, DrawMono and DrawColor skip it
            // until it is shown and drawn again.
            drawn_[static_cast<std::size_t>(k)] = false;
        }
    }
    // The caption is rebuilt from the current caption_ and the chosen view's number.
    SetCaption(CaptionForYearView(caption_, view));
}

void ChartWindow::DrawMono(int graph) {
    // Graph numbers outside 0 to 3 are ignored, before Graph() could throw on them.
    if (graph < 0 || graph > 3) return;
    ApplyMonoStyle(id_, Graph(graph));
    if (drawn_[static_cast<std::size_t>(graph)]) Draw(graph);
}

void ChartWindow::DrawColor(int graph) {
    if (graph < 0 || graph > 3) return;
    ApplyColorStyle(id_, Graph(graph));
    if (drawn_[static_cast<std::size_t>(graph)]) Draw(graph);
}

void ChartWindow::SetSizeTwips(double width, double height) {
    sizeTwips_ = QSizeF(width, height);
    const TwipsPerPixel tpp = ScreenTwipsPerPixel();
    // Twips are converted to whole pixels, for example 9000 by 6000 twips at 15 twips a pixel
    // resize to 600 by 400.
    resize(static_cast<int>(std::lround(width / tpp.X)), static_cast<int>(std::lround(height / tpp.Y)));
    LayoutCharts();
}

double ChartWindow::InnerWidthTwips() const {
    // Only SetSizeTwips sets sizeTwips_; without it the width comes from the pixel width, for
    // example 600 pixels times 15 gives 9000.
    return sizeTwips_ ? sizeTwips_->width() : width() * ScreenTwipsPerPixel().X;
}

double ChartWindow::InnerHeightTwips() const {
    return sizeTwips_ ? sizeTwips_->height() : height() * ScreenTwipsPerPixel().Y;
}

double ChartWindow::TitlePanelHeightTwips() const {
    return TitlePanel()->height() * ScreenTwipsPerPixel().Y;
}

QSizeF ChartWindow::PictureSizeTwips() const {
    // The picture area is the inner size minus the title panel, rounded: 6000 twips high with a 26
    // pixel panel at 15 twips a pixel gives 5610.
    return {std::round(InnerWidthTwips()), std::round(InnerHeightTwips() - TitlePanelHeightTwips())};
}

richtext::DrawnPicture ChartWindow::Picture(int k) const {
    return GraphPicture(Graph(k), PictureSizeTwips());
}

void ChartWindow::WritePicture(int k, const QString& path) const {
    WriteGraphPicture(Graph(k), PictureSizeTwips(), path);
}

double ChartWindow::PictureWidthTwips() const {
    return PictureTwips(GraphPicturePixels(PictureSizeTwips()).width(), PictureDotsPerMeter());
}

void ChartWindow::LayoutCharts() {
    // Nothing is laid out while the main window is minimized.
    if (main_.Widget() != nullptr && main_.Widget()->isMinimized()) return;
    const double widthTwips = InnerWidthTwips();
    // An area under 100 square twips, such as a window not yet sized, is skipped.
    if (widthTwips * InnerHeightTwips() < 100) return;
    TitlePanel()->setGeometry(0, 0, width(), TitlePanel()->height());
    const int top = TitlePanel()->height();
    for (int k = 0; k < 4; ++k) {
        // The text scale is set before the view check, so a picture-only window's models are
        // scaled as well.
        if (ChartWindowDesignOf(id_).ScalesTextOnResize) Graph(k).SetTextScale(ResizeTextScale(widthTwips));
        QGraphicsView* view = GraphView(k);
        if (view == nullptr) continue;
        const bool visible = !view->isHidden();
        // The view is hidden while it is moved and shown again afterwards, so its visibility is
        // the same as before.
        if (visible) view->hide();
        view->setGeometry(0, top, width(), std::max(0, height() - top));
        if (visible) view->show();
    }
}

void ChartWindow::resizeEvent(QResizeEvent* event) {
    ReportFrameWindow::resizeEvent(event);
    LayoutCharts();
    const int shown = ShownGraph();
    // A redraw after resizing happens only for a shown, already drawn chart of a design that
    // scales its text.
    if (shown >= 0 && drawn_[static_cast<std::size_t>(shown)] && ChartWindowDesignOf(id_).ScalesTextOnResize) {
        Draw(shown);
    }
}

void ChartWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        PopUpViewMenu(event->globalPosition().toPoint());
        return;
    }
    ReportFrameWindow::mouseReleaseEvent(event);
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            PopUpViewMenu(mouse->globalPosition().toPoint());
            // Returning true consumes the right click so the view itself never receives it.
            return true;
        }
    }
    return ReportFrameWindow::eventFilter(watched, event);
}

void ChartWindow::Activated() {
    ReportFrameWindow::Activated();
    const int shown = ShownGraph();
    // isVisible also requires the window and its ancestors to be on screen, so focus is given only
    // then.
    if (shown >= 0 && GraphView(shown)->isVisible()) GraphView(shown)->setFocus(Qt::OtherFocusReason);
}

}  // namespace cindral
