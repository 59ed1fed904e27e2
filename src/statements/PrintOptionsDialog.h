#pragma once

#include "platform/forms/DialogRunner.h"
#include "platform/forms/WindowContext.h"
#include "statements/logic/PrintValues.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cindral {

// The modal "Print" dialog before every report or chart printout: the printer, the
// orientation, the range (the view shown, years 1 to 3, or all four views), colour, copies
// and page numbering. It opens on the stored options, one copy and "Current page"; "Print"
// makes the printer chosen the current one (kept in the options and stored at exit), keeps
// orientation and colour in the options and the numbering in the session, and hands the
// printout its options (Chosen); "Cancel" or Esc change nothing and choose nothing. Colour
// is off for reports, the range for windows without year views, and the numbering for the
// input data report.
class PrintOptionsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit PrintOptionsDialog(const WindowContext& context, QWidget* parent = nullptr);

    QComboBox* PrinterList() const { return list1_; }
    QComboBox* OrientationList() const { return combo1_; }
    QRadioButton* RangeOption(int index) const { return option1_[index]; }
    QGroupBox* RangeFrame() const { return rangeFrame_; }
    QGroupBox* NumberingFrame() const { return numberingFrame_; }
    QCheckBox* ColorCheck() const { return check1_; }
    QCheckBox* NumberPagesCheck() const { return check2_; }
    QLineEdit* CopiesBox() const { return copies_; }
    QLineEdit* StartingPageNumber() const { return startingPage_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* CancelButton() const { return cancel_; }
    int HelpContextId() const { return helpContextId_; }
    // The printout's options once "Print" was clicked; empty before and after a cancel.
    const std::optional<PrintJobOptions>& Chosen() const { return chosen_; }
    // The title of what is printed; a PDF file's name proposed names the plan and it.
    void SetDocumentTitle(const QString& title) { documentTitle_ = title; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    void Confirm();
    // The copies box holds a number of copies; otherwise says so and false.
    bool CopiesRead();

    WindowContext context_;
    QComboBox* list1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QGroupBox* rangeFrame_ = nullptr;
    QRadioButton* option1_[3] = {};
    QCheckBox* check1_ = nullptr;
    QLineEdit* copies_ = nullptr;
    QGroupBox* numberingFrame_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QLineEdit* startingPage_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int helpContextId_ = 0;
    QString documentTitle_;
    std::optional<PrintJobOptions> chosen_;
};

// Shows the dialog modal with its caption ("Print - " and the window's heading, which a PDF
// file's name proposed takes after the plan's); the options chosen, or none when it was
// cancelled.
std::optional<PrintJobOptions> RunPrintOptions(const WindowContext& context, const QString& caption,
                                               const DialogRunner& run = ExecDialog());

}  // namespace cindral
