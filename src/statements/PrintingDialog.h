#pragma once

#include <QDialog>

class QPushButton;

namespace cindral {

// The small modal dialog that stands while a report or a chart prints ("Printing report...",
// "Printing chart..."): no close box, one "Cancel" button that asks the run to stop before its
// next page. It centres itself on the main window, starts the run (Run) once when it first
// shows, and the run closes it with Finish.
class PrintingDialog : public QDialog {
    Q_OBJECT

public:
    PrintingDialog(const QString& objectName, const QString& text, int heightPixels, QWidget* main);
    ~PrintingDialog() override;

    bool CancelRequested() const { return cancelRequested_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    virtual void Run() = 0;
    // Closes the dialog and lets pending events run.
    void Finish();
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* cancel_ = nullptr;
    bool cancelRequested_ = false;
    bool started_ = false;
};

}  // namespace cindral
