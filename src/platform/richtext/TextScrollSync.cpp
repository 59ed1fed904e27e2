/*
 * Keeps a rich-text pane's vertical scroll in step with a separate scroll bar, one bar unit being
 * kTwipsPerBarUnit twips of text. SyncTextScrollBar runs after the bar's value changes and scrolls
 * the pane to match, and KeyScroll turns page and arrow keys into moves of the bar or the pane.
 * Whenever this code sets the bar itself it raises busy_ through FlagGuard, so a SyncTextScrollBar
 * run by that change returns at once instead of scrolling the pane a second time.
 */
#include "platform/richtext/TextScrollSync.h"

#include "platform/richtext/RichTextPane.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace cindral {

namespace {

// Turns the pane's twip heights into the pixel point LineNumberAt takes, and gives the 4-pixel
// margin of a page down as 60 twips.
constexpr int kTwipsPerPixel = 15;

// Sets a flag for as long as it lives.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    // Clears the flag to false on every way out of the scope, early returns included.
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

void TextScrollSync::SetBarValue(int value) {
    // The guard lives until return, so a SyncTextScrollBar called during setValue sees busy_ and
    // leaves the pane where it is.
    const FlagGuard guard(busy_);
    bar_.setValue(value);
}

int TextScrollSync::PageDownPosition() const {
    // Probes at x = 1 on the view's lower edge in pixels; a result of 0 or less means no text line
    // reaches that edge.
    const int line = pane_.LineNumberAt(QPoint(1, pane_.ViewHeight() / kTwipsPerPixel));
    if (line <= 0) return 0;
    const int top = pane_.LineTop(std::max(line - 2, 0));
    // A negative top counts as 0; for example, a top of 3000 gives 3060.
    return std::max(top, 0) + 4 * kTwipsPerPixel;
}

void TextScrollSync::SyncTextScrollBar() {
    if (busy_) return;
    const int maximum = bar_.maximum();
    // Example: with maximum 100 and a scroll of 6300 twips, 6300 / 60 - 2 = 103 > 100, so the text
    // stands past the bar's end.
    if (pane_.VerticalScroll() / kTwipsPerBarUnit - 2 > maximum) {
        // The text stands beyond the bar's range: move it back up.
        if (maximum - bar_.value() < bar_.singleStep() + 1) {
            // Near the bar's end the text moves up only two units (120 twips) and the bar stays
            // pinned at its maximum.
            pane_.SetVerticalScroll(pane_.VerticalScroll() - 2 * kTwipsPerBarUnit);
            SetBarValue(maximum);
        } else {
            // Otherwise the text moves back by a view height less 315 twips, and the bar follows
            // the new scroll, capped at its maximum.
            pane_.SetVerticalScroll(pane_.VerticalScroll() - pane_.ViewHeight() + 315);
            const int value = pane_.VerticalScroll() / kTwipsPerBarUnit;
            SetBarValue(value < maximum ? value : maximum);
        }
    } else if (bar_.value() - pane_.VerticalScroll() / kTwipsPerBarUnit > bar_.singleStep() + 1) {
        // The bar moved on by more than a small step (a click below the thumb): a page down.
        const int position = std::min(PageDownPosition(), pane_.TextHeight());
        pane_.SetVerticalScroll(position);
        SetBarValue(position / kTwipsPerBarUnit > maximum ? maximum : position / kTwipsPerBarUnit);
    } else {
        // The ordinary case: the text follows the bar, at bar value times 60 twips.
        pane_.SetVerticalScroll(bar_.value() * kTwipsPerBarUnit);
    }
}

void TextScrollSync::KeyScroll(int& key) {
    // A hidden bar leaves every key untouched, so the pane handles it itself.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || bar_.isHidden()) return;
    const int maximum = bar_.maximum();
    int value = bar_.value();
    if (!skipPageKeys_) {
        if (key == Qt::Key_PageDown) {
            // At the bar's maximum Page Down does nothing, but the key is still used up.
            if (value != maximum) {
                const int position = std::min(PageDownPosition(), pane_.TextHeight());
                pane_.SetVerticalScroll(position);
                const FlagGuard guard(busy_);
                bar_.setValue(position / kTwipsPerBarUnit > maximum ? maximum : position / kTwipsPerBarUnit);
                // Pending events are handled while the guard still holds busy_, so none of them
                // resyncs the pane.
                QCoreApplication::processEvents();
            }
            key = 0;
            return;
        }
        if (key == Qt::Key_PageUp) {
            // Set without the guard, so the bar's change runs SyncTextScrollBar, which moves the
            // text.
            bar_.setValue(std::max(value - bar_.pageStep(), 0));
            key = 0;
            return;
        }
    }
    if (key == Qt::Key_Down) {
        bar_.setValue(std::min(value + 2, maximum));
        key = 0;
    } else if (key == Qt::Key_Up) {
        // The same past-the-range test as in SyncTextScrollBar: the text is scrolled up 200 twips
        // directly, and the bar is left alone.
        if (pane_.VerticalScroll() / kTwipsPerBarUnit - 2 > maximum) {
            pane_.SetVerticalScroll(pane_.VerticalScroll() - 200);
        } else {
            value = std::max(value - 2, 0);
            bar_.setValue(value);
        }
        key = 0;
    }
}

}  // namespace cindral
