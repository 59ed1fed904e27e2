#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QKeyEvent;
class QScrollBar;
class QTextEdit;

namespace cindral {

class MessageService;

// The scrolling of a page's guidance pane from the page's own scroll bar: the pane's native bar
// is hidden and the page's bar (one unit is 60 twips) drives it, a click on the bar's track
// moves by a whole page of lines, and the keys Page Down, Page Up, Down and Up scroll the pane.
//
// A page, on load: HookTextWindow(slot, its pane's host widget); after loading a text:
// UpdateTextScrollBar; ConnectTextScrollBar once (the bar's change runs SyncTextScrollBar, a
// drag of its thumb moves the pane directly); its key handlers (the page's and the pane's):
// TextPaneKeyScroll with the key's code; before it unloads: UnhookTextWindow(slot).
//
// Slots of the windows: 1 company section, 2 income sheet, 3 expense sheet, 4 interview,
// 5 welcome page, 6 plan introduction, 7 binder preview.

// What the scroll services need of a rich-text pane, in twips (1440 to the inch).
class ScrollableTextPane {
public:
    virtual ~ScrollableTextPane() = default;
    virtual int PaneHeight() const = 0;
    virtual int TextHeight() const = 0;
    virtual int ScrollPosition() const = 0;
    virtual void SetScrollPosition(int twips) = 0;
    // The number (from 1) of the text line at a point of the pane, in pixels; 0 for none.
    virtual int LineAt(int xPixels, int yPixels) const = 0;
    // The top of a line (index from 0) in the whole text.
    virtual int LineTop(int lineIndex) const = 0;
    // Twips per pixel of the pane's screen, vertically.
    virtual double TwipsPerPixelY() const = 0;
};

// A QTextEdit as a scrollable pane (its own vertical scroll bar is switched off).
class TextEditPane final : public ScrollableTextPane {
public:
    explicit TextEditPane(QTextEdit* edit);
    int PaneHeight() const override;
    int TextHeight() const override;
    int ScrollPosition() const override;
    void SetScrollPosition(int twips) override;
    int LineAt(int xPixels, int yPixels) const override;
    int LineTop(int lineIndex) const override;
    double TwipsPerPixelY() const override;

private:
    QPointer<QTextEdit> edit_;
};

// The scroll services' state: one for the program, kept in the application state.
struct TextPaneScrollState {
    std::array<QPointer<QWidget>, 8> TextHostWindows{};  // slots 1 to 7
    std::array<bool, 8> HookedSlots{};
    bool ScrollSyncBusy = false;  // a value is being written to a bar on behalf of its pane
    bool SkipPageKeys = false;    // the sheets leave Page Up and Page Down to their grids
};

// Key codes the services act on.
namespace PaneKeys {
constexpr int Enter = 13;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int Up = 38;
constexpr int Down = 40;
}  // namespace PaneKeys
// The code of a key event for TextPaneKeyScroll (0 for keys it does not know).
int PaneKeyCode(const QKeyEvent& event);

// Marks a slot's host window as hooked. Hooking a hooked slot is refused with a message and the
// first hook stays.
void HookTextWindow(TextPaneScrollState& state, MessageService& messages, int slot, QWidget* host);
// Frees a slot; a free slot stays free.
void UnhookTextWindow(TextPaneScrollState& state, int slot);

// Shows the bar only while the text is taller than the pane; Max = (text − pane) / 60 and
// LargeChange = (pane − 315) / 60, rounded.
void UpdateTextScrollBar(const ScrollableTextPane& pane, QScrollBar& bar);
// The top of the line before the last one visible, plus 4 pixels: where Page Down goes.
int PageDownPosition(const ScrollableTextPane& pane);
// The bar's change: moves the pane to the bar, or, when the bar jumped forward by more than a
// small step (a click on the track), by one page.
void SyncTextScrollBar(TextPaneScrollState& state, ScrollableTextPane& pane, QScrollBar& bar);
// Page Down, Page Up, Down and Up over the pane; key is set to 0 when it was used. Enter is
// never used, and nothing happens while the bar is hidden.
void TextPaneKeyScroll(TextPaneScrollState& state, ScrollableTextPane& pane, QScrollBar& bar, int& key);
// Connects the bar: its change runs SyncTextScrollBar, a drag of its thumb moves the pane.
void ConnectTextScrollBar(TextPaneScrollState& state, ScrollableTextPane& pane, QScrollBar& bar);

}  // namespace cindral
