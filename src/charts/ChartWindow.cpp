#include "charts/ChartWindow.h"

#include "charts/ChartRenderer.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/forms/WindowTitlePanel.h"
#include "platform/forms/WindowUtilities.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>

#include <cmath>

namespace cindral {

namespace {

// Design sizes in pixels of a standard display (15 twips a pixel).
constexpr int kTitleHeight = 26;  // 390 twips
constexpr int kCloseWidth = 23;   // 345 twips
constexpr int kCloseHeight = 21;  // 315 twips
constexpr int kCloseTop = 6;      // 90 twips
constexpr int kIconSize = 16;

// The chart icon of the title panel: three bars over an axis.
QPixmap ChartIcon() {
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

QString Shown(const QString& caption) {
    QString shown = caption;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace

ChartWindow::ChartWindow(ChartWindowId id, const WindowContext& context, QWidget* parent)
    : ChildWindow(QString::fromLatin1(ChartWindowDesignOf(id).Name.data(),
                                      static_cast<qsizetype>(ChartWindowDesignOf(id).Name.size())),
                  FormTags::Chart, parent),
      id_(id),
      state_(context.State),
      main_(context.Main),
      chart_(ChartOfWindow(id, context.State.Window.ChartVariant)),
      graphs_(MakeWindowGraphs(id, context.State.Env.CurrencySign.toStdString())) {
    const std::string_view stored = ChartWindowDesignOf(id).StoredCaption;
    caption_ = QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);

    const TwipsPerPixel tpp = ScreenTwipsPerPixel();
    const WindowTitlePanel panel =
        MakeWindowTitlePanel(this, state_, ChartIcon(), static_cast<int>(std::lround(VerticalScale(kTitleHeight, tpp))), 4);
    titlePanel_ = panel.Panel;
    title_ = panel.Title;
    close_ = new QToolButton(titlePanel_);
    close_->setObjectName(QStringLiteral("Command1"));
    close_->setText(QStringLiteral("x"));
    close_->setToolTip(QStringLiteral("Close"));
    close_->setFixedSize(static_cast<int>(std::lround(HorizontalScale(kCloseWidth, tpp))),
                         static_cast<int>(std::lround(VerticalScale(kCloseHeight, tpp))));
    close_->setVisible(false);
    connect(close_, &QToolButton::clicked, this, &ChartWindow::Close);

    for (int k = 0; k < 4; ++k) {
        auto* view = new QChartView(this);
        view->setObjectName(QStringLiteral("Graph1(%1)").arg(k));
        view->setRenderHint(QPainter::Antialiasing);
        view->setFocusPolicy(Qt::StrongFocus);
        view->setFrameShape(QFrame::NoFrame);
        view->setVisible(k == 0);
        view->viewport()->installEventFilter(this);
        views_[static_cast<std::size_t>(k)] = view;
    }
    // Esc closes the window wherever the focus is inside it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &ChartWindow::Close);
    // The program may close the window shown before this one after this one took its place;
    // the main window's report frame stays this window's.
    connect(&main_.Windows(), &WindowRegistry::WindowUnloaded, this, &ChartWindow::RestoreFrameAfterHandOver);

    state_.Window.BestFitOrientation = 2;
    if (const int help = LoadHelpContextId(id, state_.Window.ChartVariant); help != 0) SetHelpContextId(help);
    SetCaption(caption_);
    LayoutCharts();
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::ShowChart(const ChartContent& content) {
    chart_ = content.Chart;
    if (!content.Chart.Caption.empty()) SetCaption(QString::fromStdString(content.Caption));
    SetHelpContextId(content.HelpContextId);
    graphs_ = content.Graphs;
    LayoutCharts();
    for (int k = 0; k < 4; ++k) {
        if (drawn_[static_cast<std::size_t>(k)]) Draw(k);
    }
}

void ChartWindow::Draw(int k) {
    QChartView* view = GraphView(k);
    const double width = InnerWidthTwips();
    DrawGraph(Graph(k), *view->chart(), ChartTextMetrics{view->logicalDpiX() / 72.0, width});
    drawn_[static_cast<std::size_t>(k)] = true;
}

int ChartWindow::ShownGraph() const {
    for (int k = 0; k < 4; ++k) {
        if (!GraphView(k)->isHidden()) return k;
    }
    return -1;
}

QString ChartWindow::ShownCaption() const {
    return title_->text();
}

void ChartWindow::SetCaption(const QString& caption) {
    caption_ = caption;
    title_->setText(Shown(caption));
}

void ChartWindow::SelectChartView() {
    int view = main_.YearView();
    if (view < 1 || view > 4) view = 1;
    for (int k = 0; k < 4; ++k) {
        QChartView* graph = GraphView(k);
        if (k == view - 1) {
            graph->setVisible(true);
            Draw(k);
            graph->setFocus(Qt::OtherFocusReason);
        } else {
            graph->setVisible(false);
            drawn_[static_cast<std::size_t>(k)] = false;
        }
    }
    SetCaption(CaptionForYearView(caption_, view));
}

void ChartWindow::DrawMono(int graph) {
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
    resize(static_cast<int>(std::lround(width / tpp.X)), static_cast<int>(std::lround(height / tpp.Y)));
    LayoutCharts();
}

double ChartWindow::InnerWidthTwips() const {
    return sizeTwips_ ? sizeTwips_->width() : width() * ScreenTwipsPerPixel().X;
}

double ChartWindow::InnerHeightTwips() const {
    return sizeTwips_ ? sizeTwips_->height() : height() * ScreenTwipsPerPixel().Y;
}

double ChartWindow::TitlePanelHeightTwips() const {
    return titlePanel_->height() * ScreenTwipsPerPixel().Y;
}

void ChartWindow::WritePicture(int k, const QString& path) const {
    const QSizeF charts(std::round(InnerWidthTwips()), std::round(InnerHeightTwips() - TitlePanelHeightTwips()));
    WriteGraphPicture(Graph(k), charts, path);
}

void ChartWindow::LayoutCharts() {
    if (main_.Widget() != nullptr && main_.Widget()->isMinimized()) return;
    const double widthTwips = InnerWidthTwips();
    if (widthTwips * InnerHeightTwips() < 100) return;
    titlePanel_->setGeometry(0, 0, width(), titlePanel_->height());
    close_->move(titlePanel_->width() - close_->width() - 4,
                 static_cast<int>(std::lround(VerticalScale(kCloseTop, ScreenTwipsPerPixel()))));
    const int top = titlePanel_->height();
    for (int k = 0; k < 4; ++k) {
        QChartView* view = GraphView(k);
        const bool visible = !view->isHidden();
        if (visible) view->hide();
        view->setGeometry(0, top, width(), std::max(0, height() - top));
        if (ChartWindowDesignOf(id_).ScalesTextOnResize) Graph(k).SetTextScale(ResizeTextScale(widthTwips));
        if (visible) view->show();
    }
}

void ChartWindow::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    LayoutCharts();
    const int shown = ShownGraph();
    if (shown >= 0 && drawn_[static_cast<std::size_t>(shown)] && ChartWindowDesignOf(id_).ScalesTextOnResize) {
        Draw(shown);
    }
}

void ChartWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        PopUpViewMenu(event->globalPosition().toPoint());
        return;
    }
    ChildWindow::mouseReleaseEvent(event);
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            PopUpViewMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

void ChartWindow::PopUpViewMenu(const QPoint& globalPos) {
    if (QMenu* view = main_.Menus().Menu(QStringLiteral("Menu_View"))) view->popup(globalPos);
}

void ChartWindow::Activated() {
    ShowReportFrame(main_);
    const int shown = ShownGraph();
    if (shown >= 0 && GraphView(shown)->isVisible()) GraphView(shown)->setFocus(Qt::OtherFocusReason);
}

void ChartWindow::Unload() {
    // Closed by the program while another report or chart window is already active: that
    // window keeps the frame.
    const ChildWindow* active = main_.Windows().ActiveWindow();
    const bool replaced = active != nullptr && active != this &&
                          (active->FormTag() == FormTags::Chart || active->FormTag() == FormTags::Report);
    if (replaced && state_.Window.ReportUnloadedByProgram) {
        state_.Window.ReportUnloadedByProgram = false;
        return;
    }
    HideReportFrame(main_, state_.Window);
}

void ChartWindow::RestoreFrameAfterHandOver() {
    if (main_.Windows().Find(Name()) != this || main_.Windows().ActiveWindow() != this) return;
    ShowReportFrame(main_);
}

void ChartWindow::Close() {
    main_.Windows().Unload(this);
}

}  // namespace cindral
