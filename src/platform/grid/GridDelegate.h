#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

namespace cindral {

class GridModel;

// Draws the cells (text with its trailing blanks, colours, borders, check boxes, the active
// cell's frame) and makes the editor each cell type needs. Internal to the grid.
class GridDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    GridDelegate(GridModel& model, std::function<bool()> selectionShown, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // A click on a check box cell, or Space on it, ticks or clears it.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // Pixels between a cell's edge and its text.
    static constexpr int Padding = 3;

    // The editor made last (null once it is closed).
    QWidget* LastEditor() const { return lastEditor_; }
    // Whether the last editor closed had changed its cell.
    bool LastEditChanged() const { return lastEditChanged_; }
    void ResetLastEditChanged() { lastEditChanged_ = false; }
    // Whether the handlers of entryRefused are running (they may show a message box).
    bool Refusing() const { return refusing_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

Q_SIGNALS:
    // Enter or Tab was pressed on a text the cell cannot take; the editor stays open, the text
    // in it, and has the focus again once the handlers return.
    void entryRefused(const QModelIndex& index);

private:
    GridModel& model_;
    std::function<bool()> selectionShown_;
    mutable bool lastEditChanged_ = false;
    mutable QPointer<QWidget> lastEditor_;
    // The message of a refused entry is up: the editor stays open while it has no focus.
    bool refusing_ = false;
};

}  // namespace cindral
