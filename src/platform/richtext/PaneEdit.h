#pragma once

#include <QPoint>
#include <QTextEdit>

namespace cindral {
class RichTextPane;
}

namespace cindral::richtext {

// The editor inside a RichTextPane: Qt's text editor with the pane's notifications, fields that
// are clicked as one and cannot be typed into when locked, and plain-text paste.
class PaneEdit : public QTextEdit {
public:
    explicit PaneEdit(RichTextPane& pane);

    void SetFieldCursor(Qt::CursorShape shape) { fieldCursor_ = shape; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int CharacterAt(QPoint viewportPoint) const;
    void InsertParagraph();
    bool ChangesLockedField(const QKeyEvent& event) const;
    bool LockedFieldAt(int position) const;

    RichTextPane& pane_;
    Qt::CursorShape fieldCursor_ = Qt::PointingHandCursor;
    QPoint pressPoint_;
};

}  // namespace cindral::richtext
