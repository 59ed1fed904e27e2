/*
 * Draws and edits the grid's cells for an item view, taking each cell's type, value and style from
 * GridModel. Painting covers backgrounds, check boxes, text running over into neighbours, borders
 * and the focus frame. Editors follow the cell kind: none for a check (toggled in editorEvent), a
 * combo box for a list, and a line edit for text and numbers, with NumberValidator filtering
 * number edits. A line edit passes through createEditor (which clears lastEditChanged_),
 * setEditorData (which records the initial text), eventFilter (which holds it open on refused
 * entries) and setModelData (which stores changed, acceptable text).
 */
#include "platform/grid/GridDelegate.h"

#include "platform/grid/GridModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>

namespace cindral {

namespace {

// Lets through, key by key, anything that may become a figure (a decimal point and a minus
// included whatever the cell takes, so that no key the user meant is dropped and the figure
// read as another); only a text the cell takes as it stands may be stored.
class NumberValidator final : public QValidator {
public:
    NumberValidator(CellType type, QObject* parent) : QValidator(parent), type_(std::move(type)) {}

    // Invalid rejects the key outright, and the editor then beeps. Intermediate keeps partial text
    // such as "-" or "1," in the editor but leaves hasAcceptableInput false, which eventFilter and
    // setModelData check.
    State validate(QString& input, int& /*pos*/) const override {
        for (const QChar c : input) {
            const bool figure = c.isDigit() || c.isSpace() || c.category() == QChar::Symbol_Currency ||
                                QStringLiteral(".,-+()").contains(c);
            if (!figure) return Invalid;
        }
        return type_.AcceptTyped(input) ? Acceptable : Intermediate;
    }

private:
    CellType type_;
};

// A line editor that beeps when a key is refused.
class CellLineEdit final : public QLineEdit {
public:
    explicit CellLineEdit(QWidget* parent) : QLineEdit(parent) {
        connect(this, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
    }
};

// Dynamic properties set on a line editor: the text it opened with, and the model row and column
// it edits.
const char* const kInitialText = "cindralInitialText";
const char* const kEditedRow = "cindralEditedRow";
const char* const kEditedColumn = "cindralEditedColumn";

}  // namespace

GridDelegate::GridDelegate(GridModel& model, std::function<bool()> selectionShown, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), selectionShown_(std::move(selectionShown)) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const GridCell& cell = model_.CellOf(index);
    const CellStyle& style = cell.Style;
    const QPalette& palette = option.palette;
    // The highlight is drawn only while selectionShown_ returns true; otherwise a selected cell
    // paints as unselected.
    const bool selected = (option.state & QStyle::State_Selected) && selectionShown_();
    const QRect rect = option.rect;

    painter->save();
    if (selected) {
        painter->fillRect(rect, palette.brush(QPalette::Active, QPalette::Highlight));
    } else if (style.Background.isValid()) {
        painter->fillRect(rect, style.Background);
    }

    if (cell.Type.Kind() == CellKind::Check) {
        QStyleOptionViewItem check(option);
        // The box is at most 14 pixels square, centred, and always drawn enabled.
        const int side = qMin(rect.height() - 2, 14);
        check.rect = QRect(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
        check.state = (option.state & QStyle::State_Enabled) | QStyle::State_Enabled;
        check.state |= cell.Value.Number != 0 ? QStyle::State_On : QStyle::State_Off;
        const QWidget* widget = option.widget;
        QStyle* qstyle = widget ? widget->style() : QApplication::style();
        qstyle->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
    } else {
        // The text of this cell, or the share of a neighbour's text that runs over it.
        QModelIndex source = index;
        QRect textRect = rect;
        const GridSheet& sheet = model_.Sheet();
        if (sheet.TextOverflow()) {
            const int col = GridModel::ColumnOf(index);
            const int row = GridModel::RowOf(index);
            // Overflow columns are sheet columns, one more than model columns, so source column
            // from is model column from - 1. The text rectangle runs from the source's left edge
            // to the end column's right edge, clipped to this cell, so each cell paints its slice
            // of one layout.
            const int from = sheet.OverflowSourceColumn(col, row);
            if (from > 0) source = index.siblingAtColumn(from - 1);
            const int to = sheet.OverflowEndColumn(GridModel::ColumnOf(source), row);
            const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
            if (view != nullptr && (source != index || to > col)) {
                const QRect first = view->visualRect(source);
                const QRect last = view->visualRect(index.siblingAtColumn(to - 1));
                // When either end has no valid rectangle, the text stays within this cell.
                if (first.isValid() && last.isValid()) {
                    textRect = QRect(QPoint(first.left(), rect.top()), QPoint(last.right(), rect.bottom()));
                    painter->setClipRect(rect, Qt::IntersectClip);
                }
            }
        }
        // Font, colour and alignment come from the cell whose text is shown, not from this one.
        const GridCell& shown = model_.CellOf(source);
        QString text = shown.Type.Display(shown.Value);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (!text.isEmpty()) {
            painter->setFont(model_.CellFont(shown.Style));
            QColor color = shown.Style.TextColor.isValid() ? shown.Style.TextColor : palette.color(QPalette::Text);
            if (selected) color = palette.color(QPalette::Active, QPalette::HighlightedText);
            painter->setPen(color);
            const int align = model_.data(source, Qt::TextAlignmentRole).toInt();
            painter->drawText(textRect.adjusted(Padding, 0, -Padding, 0), align | Qt::TextIncludeTrailingSpaces, text);
        }
    }

    if (style.BorderSides) {
        // Each flagged side is a 1-pixel line, black when no border colour is set.
        QPen pen(style.BorderColor.isValid() ? style.BorderColor : QColor(Qt::black));
        pen.setStyle(style.BorderStyle);
        pen.setWidth(1);
        painter->setPen(pen);
        if (style.BorderSides & BorderSide::Top) painter->drawLine(rect.topLeft(), rect.topRight());
        if (style.BorderSides & BorderSide::Bottom) painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        if (style.BorderSides & BorderSide::Left) painter->drawLine(rect.topLeft(), rect.bottomLeft());
        if (style.BorderSides & BorderSide::Right) painter->drawLine(rect.topRight(), rect.bottomRight());
    }
    // The focus frame is 2 pixels wide, in a darker highlight, inset by one pixel.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(palette.color(QPalette::Active, QPalette::Highlight).darker(140), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const {
    const GridCell& cell = model_.CellOf(index);
    const QFontMetrics metrics(model_.CellFont(cell.Style));
    QString text = cell.Type.Display(cell.Value);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // An empty cell is measured as "0", so it keeps one line's height.
    const QSize size = metrics.size(0, text.isEmpty() ? QStringLiteral("0") : text);
    return size + QSize(2 * Padding, 2 * Padding);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                    const QModelIndex& index) const {
    const GridCell& cell = model_.CellOf(index);
    // Reset for each editor; setModelData sets it when a commit changes the cell.
    lastEditChanged_ = false;
    switch (cell.Type.Kind()) {
        case CellKind::Check:
            return nullptr;
        case CellKind::List: {
            auto* combo = new QComboBox(parent);
            combo->addItems(cell.Type.Items());
            combo->setFont(model_.CellFont(cell.Style));
            lastEditor_ = combo;
            // Choosing an item stores it at once, so the cell changes while the list is open.
            connect(combo, &QComboBox::activated, this, [this, combo] {
                auto* self = const_cast<GridDelegate*>(this);
                Q_EMIT self->commitData(combo);
            });
            return combo;
        }
        case CellKind::Text:
        case CellKind::WholeNumber:
        case CellKind::Number: {
            auto* edit = new CellLineEdit(parent);
            // Kept on the editor for eventFilter, which receives only the editor object and must
            // rebuild the model index from it.
            edit->setProperty(kEditedRow, index.row());
            edit->setProperty(kEditedColumn, index.column());
            edit->setFrame(false);
            edit->setFont(model_.CellFont(cell.Style));
            lastEditor_ = edit;
            if (cell.Type.Kind() == CellKind::Text) {
                if (cell.Type.MaxLength() > 0) edit->setMaxLength(cell.Type.MaxLength());
            } else {
                edit->setValidator(new NumberValidator(cell.Type, edit));
                edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            return edit;
        }
    }
    return nullptr;
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    // Enter or Tab on a text the cell cannot take keeps the editor open with the text, for the
    // user to correct or Esc to drop, and says why; the base class would close it and lose the
    // text. While the message is up its box has the focus, which must not close the editor.
    if (edit != nullptr && event->type() == QEvent::FocusOut && refusing_) return false;
    if (edit != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool stores =
            key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
        // Returning true swallows the key, so the base class neither commits nor closes the
        // editor.
        if (stores && !edit->hasAcceptableInput()) {
            QApplication::beep();
            const QModelIndex index =
                model_.index(edit->property(kEditedRow).toInt(), edit->property(kEditedColumn).toInt());
            // The editor may be gone once entryRefused's handlers return, so focus goes back only
            // if it still exists.
            const QPointer<QLineEdit> guard(edit);
            refusing_ = true;
            Q_EMIT entryRefused(index);
            refusing_ = false;
            if (guard) guard->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A list's value is its index, so the item is selected directly.
        combo->setCurrentIndex(model_.data(index, Qt::EditRole).toInt());
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        const QString text = model_.data(index, Qt::EditRole).toString();
        edit->setText(text);
        // Recorded so that setModelData can tell an untouched editor from an edited one.
        edit->setProperty(kInitialText, text);
    }
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* /*model*/, const QModelIndex& index) const {
    const int col = GridModel::ColumnOf(index);
    const int row = GridModel::RowOf(index);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const double before = model_.CellOf(index).Value.Number;
        // No selection, or an unchanged index, stores nothing. OR-ing keeps lastEditChanged_ true
        // across the repeated commits of one open list.
        if (combo->currentIndex() >= 0 && combo->currentIndex() != static_cast<int>(before)) {
            lastEditChanged_ = model_.SetUserNumber(col, row, combo->currentIndex()) || lastEditChanged_;
        }
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // Leaving an editor untouched keeps the cell as it was, unrounded decimals included.
        if (edit->text() == edit->property(kInitialText).toString()) return;
        // A figure the cell refuses as typed (one it would round, say) is not stored at all.
        if (edit->hasAcceptableInput() && model_.SetUserInput(col, row, edit->text())) {
            lastEditChanged_ = true;
            // The stored text becomes the new initial text, so a later commit of the same text is
            // skipped.
            edit->setProperty(kInitialText, edit->text());
        } else {
            QApplication::beep();
        }
    }
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    const GridCell& cell = model_.CellOf(index);
    // Only unlocked check cells are handled; returning false leaves every other event to the view.
    if (cell.Type.Kind() != CellKind::Check || cell.Style.Locked) return false;
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A left-button release inside the cell toggles the box, as does Space or Select below.
        toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        return true;  // the two clicks already ticked and cleared it
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        toggle = key == Qt::Key_Space || key == Qt::Key_Select;
    }
    if (!toggle) return false;
    const bool checked = cell.Value.Number != 0;
    // Sends the opposite state through CheckStateRole; the result tells the view whether the event
    // was used.
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& /*index*/) const {
    // The editor covers exactly the cell's rectangle, without the painting padding.
    editor->setGeometry(option.rect);
}

}  // namespace cindral
