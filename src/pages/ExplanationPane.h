#pragma once

#include "pages/GuidanceText.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QKeyEvent;
class QScrollBar;

namespace cindral {

class RichTextDocument;
class RichTextPane;
class RichTextScrollPane;
struct TextPaneScrollState;

// How a page fills in its guidance texts.
enum class ExplanationStyle {
    Welcome,    // links only; the link search resumes after the last link
    Question,   // currency sign and links (the company page)
    Interview,  // currency sign, blue underlined links, the table and amount placeholders
};

enum class GuidanceLoad { Loaded, NotFound, Unreadable };

// The upper part of a page: the guidance text of the question on show, read from an RTF file
// in the text folder, with the currency sign and the placeholders filled in and the text
// between "#" marks made into links. The text stands at the left, at most 8 inches wide; the
// pane's own scroll bar VScroll1 stands at its right edge and shows only while the text is
// taller than the pane. While it shows, Page Down, Page Up, Down and Up scroll the text, in the
// pane and, passed on by the page, anywhere on the page.
class ExplanationPane : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTextLeft = 6;
    static constexpr int kMaxTextWidth = 768;
    static constexpr int kScrollBarWidth = 17;

    ExplanationPane(ExplanationStyle style, TextPaneScrollState& scrolling, QWidget* parent = nullptr);
    ~ExplanationPane() override;

    // Loads the file and fills it in. A missing file shows its path followed by
    // " not found..."; a file that cannot be read shows why. The fill-in runs in every case.
    GuidanceLoad LoadQuestionText(const QString& path, const QString& currencySign);
    // The reason the last file could not be read (empty when it was read).
    QString LoadError() const { return loadError_; }

    // Interview pages: the amount that replaces "????" in the next text loaded (none when empty)
    // and the table that replaces "<TABLE>" in it (none when not set). Both are used once.
    void SetAmountText(const QString& amount) { amountText_ = amount; }
    void SetPendingTable(std::function<void(GuidanceDocument&, long)> insertTable) {
        pendingTable_ = std::move(insertTable);
    }

    RichTextPane* Pane() const { return text_; }
    RichTextDocument& Document() const;
    // The control that takes the keyboard focus for the text.
    QWidget* TextControl() const;
    QScrollBar* ScrollBar() const { return bar_; }
    QString PlainText() const;
    // The texts of the link fields, in order.
    QStringList LinkTexts() const;
    // Clicks the link at a character position (what a mouse click on it does).
    void ClickLinkAt(int position);

    // Fits the scroll bar to the text and the pane's height.
    void UpdateTextScrollBar();
    bool ScrollBarShown() const;
    // A key the page saw first: true when it scrolled the text and is used up.
    bool ScrollKey(const QKeyEvent& event);
    // How far the text is scrolled down, in pixels.
    int ScrolledPixels() const;

Q_SIGNALS:
    void LinkClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(const QString& currencySign);

    ExplanationStyle style_;
    TextPaneScrollState& scrolling_;
    RichTextPane* text_;
    QScrollBar* bar_;
    std::unique_ptr<RichTextScrollPane> scrollPane_;
    QString loadError_;
    QString amountText_;
    std::function<void(GuidanceDocument&, long)> pendingTable_;
};

}  // namespace cindral
