#pragma once

#include "interview/shell/GuidanceText.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QTextEdit;

namespace cindral {

// How a page fills in its guidance texts.
enum class ExplanationStyle {
    Welcome,    // links only; the link search resumes after the last link
    Question,   // currency sign and links (the company page)
    Interview,  // currency sign, blue underlined links, the table and amount placeholders
};

enum class GuidanceLoad { Loaded, NotFound, Unreadable };

// The upper part of a page: the guidance text of the question on show, read from a file in
// the text folder, with the currency sign and the placeholders filled in and the text between
// "#" marks made into links. It scrolls with its own scroll bar and, while that is shown, with
// the keys the page passes on.
class ExplanationPane : public QWidget {
    Q_OBJECT

public:
    explicit ExplanationPane(ExplanationStyle style, QWidget* parent = nullptr);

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

    QTextEdit* TextControl() const { return text_; }
    QString PlainText() const;
    // The texts of the link fields, in order.
    QStringList LinkTexts() const;
    // Clicks the link at a character position (what a mouse click on it does).
    void ClickLinkAt(int position);

    // Whether the text is taller than the pane, so that its scroll bar shows.
    bool ScrollBarShown() const;
    // The scroll keys of the page: while the scroll bar shows, Page Down, Page Up, Down and Up
    // scroll the text and are used up (true); Enter and every other key are left alone.
    bool ScrollKey(int key);

Q_SIGNALS:
    void LinkClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(const QString& currencySign);

    ExplanationStyle style_;
    QTextEdit* text_;
    QString loadError_;
    QString amountText_;
    std::function<void(GuidanceDocument&, long)> pendingTable_;
};

}  // namespace cindral
