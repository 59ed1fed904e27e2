#pragma once

class QScrollBar;

namespace cindral {

class RichTextPane;

// Keeps a rich-text pane and a page's own scroll bar in step, for the pages that scroll their
// guidance pane from a bar beside it. One unit of the bar is 60 twips of text.
//
// The page connects its bar's valueChanged to SyncTextScrollBar, its sliderMoved to
// pane.SetVerticalScroll(value * kTwipsPerBarUnit), and passes the pane's and its own key
// presses to KeyScroll. While the sync sets the bar itself the bar's own change is ignored.
class TextScrollSync {
public:
    static constexpr int kTwipsPerBarUnit = 60;

    TextScrollSync(RichTextPane& pane, QScrollBar& bar) : pane_(pane), bar_(bar) {}

    // Where a page down takes the text: the top of the line above the one at the pane's lower
    // edge, plus 4 pixels; 0 when no text reaches the lower edge.
    int PageDownPosition() const;

    // Brings the text to the bar after the bar's value changed.
    void SyncTextScrollBar();

    // Keyboard scrolling of the pane while the bar is shown: Page Down a page, Page Up one
    // large step, Down and Up two units. A key used is set to 0; Enter is never used.
    void KeyScroll(int& key);

    // Page Up and Page Down are left alone while set (the sheets leave them to their grids).
    void SetSkipPageKeys(bool skip) { skipPageKeys_ = skip; }
    bool SkipPageKeys() const { return skipPageKeys_; }
    bool Busy() const { return busy_; }

private:
    void SetBarValue(int value);

    RichTextPane& pane_;
    QScrollBar& bar_;
    bool busy_ = false;
    bool skipPageKeys_ = false;
};

}  // namespace cindral
