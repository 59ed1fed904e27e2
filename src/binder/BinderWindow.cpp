/*
 * Shows the bound plan page by page in a dialog, or, in publish mode, binds it and writes it to
 * PDF without showing any page. The constructor lays out the controls. The first show posts
 * FirstActivation, which runs the build with progress and Cancel served through the build
 * callback. It then either publishes and closes, or shows the first page and starts a
 * zero-interval timer that readies later page drawings. After the build, the buttons and keys lead
 * to ShowPage, printing, export, PDF writing and report viewing, which all read the same binder_
 * and currentPage_. buildInProgress_ and closeAllowed_ decide whether Esc and the close box cancel
 * the build, close the window, or do nothing.
 */
#include "binder/BinderWindow.h"

#include "binder/AppBinding.h"
#include "binder/BinderSession.h"
#include "binder/PageRangeDialog.h"
#include "binder/PdfOutput.h"
#include "binder/PlanExport.h"
#include "binder/PlanPrinting.h"
#include "binder/logic/PageRange.h"
#include "model/Codepage.h"
#include "model/PlanFileHandle.h"
#include "model/Workspace.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ShellOpen.h"
#include "platform/forms/TextPaneScroll.h"
#include "platform/help/HelpIds.h"
#include "platform/memory/LargePages.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrintService.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <string_view>

namespace cindral {

namespace {

// Pixels, at 15 twips per pixel.
constexpr int kPanelHeight = 41;  // 615 twips
// The slot under which this window is hooked into the session's text panes; the destructor unhooks
// the same slot.
constexpr int kTextHostSlot = 7;
constexpr int kPageMargin = 6;           // the gap around the page: a quarter of a button's height
constexpr int kArrowScrollTwips = 200;   // Up and Down at 100 %
constexpr qint64 kProgressPaintMs = 40;  // the build's progress is painted at most this often
// The memory drawing the bound plan's pages takes up at once, kept at hand when the window gives
// back what the bind let go of.
constexpr std::size_t kDrawingMemory = std::size_t{8} << 20;

// Every panel button starts disabled and is not auto-default, so Enter never presses it. ShowPage
// enables the buttons once a page is up.
QPushButton* Button(QWidget* parent, QHBoxLayout* row, const QString& name, const QString& caption,
                    const QString& tip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    button->setEnabled(false);
    row->addWidget(button);
    return button;
}

}  // namespace

BinderWindow::BinderWindow(const WindowContext& context, PlanEditorLink* editor, PdfDriver& pdf, bool publishMode,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      editor_(editor),
      pdf_(pdf),
      publishMode_(publishMode) {
    setObjectName(kWindowName);
    const PlanState& plan = context_.State.Plan();
    // The publish path defaults to the current plan file, in the plan folder, with a .pdf
    // extension. PublishTo may replace it through SetPublishPath before the window runs.
    publishPath_ = PlanOutputPath(QString::fromStdString(plan.CurrentPlanFile), context_.State.Env.PlanFolder,
                                  QStringLiteral(".pdf"));
    BuildControls();
    QWidget* main = context_.Main.Widget();
    if (main != nullptr) {
        setWindowTitle(main->windowTitle());
        setWindowIcon(main->windowIcon());
        // Publish mode shows only the small building box, so the window is given roughly that size
        // and centred on the main window. A preview takes the main window's whole geometry
        // instead.
        if (publishMode_) {
            resize(420, 220);
            move(main->geometry().center() - rect().center());
        } else {
            setGeometry(main->geometry());
        }
    }
    if (publishMode_) {
        panel_->hide();
        area_->hide();
        // This replaces the grey background that BuildControls set, since only the building box is
        // seen in this mode.
        setStyleSheet(QStringLiteral("QDialog#BPBind { background: white; }"));
    }
    HookTextWindow(context_.State.Session.TextPanes, context_.Svc.Messages, kTextHostSlot, this);
    // Set before the first show, so page turns, zoom, resize redraws and Esc all treat the window
    // as building until RunBuild clears it.
    buildInProgress_ = true;
}

BinderWindow::~BinderWindow() {
    UnhookTextWindow(context_.State.Session.TextPanes, kTextHostSlot);
}

void BinderWindow::BuildControls() {
    setStyleSheet(QStringLiteral("QDialog#BPBind { background: #808080; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("SSPanel1"));
    panel_->setFrameShape(QFrame::StyledPanel);
    panel_->setFixedHeight(kPanelHeight);
    panel_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(panel_);
    row->setContentsMargins(4, 4, 4, 4);
    prev_ = Button(panel_, row, QStringLiteral("PrevButton"), QStringLiteral("< &Previous"),
                   QStringLiteral("Previous Page"));
    next_ = Button(panel_, row, QStringLiteral("NextButton"), QStringLiteral("&Next >"), QStringLiteral("Next Page"));
    zoom_ = Button(panel_, row, QStringLiteral("ZoomButton"), QStringLiteral("&Zoom"), QStringLiteral("Zoom In/Out"));
    export_ = Button(panel_, row, QStringLiteral("Command2"), QStringLiteral("&Export"),
                     QStringLiteral("Export plan text to word processor"));
    viewReport_ = Button(panel_, row, QStringLiteral("Command1"), QStringLiteral("&View Report"), QString());
    print_ = Button(panel_, row, QStringLiteral("Command4"), QStringLiteral("P&rint..."), QStringLiteral("Print Plan"));
    close_ = Button(panel_, row, QStringLiteral("CloseButton"), QStringLiteral("&Close"),
                    QStringLiteral("Close this window"));
    curPage_ = new QLabel(panel_);
    curPage_->setObjectName(QStringLiteral("CurPage"));
    curPage_->setFrameShape(QFrame::Panel);
    curPage_->setFrameShadow(QFrame::Sunken);
    curPage_->setMinimumWidth(120);
    curPage_->setAlignment(Qt::AlignCenter);
    row->addWidget(curPage_);
    row->addStretch(1);
    layout->addWidget(panel_);

    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("ViewerArea"));
    area_->setAlignment(Qt::AlignCenter);
    area_->setStyleSheet(QStringLiteral("QScrollArea { background: #808080; border: none; }"));
    area_->viewport()->setStyleSheet(QStringLiteral("background: #808080;"));
    // The page is shown as a pixmap in a label. The label takes focus and is filtered by
    // eventFilter, so a click toggles zoom and keys turn pages.
    viewer_ = new QLabel;
    viewer_->setObjectName(QStringLiteral("Viewer"));
    viewer_->setFocusPolicy(Qt::StrongFocus);
    viewer_->installEventFilter(this);
    area_->setWidget(viewer_);
    // The label keeps the image's own size, which ShowPage sets, so the scroll area scrolls a page
    // larger than its viewport.
    area_->setWidgetResizable(false);
    layout->addWidget(area_, 1);

    // The building box is a floating child outside the layout. showEvent and resizeEvent centre
    // it, and ShowPage hides it.
    building_ = new QFrame(this);
    building_->setObjectName(QStringLiteral("Building"));
    building_->setFrameShape(QFrame::Panel);
    building_->setFrameShadow(QFrame::Raised);
    building_->setAutoFillBackground(true);
    building_->setFixedSize(281, 121);  // 4215 x 1815 twips
    auto* column = new QVBoxLayout(building_);
    buildingText_ = new QLabel(QStringLiteral("\nBuilding Business Plan"), building_);
    buildingText_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    progress_ = new QProgressBar(building_);
    progress_->setObjectName(QStringLiteral("Progress1"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), building_);
    cancel_->setObjectName(QStringLiteral("CancelBuild"));
    cancel_->setAutoDefault(false);
    column->addWidget(buildingText_);
    column->addWidget(progress_);
    column->addWidget(cancel_, 0, Qt::AlignHCenter);

    connect(prev_, &QPushButton::clicked, this, [this] { StepPage(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { StepPage(1); });
    connect(zoom_, &QPushButton::clicked, this, &BinderWindow::ToggleZoom);
    connect(export_, &QPushButton::clicked, this, &BinderWindow::ExportPlan);
    connect(viewReport_, &QPushButton::clicked, this, &BinderWindow::ViewReport);
    connect(print_, &QPushButton::clicked, this, &BinderWindow::PrintPlan);
    connect(close_, &QPushButton::clicked, this, &BinderWindow::close);
    connect(cancel_, &QPushButton::clicked, this, &BinderWindow::CancelBuild);
    InstallHelpKey(*this, [this] { OpenHelp(); });
}

void BinderWindow::OpenHelp() {
    context_.Main.ShowHelp(help::kPlanBinder);
}

int BinderWindow::RunWithHelp(QDialog& dialog) {
    // F1 in a dialog of the preview (the print range, a report viewed) opens the binder's topic.
    InstallHelpKey(dialog, [this] { OpenHelp(); });
    return RunDialog(dialog);
}

// Zero before RunBuild creates the binder.
int BinderWindow::PageCount() const {
    return binder_ ? binder_->Document().PageCount() : 0;
}

// binder_ is dereferenced without a check, so this must only be called after RunBuild has created
// the binder.
BoundPlan BinderWindow::Plan() const {
    return BoundPlanOf(context_, *binder_);
}

void BinderWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The building box is re-centred on every show. FirstActivation is posted only once, so it
    // runs after this show event has been handled.
    building_->move(width() / 2 - building_->width() / 2, height() / 2 - building_->height() / 2);
    building_->raise();
    if (firstActivation_) {
        firstActivation_ = false;
        QTimer::singleShot(0, this, &BinderWindow::FirstActivation);
    }
}

void BinderWindow::FirstActivation() {
    // Publishing opens the PDF before binding, so a target that cannot be created is reported
    // before any time is spent on the build.
    if (publishMode_ && !BeginPdf(publishPath_, PlanOutputPermissions(context_), QStringLiteral("published"))) {
        buildInProgress_ = false;
        CloseFromCode();
        return;
    }
    const bool built = RunBuild();
    if (!built) {
        // A failed or cancelled build still ends the PDF output begun above.
        if (publishMode_) pdf_.EndPdfOutput();
        CloseFromCode();
        return;
    }
    if (publishMode_) {
        Publish();
        CloseFromCode();
        return;
    }
    ShowPage();
    // The first page is up: the rest of what the pages need is readied while the window waits
    // for the user, so that turning a page draws only that page (its pictures scaled to the
    // pages as shown too).
    readying_ = new QTimer(this);
    connect(readying_, &QTimer::timeout, this, &BinderWindow::ReadyPages);
    readying_->start(0);
}

void BinderWindow::ReadyPages() {
    // Each tick readies one more drawing. The timer stops once ReadyNextDrawing reports nothing
    // left, or there is no binder.
    if (binder_ && binder_->Document().ReadyNextDrawing(PageDotsPerInch())) return;
    readying_->stop();
}

bool BinderWindow::PagesReadied() const {
    // True only once readying was started and has run to its end. It is false before
    // FirstActivation reaches it, and always false in publish mode.
    return readying_ != nullptr && !readying_->isActive();
}

bool BinderWindow::RunBuild() {
    BusyPointer busy;
    // Pending events, the busy pointer among them, are served before the build blocks.
    QApplication::processEvents();
    try {
        // The topic being edited is bound as it stands, and the printer is turned portrait, as
        // the plan is bound and printed (failures ignored).
        if (editor_ != nullptr) editor_->SaveCurrentRTF();
        context_.Svc.Printing.SetOrientation(PageOrientation::Portrait);
        builders_ = std::make_unique<AppObjectBuilders>(context_);
        binder_ = std::make_unique<PlanBinder>(PlanBindInputFor(context_, editor_), *builders_);
        binder_->SetKeepBlocksHeld(true);
        // The bar and the page count are painted at most every kProgressPaintMs (and at the end):
        // a plan binds a step in about a millisecond, and painting them at every step took
        // longer than the steps. Pending events run at every step, so Cancel is served at once.
        QElapsedTimer painted;
        const bool done = binder_->BuildPlanDocument([this, &painted](int percent, int pageCount) {
            // For example, with callbacks at 0, 15, 30 and 45 ms, the bar is painted at 0 (the
            // timer is not yet valid) and again at 45, the first call 40 ms after that paint. A
            // call at 100 percent is always painted.
            if (!painted.isValid() || painted.elapsed() >= kProgressPaintMs || percent >= 100) {
                progress_->setValue(std::clamp(percent, 0, 100));
                curPage_->setText(QStringLiteral("Page %1").arg(pageCount));
                painted.start();
            }
            QApplication::processEvents();
            // Returning false asks the build to stop. buildCancelled_ is set by Cancel or Esc
            // while processEvents runs above.
            return !buildCancelled_;
        });
        buildInProgress_ = false;
        // The bind let go of much (the blocks' builders and pictures, the held blocks, the front
        // pages made apart): the pages drawn next do not stack their memory on top of it. What
        // drawing a page takes at once (a chart's picture among it) stays at hand: given back too,
        // it was asked of the system again page by page, a fault at every page of memory.
        if (done) GiveBackFreeMemory(kDrawingMemory);
        // A build that completed but was cancelled during its last callback still counts as not
        // built.
        return done && !buildCancelled_;
    } catch (const std::exception& error) {
        buildInProgress_ = false;
        // The window may close after the error message, since no page will be shown.
        closeAllowed_ = true;
        context_.Svc.Messages.Show(
            QStringLiteral("The business plan could not be built. %1").arg(QString::fromUtf8(error.what())),
            MessageIcon::Critical);
        return false;
    }
}

void BinderWindow::Publish() {
    buildingText_->setText(QStringLiteral("\nPublishing Business Plan"));
    progress_->setValue(0);
    // Publishing cannot be cancelled, so Cancel is hidden. The repaint and processEvents put the
    // new caption up before WritePdf blocks.
    cancel_->hide();
    building_->repaint();
    QApplication::processEvents();
    // The bar paints itself at once on each new value: it moves on in steps of five percent.
    const bool written = WritePdf(publishPath_, 1, PageCount(), QStringLiteral("published"), [this](int percent) {
        // For example, with 0 shown, 3 is skipped and 5 is painted, and the bar then waits for 10.
        // 100 is always painted.
        if (percent == 100 || percent >= progress_->value() + 5) progress_->setValue(percent);
    });
    // Closing is allowed whether or not the file was written. published_ is set, and the file
    // opened, only when it was.
    closeAllowed_ = true;
    if (!written) return;
    published_ = true;
    ShellOpenDocument(context_.State, context_.Svc.Documents, context_.Svc.Messages, publishPath_);
}

bool BinderWindow::BeginPdf(const QString& path, std::optional<unsigned> permissions, const QString& done) {
    // Only Ready goes on. Any other result gets one warning worded by outcome: Refused gives the
    // driver's reason, CannotCreate names the path, and anything else says PDF is not available.
    const PdfDriver::Begin begun = pdf_.BeginPdfOutput(path, permissions, OpenPlanIdentity(context_.State));
    if (begun == PdfDriver::Begin::Ready) return true;
    context_.Svc.Messages.Show(
        begun == PdfDriver::Begin::Refused
            ? QStringLiteral("The business plan cannot be %1. %2").arg(done, pdf_.Failure())
        : begun == PdfDriver::Begin::CannotCreate
            ? QStringLiteral("The business plan cannot be %1: the file \"%2\" cannot be created there (%3). Please "
                             "check that the folder exists and that you may write in it.")
                  .arg(done, QDir::toNativeSeparators(path), pdf_.Failure())
            : QStringLiteral("Publishing to PDF is not available."),
        MessageIcon::Warning);
    return false;
}

bool BinderWindow::WritePdf(const QString& path, int fromPage, int toPage, const QString& done,
                            const std::function<void(int)>& progress) {
    bool finished = false;
    QString failure;  // what the file could not take: the disk's or the writer's reason
    QString fault;    // why the pages could not be made, when the file is not to blame
    {
        BusyPointer busy;
        try {
            PublishPages(context_, pdf_.Printer(), Plan(), fromPage, toPage, progress);
            // The finished state and the driver's reason are read here, before EndPdfOutput below.
            finished = pdf_.FinishOutput();
            failure = pdf_.Failure();
        } catch (const std::exception& error) {
            // The writer gives up on a full disk without saying so: the file is asked first.
            // Otherwise a page could not be drawn (an amount too large, a report missing), and
            // that reason is the user's.
            failure = pdf_.WriteProblem();
            if (failure.isEmpty()) fault = QString::fromUtf8(error.what());
        }
    }
    // The output is ended on every path, success or failure, before any message is shown.
    pdf_.EndPdfOutput();
    // A drawing fault is reported in preference to a file failure. The file message appears only
    // when the writer did not finish and no fault was recorded.
    if (!fault.isEmpty()) {
        context_.Svc.Messages.Show(QStringLiteral("The business plan could not be %1: %2").arg(done, fault),
                                   MessageIcon::Critical);
    } else if (!finished) {
        context_.Svc.Messages.Show(
            QStringLiteral("The file \"%1\" could not be %2: %3.").arg(QDir::toNativeSeparators(path), done, failure),
            MessageIcon::Warning);
    }
    return finished;
}

// Printer failures are put through Ask with a beep, worded by PrinterJobFailureText.
void BinderWindow::ShowFailure(const QString& reason) {
    MessageRequest request;
    request.Text = PrinterJobFailureText(reason);
    request.Beep = true;
    context_.Svc.Messages.Ask(request);
}

void BinderWindow::ShowBindingFault(const QString& what) {
    context_.Svc.Messages.Show(QStringLiteral("The business plan could not be printed. %1").arg(what),
                               MessageIcon::Critical);
}

// Closing is allowed first, then the dialog ends as rejected, whatever state the build left.
void BinderWindow::CloseFromCode() {
    closeAllowed_ = true;
    done(QDialog::Rejected);
}

void BinderWindow::ShowPage() {
    if (publishMode_ || !binder_) return;
    // The printer is turned portrait on every call, before the guards below can return early.
    context_.Svc.Printing.SetOrientation(PageOrientation::Portrait);
    // showPageBusy_ stops a call that arrives while a page is being drawn, such as one from a
    // resize, from drawing again.
    if (buildInProgress_ || showPageBusy_) return;
    showPageBusy_ = true;
    const int count = PageCount();
    // For example, with 12 pages a current page of 0 becomes 1 and 15 becomes 12. With no pages it
    // becomes 1.
    currentPage_ = std::clamp(currentPage_, 1, std::max(1, count));
    prev_->setEnabled(currentPage_ != 1);
    next_->setEnabled(currentPage_ != count);
    curPage_->setText(QStringLiteral("Page %1 of %2").arg(currentPage_).arg(count));
    building_->hide();
    const RichTextDocument& document = binder_->Document();
    const PageLayout page = document.Layout();
    if (wholePageView_) {
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QImage image = document.PageImage(currentPage_, PageDotsPerInch());
    {
        QPainter painter(&image);
        // The frame is drawn at the image's scale in pixels per twip of page width. For example,
        // an 816-pixel image of a 12240-twip page gives 1/15.
        DrawPageFrame(painter, Plan().Frame(currentPage_), page, image.width() / static_cast<double>(page.width));
    }
    viewer_->setPixmap(QPixmap::fromImage(image));
    viewer_->resize(image.size());
    // Each page opens scrolled to its top left.
    area_->verticalScrollBar()->setValue(0);
    area_->horizontalScrollBar()->setValue(0);
    zoom_->setEnabled(true);
    export_->setEnabled(true);
    print_->setEnabled(true);
    close_->setEnabled(true);
    // View Report is enabled only from the first report page on; ViewReport checks the same bound
    // again.
    viewReport_->setEnabled(currentPage_ >= binder_->Facts().FirstReportPage);
    closeAllowed_ = true;
    showPageBusy_ = false;
    viewer_->setFocus(Qt::OtherFocusReason);
}

int BinderWindow::PageDotsPerInch() const {
    double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    if (wholePageView_) {
        const PageLayout page = binder_->Document().Layout();
        const int available = std::max(50, area_->viewport()->height() - 2 * kPageMargin);
        const int availableWidth = std::max(50, area_->viewport()->width() - 2 * kPageMargin);
        // In whole-page view the dpi makes the page fit the viewport less the margins. For
        // example, a 15840-twip page in an 800-pixel-high viewport gives (800 − 12) × 1440 / 15840
        // ≈ 71.6, unless the width gives less. The viewport is counted as at least 50 pixels each
        // way.
        dpi = std::min(available * 1440.0 / page.height, availableWidth * 1440.0 / page.width);
    }
    // Rounded, and never below 10.
    return std::max(10, static_cast<int>(std::lround(dpi)));
}

void BinderWindow::StepPage(int delta) {
    if (!binder_ || buildInProgress_) return;
    const int target = currentPage_ + delta;
    // A target off either end is ignored, so Previous on page 1 does nothing.
    if (target < 1 || target > PageCount()) return;
    BusyPointer busy;
    currentPage_ = target;
    ShowPage();
}

void BinderWindow::ToggleZoom() {
    if (!binder_ || buildInProgress_) return;
    wholePageView_ = !wholePageView_;
    ShowPage();
}

bool BinderWindow::HandlePageKey(int key) {
    // Returns whether the key was used. No key is taken while building, before a binder exists, or
    // in publish mode.
    if (!binder_ || buildInProgress_ || publishMode_) return false;
    QScrollBar* bar = area_->verticalScrollBar();
    // Home and End: the first and the last page, from its top.
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        const int target = key == Qt::Key_Home ? 1 : PageCount();
        if (target != currentPage_) StepPage(target - currentPage_);
        // Home and End always scroll to the top, even when already on that page.
        bar->setValue(0);
        return true;
    }
    if (wholePageView_) {
        // The whole page is in view: Page Up and Down and the arrows move through the pages.
        const bool back = key == Qt::Key_PageUp || key == Qt::Key_Up || key == Qt::Key_Left;
        const bool on = key == Qt::Key_PageDown || key == Qt::Key_Down || key == Qt::Key_Right;
        if (back && currentPage_ > 1) {
            StepPage(-1);
            return true;
        }
        if (on && currentPage_ < PageCount()) {
            StepPage(1);
            return true;
        }
        return false;
    }
    switch (key) {
        case Qt::Key_PageUp:
            // Page Up first scrolls to the top of the page and only turns back from there. Page
            // Down first scrolls to the bottom and only turns on from there. A page turned to
            // opens at its top, since ShowPage resets the bars.
            if (bar->value() != 0) {
                bar->setValue(0);
            } else {
                StepPage(-1);
            }
            return true;
        case Qt::Key_PageDown:
            if (bar->value() >= bar->maximum()) {
                StepPage(1);
            } else {
                bar->setValue(bar->maximum());
            }
            return true;
        case Qt::Key_Up:
            bar->setValue(std::max(bar->minimum(), bar->value() - ArrowScrollStep()));
            return true;
        case Qt::Key_Down:
            bar->setValue(std::min(bar->maximum(), bar->value() + ArrowScrollStep()));
            return true;
        default:
            return false;
    }
}

int BinderWindow::ArrowScrollStep() const {
    // 200 twips of the page on the screen.
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
    // For example, at 96 dpi 200 × 96 / 1440 = 13.3, which rounds to 13 pixels. The step is never
    // less than 1.
    return std::max(1, static_cast<int>(std::lround(kArrowScrollTwips * dpi / 1440.0)));
}

bool BinderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewer_) {
        // Any click on the page toggles zoom. Keys are handled here because the focused label
        // receives them before the dialog does.
        if (event->type() == QEvent::MouseButtonPress) {
            ToggleZoom();
            return true;
        }
        if (event->type() == QEvent::KeyPress && HandlePageKey(static_cast<QKeyEvent*>(event)->key())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void BinderWindow::keyPressEvent(QKeyEvent* event) {
    if (HandlePageKey(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BinderWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    building_->move(width() / 2 - building_->width() / 2, height() / 2 - building_->height() / 2);
    QWidget* main = context_.Main.Widget();
    // The page is redrawn at the new size, because in whole-page view the dpi follows the
    // viewport. The redraw is skipped while the main window is minimized, while building, and
    // while this window is hidden.
    if (main != nullptr && main->isMinimized()) return;
    if (!buildInProgress_ && binder_ && isVisible()) ShowPage();
}

void BinderWindow::reject() {
    // Esc: Cancel while the build runs, Close afterwards.
    if (buildInProgress_) {
        CancelBuild();
        return;
    }
    if (closeAllowed_) QDialog::reject();
}

void BinderWindow::closeEvent(QCloseEvent* event) {
    // The close box is refused until closing has been allowed.
    if (!closeAllowed_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void BinderWindow::CancelBuild() {
    closeAllowed_ = true;
    // The build sees buildCancelled_ at its next progress callback and stops. closeAllowed_ lets
    // the window close afterwards.
    buildCancelled_ = true;
}

void BinderWindow::PrintPlan() {
    if (!binder_) return;
    // Printing moves currentPage_ to each page printed, through the callback. The page in view is
    // restored afterwards.
    const int remembered = currentPage_;
    PageRangeDialog range(context_.Svc.Printing.CurrentPrinter(), PageCount(), context_.Main.Widget(),
                          &context_.Svc.Messages);
    RunWithHelp(range);
    // When the printer is set to print to a file, the pages go through the PDF writer instead of a
    // print job.
    if (range.Accepted() && context_.Svc.Printing.PrintsToFile()) {
        PrintToFile(range.FromPage(), range.ToPage());
    } else if (range.Accepted()) {
        BusyPointer busy;
        try {
            PrintPlanPages(context_, Plan(), range.FromPage(), range.ToPage(), range.Copies(),
                           [this](int page) { currentPage_ = page; });
        } catch (const BoundPlanError& error) {
            ShowBindingFault(QString::fromUtf8(error.what()));
        } catch (const std::exception& error) {
            ShowFailure(QString::fromUtf8(error.what()));
        }
    }
    currentPage_ = remembered;
    ShowPage();
}

void BinderWindow::PrintToFile(int fromPage, int toPage) {
    // The pages go into the file as one job, the way publishing writes them: the text pages
    // and the Appendix reports together, the file written whole and then put in place.
    const QString pages = QString::fromStdString(binder::PrintedPagesTitle(fromPage, toPage, PageCount()));
    if (!ChoosePrintFile(context_.State, context_.Svc.FileDialogs, context_.Svc.Printing, context_.Svc.Messages, pages))
        return;
    const QString path = context_.Svc.Printing.OutputFile();
    // The printed file is begun without the permissions a published plan gets. Its result is
    // reported by WritePdf itself.
    if (BeginPdf(path, std::nullopt, QStringLiteral("printed")))
        (void)WritePdf(path, fromPage, toPage, QStringLiteral("printed"));
}

void BinderWindow::ExportPlan() {
    if (!binder_) return;
    const QString path = PlanOutputPath(QString::fromStdString(context_.State.Plan().CurrentPlanFile),
                                        context_.State.Env.PlanFolder, QStringLiteral(".rtf"));
    // The plan already bound is exported as it stands. The file is opened only when it was
    // written.
    if (ExportBoundPlan(context_, path, [this] { return std::optional<BoundPlan>(Plan()); }))
        ShellOpenDocument(context_.State, context_.Svc.Documents, context_.Svc.Messages, path);
}

void BinderWindow::ViewReport() {
    if (!binder_ || currentPage_ < binder_->Facts().FirstReportPage) return;
    try {
        // A failure while showing the report becomes a warning, and the binder window stays open.
        ReportOfPage(context_, binder_->Facts(), currentPage_, true, false, {},
                     [this](QDialog& dialog) { return RunWithHelp(dialog); });
    } catch (const std::exception& error) {
        context_.Svc.Messages.Show(QString::fromUtf8(error.what()), MessageIcon::Warning);
    }
}

}  // namespace cindral
