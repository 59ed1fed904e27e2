#pragma once

#include <QFrame>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace cindral {

// The progress panel of a section page: a flood bar with the percentage.
class ProgressPanel : public QFrame {
    Q_OBJECT

public:
    explicit ProgressPanel(QWidget* parent = nullptr);
    void SetPercent(int percent);
    int Percent() const { return percent_; }
    void SetColours(const QColor& flood, const QColor& text, const QColor& back);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int percent_ = 0;
    QColor flood_{0, 0, 160};
    QColor text_{255, 255, 255};
    QColor back_{192, 192, 192};
};

// The section-index button of the title bar: the index picture and "Index".
class SectionIndexButton : public QFrame {
    Q_OBJECT

public:
    explicit SectionIndexButton(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The title bar across the top of a page: its name in white on green, and on the section pages
// the index button, the progress panel and the text-only toggle at its right end.
class TitleBar : public QFrame {
    Q_OBJECT

public:
    TitleBar(const QString& caption, QWidget* parent = nullptr);

    QLabel* Caption() const { return caption_; }
    SectionIndexButton* IndexButton() const { return indexButton_; }
    ProgressPanel* Progress() const { return progress_; }
    QToolButton* TextOnlyToggle() const { return textOnlyToggle_; }

    // Which of the right-hand controls the page has.
    void SetParts(bool indexButton, bool progress, bool textOnlyToggle);
    // Colours by the display: RGB(0,128,0) with 256 colours or fewer, else RGB(0,128,64); the
    // light progress and index colours under visual styles.
    void SetDisplay(int displayColors, bool themeActive, const QString& captionFont);
    void SetTextOnlyPicture(bool textOnly);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceParts();
    // The toggle's picture follows its state; a page without the toggle never loads it.
    void UpdateTextOnlyIcon();

    QLabel* caption_;
    SectionIndexButton* indexButton_;
    ProgressPanel* progress_;
    QToolButton* textOnlyToggle_;
};

}  // namespace cindral
