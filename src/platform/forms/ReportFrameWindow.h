#pragma once

#include "platform/forms/ChildWindow.h"
#include "platform/forms/WindowOperations.h"

#include <QPixmap>
#include <QSize>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace cindral {

struct AppState;
struct WindowContext;
class MainFrame;

// The design of a report or chart window's title panel, in pixels: its height, the room
// between its parts and the size of its close button.
struct TitlePanelDesign {
    QPixmap Icon;
    int Height = 26;
    int Spacing = 0;
    QSize CloseSize{23, 21};
};

// A report or chart window over the main window's client area: what the two kinds share, the
// window keeping only its content.
//
// - The title panel "SSPanel1": the window's icon "Image1" and its bold title "Title" in the
//   caption font, white on the title colour, and a hidden close button "Command1" at the end;
//   the window adds what goes between (AddToTitleRow) and places the panel.
// - Esc closes the window wherever the focus is inside it (Close).
// - The report frame of the main window: while the window is active the report and chart View
//   menu, the year buttons and the report button row are shown and the section tabs hidden;
//   a window without year views (HasYearViews) has the year buttons and the row's year buttons
//   off, one without the row (ShowsButtonRow) leaves it hidden. When the window unloads the
//   frame goes back, unless the program closed it for another report or chart window that is
//   already active: that window keeps the frame (the hand-over), and sets it up again for
//   itself once this one is gone.
class ReportFrameWindow : public ChildWindow, public YearViews {
    Q_OBJECT

public:
    ~ReportFrameWindow() override;

    // The title panel's caption as stored ("&&" for "&"): the print options dialog's heading.
    virtual QString Caption() const = 0;
    // The title as the panel shows it.
    QString ShownTitle() const;
    QWidget* TitlePanel() const { return titlePanel_; }

    void Activated() override;
    void Unloading(UnloadCause cause) override;

protected:
    ReportFrameWindow(QString name, QString formTag, const WindowContext& context, const TitlePanelDesign& design,
                      QWidget* parent);

    virtual bool HasYearViews() const { return true; }
    virtual bool ShowsButtonRow() const { return true; }

    void SetShownTitle(const QString& title);
    // Adds a part to the title panel's row, before the close button.
    void AddToTitleRow(QWidget* part);
    // Pops up the main window's View menu (the right mouse button on the window's content).
    void PopUpViewMenu(const QPoint& globalPos);
    // Unloads the window through the main window's registry.
    void Close();

private:
    void ShowFrame();
    void RestoreFrameAfterHandOver();

protected:
    AppState& state_;
    MainFrame& main_;

private:
    QWidget* titlePanel_ = nullptr;
    QHBoxLayout* titleRow_ = nullptr;
    QLabel* title_ = nullptr;
    QToolButton* close_ = nullptr;
};

}  // namespace cindral
