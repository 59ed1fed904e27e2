#pragma once

#include "platform/services/PrintService.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace cindral {

class MessageService;

// The "Print" dialog of the binder: the printer that will print, all pages or a range of the
// bound plan's pages (as the preview numbers them), and the number of copies. The page and copy
// boxes take three characters of digits (a sign and a decimal point allowed), so no entry can
// overflow. A refused range says so in a message titled "Cindral" and keeps the dialog open.
class PageRangeDialog final : public QDialog {
    Q_OBJECT

public:
    PageRangeDialog(const PrinterDescription& printer, int pageCount, QWidget* parent,
                    MessageService* messages = nullptr);

    // The confirmed choice; all 0 (and not accepted) after Cancel or a refused range.
    bool Accepted() const { return accepted_; }
    int FromPage() const { return from_; }
    int ToPage() const { return to_; }
    int Copies() const { return copies_; }

    QRadioButton* AllOption() const { return all_; }
    QRadioButton* PagesOption() const { return pages_; }
    QLineEdit* FromBox() const { return fromBox_; }
    QLineEdit* ToBox() const { return toBox_; }
    QLineEdit* CopiesBox() const { return copiesBox_; }

    // OK: takes the boxes; true when the range was accepted and the dialog closes.
    bool Confirm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OptionChosen();

    int pageCount_;
    MessageService* messages_;
    bool accepted_ = false;
    int from_ = 0;
    int to_ = 0;
    int copies_ = 0;
    QRadioButton* all_ = nullptr;
    QRadioButton* pages_ = nullptr;
    QLineEdit* fromBox_ = nullptr;
    QLineEdit* toBox_ = nullptr;
    QLineEdit* copiesBox_ = nullptr;
};

}  // namespace cindral
