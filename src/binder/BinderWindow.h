#pragma once

#include "binder/PlanBinder.h"
#include "platform/forms/DialogRunner.h"
#include "platform/forms/WindowContext.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;

namespace cindral {

class AppObjectBuilders;
class PdfDriver;
class PlanEditorLink;
struct BoundPlan;

// The binder window over the main window: binds the plan on its first activation behind a
// progress panel with Cancel, then previews it page by page (the whole page, or at 100 % with
// scroll bars) and prints, exports and shows the real report of an Appendix page. In publishing
// mode it shows only the progress panel, binds, publishes the PDF beside the plan, opens it and
// closes itself. Closing is refused while the build runs until Cancel is pressed.
class BinderWindow final : public QDialog {
    Q_OBJECT

public:
    // The window's name, by which the program stores and finds it.
    inline static const QString kWindowName = QStringLiteral("BPBind");

    BinderWindow(const WindowContext& context, PlanEditorLink* editor, PdfDriver& pdf, bool publishMode,
                 QWidget* parent);
    ~BinderWindow() override;

    // Where publishing writes (the plan's path with ".pdf" unless set before the window shows).
    void SetPublishPath(const QString& path) { publishPath_ = path; }
    QString PublishPath() const { return publishPath_; }
    // How the page-range dialog and the report preview are shown (tests answer them).
    DialogRunner RunDialog = ExecDialog();

    void ShowPage();
    int CurrentPage() const { return currentPage_; }
    int PageCount() const;
    bool WholePageView() const { return wholePageView_; }
    bool BuildInProgress() const { return buildInProgress_; }
    bool BuildCancelled() const { return buildCancelled_; }
    // Publishing ended with the file in place.
    bool Published() const { return published_; }
    PlanBinder* Binder() const { return binder_.get(); }
    // Whether what the pages need the first time they are drawn (the charts' pictures, the
    // blocks where they stand) is all readied: the window readies it while it is idle once the
    // first page is up.
    bool PagesReadied() const;
    QLabel* PageCounter() const { return curPage_; }
    QLabel* Viewer() const { return viewer_; }
    QScrollArea* ViewerArea() const { return area_; }
    QFrame* BuildingPanel() const { return building_; }
    QProgressBar* Progress() const { return progress_; }

    QPushButton* PrevButton() const { return prev_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* ZoomButton() const { return zoom_; }
    QPushButton* ExportButton() const { return export_; }
    QPushButton* ViewReportButton() const { return viewReport_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* CloseButton() const { return close_; }
    QPushButton* CancelBuildButton() const { return cancel_; }

    // The commands of the buttons.
    void StepPage(int delta);
    void ToggleZoom();
    void PrintPlan();
    void ExportPlan();
    void PrintToFile(int fromPage, int toPage);
    // How far Up and Down move the page at 100 %, in pixels.
    int ArrowScrollStep() const;
    void ViewReport();
    void CancelBuild();
    // F1: the binder's help topic, from the preview and from the dialogs it runs.
    void OpenHelp();
    int RunWithHelp(QDialog& dialog);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    void FirstActivation();
    bool RunBuild();
    void Publish();
    // The PDF job of Publish and Print to File ("published", "printed" say which in messages).
    // BeginPdf starts the file (false, with the reason told, when it cannot be); WritePdf prints
    // the pages into it and puts it in place (false, with the file and the reason told).
    bool BeginPdf(const QString& path, std::optional<unsigned> permissions, const QString& done);
    bool WritePdf(const QString& path, int fromPage, int toPage, const QString& done,
                  const std::function<void(int)>& progress = {});
    void CloseFromCode();
    // The printing failure's beep and message, followed by the job's own reason when known.
    void ShowFailure(const QString& reason = {});
    void ShowBindingFault(const QString& what);
    BoundPlan Plan() const;
    bool HandlePageKey(int key);
    // One piece of what drawing the pages needs, at each turn of the event loop while idle.
    void ReadyPages();
    // The resolution the pages are shown at: the screen's, or the whole page's in the window.
    int PageDotsPerInch() const;

    WindowContext context_;
    PlanEditorLink* editor_;
    PdfDriver& pdf_;
    bool publishMode_;
    QString publishPath_;
    std::unique_ptr<AppObjectBuilders> builders_;
    std::unique_ptr<PlanBinder> binder_;

    int currentPage_ = 1;
    bool wholePageView_ = true;
    bool showPageBusy_ = false;
    bool closeAllowed_ = false;
    bool firstActivation_ = true;
    bool buildInProgress_ = false;
    bool buildCancelled_ = false;
    bool published_ = false;

    QTimer* readying_ = nullptr;
    QFrame* panel_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* zoom_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* viewReport_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* curPage_ = nullptr;
    QScrollArea* area_ = nullptr;
    QLabel* viewer_ = nullptr;
    QFrame* building_ = nullptr;
    QLabel* buildingText_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace cindral
