#pragma once

#include <QLineEdit>

namespace cindral {

// The masked number box of the question pages. With a mask (a number format such as
// "#,###,###,##0") it shows its number formatted, takes digits only at its end and Backspace
// as "a digit less", and reformats whatever a paste brings; with an empty mask it is a plain
// box whose text is selected when it gets the focus. A hidden box does nothing of this.
class NumberBox : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberBox(QWidget* parent = nullptr);

    // The mask (the box's Tag); empty for a plain box.
    void SetMask(const QString& mask);
    QString Mask() const { return mask_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnChange();
    void WriteBack(const QString& text);

    QString mask_;
    bool writing_ = false;
};

}  // namespace cindral
