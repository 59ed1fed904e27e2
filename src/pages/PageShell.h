#pragma once

#include "pages/ExplanationPane.h"
#include "pages/PageHost.h"
#include "pages/TitleBar.h"
#include "platform/forms/ChildWindow.h"

#include <QPushButton>

class QFrame;
class QKeyEvent;

namespace cindral {

// What sets one page's frame apart.
struct PageShellOptions {
    QString WindowName;  // "Intro", "General", ...: the name the main window knows the page by
    QString Caption;     // the title bar's text, with its leading blank
    ExplanationStyle Style = ExplanationStyle::Welcome;
    PageMenus Menus = PageMenus::Welcome;
    bool SectionIndexButton = false;
    bool ProgressPanel = false;
    bool TextOnlyToggle = false;
    int HelpContextId = 0;
    int TextHostSlot = 0;  // the scroll services' slot of the page's text host
};

// The common frame of the pages that fill the main window: a title bar across the top, the
// explanation pane in a white text host below it and, at the bottom of the host, the answer
// pane with "< &Previous" and "&Next >" at its right. The page sees every key before its
// controls do: while the explanation's scroll bar shows, the scroll keys scroll the text.
// F1 opens the topic of the page's HelpContextId (the main window's help key).
//
// Sizes are pixels at 96 dots per inch (one pixel for 15 twips); Qt scales them on other
// displays. A page built on the shell lays out its answer pane in LayoutHost.
class PageShell : public ChildWindow {
    Q_OBJECT

public:
    // Distances of the answer pane.
    static constexpr int kButtonWidth = 73;
    static constexpr int kButtonHeight = 25;
    static constexpr int kButtonGap = 8;       // between the two buttons
    static constexpr int kButtonBottom = 8;    // from the buttons to the pane's lower edge
    static constexpr int kRightMargin = 17;    // the answer pane's right margin
    static constexpr int kMaxTextWidth = 768;  // 8 inches: text and answer controls stop growing here
    static constexpr int kTextLeft = 6;
    static constexpr int kButtonStripHeight = 40;

    PageShell(PageHost& host, PageShellOptions options, QWidget* parent = nullptr);
    ~PageShell() override;

    PageHost& Host() const { return host_; }
    const PageShellOptions& Options() const { return options_; }
    TitleBar* Title() const { return title_; }
    ExplanationPane* Explanation() const { return pane_; }
    QWidget* TextHost() const { return textHost_; }
    QWidget* AnswerPane() const { return answerPane_; }
    QPushButton* PrevButton() const { return prevButton_; }
    QPushButton* NextButton() override { return nextButton_; }

    void SetProgress(int percent);
    int Progress() const;

    bool TextOnlyMode() const { return textOnlyMode_; }
    // What a click on the title bar's text-only toggle does: the answer pane is hidden or shown
    // again, the text keeping its place.
    void ClickQMAXButton();

    // The page became the main window's active window: it sets the main window's menus.
    void Activated() override;
    // Before the page closes its text host is unhooked; a page never refuses to close.
    bool QueryUnload() override;

    // Loads a guidance file from the text folder into the explanation pane.
    GuidanceLoad LoadGuidance(const QString& fileName);

protected:
    // Lays out the text host: by default the answer pane is a 40-pixel strip with the buttons.
    virtual void LayoutHost();
    // A key pressed anywhere on the page, after the scroll keys and F1; true uses it up.
    virtual bool PreviewKey(QKeyEvent* event);
    // The title bar's index button was clicked.
    virtual void IndexButtonClicked() {}
    // The right edge the answer controls and Next are aligned on.
    int AnswerRightEdge() const;
    // The explanation takes the host's whole width above `bottom`: its text at the left, at most
    // 8 inches wide, its scroll bar at the host's right edge.
    void PlaceTextPane(int bottom);
    void PlaceSeparator(int top);
    void PlaceButtons();

    void resizeEvent(QResizeEvent* event) override;
    // The key preview (an application-wide event filter) starts when the page is first shown:
    // by then the derived page is whole, and its filter never sees a member not yet built.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PageHost& host_;
    PageShellOptions options_;
    bool keyPreviewStarted_ = false;
    TitleBar* title_;
    QWidget* textHost_;
    ExplanationPane* pane_;
    QFrame* separator_;
    QWidget* answerPane_;
    QPushButton* prevButton_;
    QPushButton* nextButton_;
    bool textOnlyMode_ = false;
};

}  // namespace cindral
