/*
 * Scrolls a rich-text pane from a separate scroll bar whose unit is 60 twips, and keeps the two in
 * step. TextEditPane turns a QTextEdit's pixel geometry into twips through the screen's vertical
 * DPI. It hides the edit's own bar, which still holds the scroll offset. UpdateTextScrollBar sizes
 * the bar from the pane; SyncTextScrollBar runs on the bar's change and either follows the bar or
 * pages by whole lines, and TextPaneKeyScroll does the same for keys. The shared ScrollSyncBusy
 * flag stops a bar write made for the pane from coming back through SyncTextScrollBar.
 */
#include "platform/forms/TextPaneScroll.h"

#include "platform/forms/ScopeGuard.h"
#include "platform/services/MessageService.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace cindral {

namespace {

constexpr int kTwipsPerUnit = 60;

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

// Writes a bar's value on behalf of its pane, so that the bar's change does not write back.
void SetBarValue(TextPaneScrollState& state, QScrollBar& bar, int value) {
    // While the flag is set, the valueChanged that setValue emits reaches SyncTextScrollBar, which
    // returns at its first check.
    FlagScope busy(state.ScrollSyncBusy, true);
    bar.setValue(value);
}

int LimitedPageDown(const ScrollableTextPane& pane) {
    return std::min(PageDownPosition(pane), pane.TextHeight());
}

}  // namespace

TextEditPane::TextEditPane(QTextEdit* edit) : edit_(edit) {
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

double TextEditPane::TwipsPerPixelY() const {
    const QScreen* screen = edit_->screen();
    // With no screen, 96 DPI is used; a non-positive DPI gives 15 twips a pixel, the same as 96
    // DPI (1440 / 96). At 144 DPI the result is 10.
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

int TextEditPane::PaneHeight() const {
    return Round(edit_->viewport()->height() * TwipsPerPixelY());
}

int TextEditPane::TextHeight() const {
    return Round(edit_->document()->documentLayout()->documentSize().height() * TwipsPerPixelY());
}

int TextEditPane::ScrollPosition() const {
    return Round(edit_->verticalScrollBar()->value() * TwipsPerPixelY());
}

void TextEditPane::SetScrollPosition(int twips) {
    edit_->verticalScrollBar()->setValue(Round(std::max(twips, 0) / TwipsPerPixelY()));
}

// The x position is not used. The native bar's pixel offset is added to y to give a position in
// the whole document. Lines are counted from 1 across blocks, and the answer is the first line
// whose bottom lies below y.
int TextEditPane::LineAt(int, int yPixels) const {
    const double y = yPixels + edit_->verticalScrollBar()->value();
    int number = 0;
    for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const double blockTop = edit_->document()->documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i) {
            ++number;
            const QTextLine line = layout->lineAt(i);
            if (y < blockTop + line.y() + line.height()) return number;
        }
    }
    return number;  // below the text: its last line
}

// Counts lines in the same order as LineAt but from 0, so LineTop(n - 1) is the top of line number
// n; an index past the last line gives 0.
int TextEditPane::LineTop(int lineIndex) const {
    int index = 0;
    for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const double blockTop = edit_->document()->documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i, ++index) {
            if (index == lineIndex) return Round((blockTop + layout->lineAt(i).y()) * TwipsPerPixelY());
        }
    }
    return 0;
}

int PaneKeyCode(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return PaneKeys::Enter;
        case Qt::Key_PageUp:
            return PaneKeys::PageUp;
        case Qt::Key_PageDown:
            return PaneKeys::PageDown;
        case Qt::Key_Up:
            return PaneKeys::Up;
        case Qt::Key_Down:
            return PaneKeys::Down;
        default:
            return 0;
    }
}

void HookTextWindow(TextPaneScrollState& state, MessageService& messages, int slot, QWidget* host) {
    // Index 0 of both arrays is never used, and a slot outside 1 to 7 is ignored without a
    // message.
    if (slot < 1 || slot > 7) return;
    const auto i = static_cast<std::size_t>(slot);
    if (state.HookedSlots[i]) {
        MessageRequest request;
        request.Text = QStringLiteral("Don't hook it twice without unhooking, or you will be unable to unhook it.");
        messages.Ask(request);
        return;
    }
    state.TextHostWindows[i] = host;
    state.HookedSlots[i] = true;
}

void UnhookTextWindow(TextPaneScrollState& state, int slot) {
    if (slot < 1 || slot > 7) return;
    const auto i = static_cast<std::size_t>(slot);
    state.HookedSlots[i] = false;
    state.TextHostWindows[i] = nullptr;
}

void UpdateTextScrollBar(const ScrollableTextPane& pane, QScrollBar& bar) {
    const int paneHeight = pane.PaneHeight();
    const int textHeight = pane.TextHeight();
    bar.setVisible(paneHeight < textHeight);
    bar.setMinimum(0);
    // Example: with a 4500-twip pane and 12000 twips of text, the bar shows, Max = round(7500 /
    // 60) = 125 and the page step = round(4185 / 60) = 70. When the text fits, Max is 0 and the
    // page step is at least 1.
    bar.setMaximum(std::max(0, Round(static_cast<double>(textHeight - paneHeight) / kTwipsPerUnit)));
    bar.setPageStep(std::max(1, Round(static_cast<double>(paneHeight - 315) / kTwipsPerUnit)));
}

int PageDownPosition(const ScrollableTextPane& pane) {
    const double tpp = pane.TwipsPerPixelY();
    // Converts to pixels in whole-number steps: 4500 twips at 15 twips a pixel gives y = 300, the
    // pane's bottom edge.
    const int y = Round(pane.PaneHeight()) / std::max(1, Round(tpp));
    const int n = pane.LineAt(1, y);
    if (n <= 0) return 0;
    return Round(pane.LineTop(std::max(0, n - 2)) + 4 * tpp);
}

void SyncTextScrollBar(TextPaneScrollState& state, ScrollableTextPane& pane, QScrollBar& bar) {
    if (state.ScrollSyncBusy) return;
    const int max = bar.maximum();
    const int smallChange = bar.singleStep();
    // Dividing the pane position by 60 gives bar units; more than two units past Max means the
    // pane is beyond what the bar can show.
    if (pane.ScrollPosition() / kTwipsPerUnit - 2 > max) {
        // The pane lies beyond the bar's range (a taller text than when the bar was set).
        if (max - bar.value() < smallChange + 1) {
            // Within the single step plus one of Max, the pane backs up 120 twips (two units) and
            // the bar is pinned at Max.
            pane.SetScrollPosition(pane.ScrollPosition() - 120);
            SetBarValue(state, bar, max);
        } else {
            // Otherwise the pane backs up a page less 315 twips, the same overlap the bar's page
            // step leaves.
            pane.SetScrollPosition(pane.ScrollPosition() - pane.PaneHeight() + 315);
            SetBarValue(state, bar, std::min(pane.ScrollPosition() / kTwipsPerUnit, max));
        }
    } else if (bar.value() - pane.ScrollPosition() / kTwipsPerUnit > smallChange + 1) {
        // The bar jumped forward (a click on its track): one page of whole lines.
        const int h = LimitedPageDown(pane);
        // The target comes from the pane's lines, not the bar, so the bar is then set to it in
        // units and capped at Max.
        pane.SetScrollPosition(h);
        SetBarValue(state, bar, h / kTwipsPerUnit > max ? max : h / kTwipsPerUnit);
    } else {
        // Small moves and every backward move follow the bar exactly: a value of 10 puts the pane
        // at 600 twips.
        pane.SetScrollPosition(bar.value() * kTwipsPerUnit);
    }
}

void TextPaneKeyScroll(TextPaneScrollState& state, ScrollableTextPane& pane, QScrollBar& bar, int& key) {
    // Returns with key unchanged, so the caller still handles it.
    if (key == PaneKeys::Enter || bar.isHidden()) return;
    int v = bar.value();
    const int max = bar.maximum();
    if (!state.SkipPageKeys) {
        if (key == PaneKeys::PageDown) {
            if (bar.value() != max) {
                const int h = LimitedPageDown(pane);
                pane.SetScrollPosition(h);
                FlagScope busy(state.ScrollSyncBusy, true);
                bar.setValue(h / kTwipsPerUnit > max ? max : h / kTwipsPerUnit);
                QCoreApplication::processEvents();
            }
            key = 0;
            return;
        }
        if (key == PaneKeys::PageUp) {
            // Writes the bar normally; its valueChanged reaches SyncTextScrollBar, whose last
            // branch moves the pane because the bar went backward.
            bar.setValue(std::max(v - bar.pageStep(), 0));
            key = 0;
            return;
        }
    }
    if (key == PaneKeys::Down) {
        // Two units down; SyncTextScrollBar follows rather than pages as long as 2 is no more than
        // the single step plus one.
        bar.setValue(std::min(v + 2, max));
        key = 0;
    } else if (key == PaneKeys::Up) {
        if (pane.ScrollPosition() / kTwipsPerUnit - 2 > max) {
            pane.SetScrollPosition(pane.ScrollPosition() - 200);
        } else {
            v = std::max(v - 2, 0);
            bar.setValue(v);
        }
        key = 0;
    }
}

void ConnectTextScrollBar(TextPaneScrollState& state, ScrollableTextPane& pane, QScrollBar& bar) {
    // The lambdas hold references, so state, pane and bar must outlive the connection; with the
    // bar as context, both connections end when the bar is destroyed. Changes made while the thumb
    // is held are skipped because sliderMoved places the pane.
    QObject::connect(&bar, &QScrollBar::valueChanged, &bar, [&state, &pane, &bar] {
        if (!bar.isSliderDown()) SyncTextScrollBar(state, pane, bar);
    });
    QObject::connect(&bar, &QScrollBar::sliderMoved, &bar,
                     [&pane](int value) { pane.SetScrollPosition(value * kTwipsPerUnit); });
}

}  // namespace cindral
