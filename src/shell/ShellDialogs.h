#pragma once

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace cindral {

struct AppState;

// The splash window shown while the program starts: the picture and the copyright notice,
// centred on the screen (no larger than the screen), with the busy pointer.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(const AppState& state, QWidget* parent = nullptr);
    QLabel* Notice() const { return notice_; }

private:
    QLabel* notice_;
};

// Centres a dialog over the main window.
void CentreOver(QWidget* dialog, const QWidget* owner);

// "About Cindral": the product's name, icon, the copyright notice and the ownership line.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(const AppState& state, QWidget* owner);
};

// "Clear Business Plan", the confirmation of File > Clear. It sets DialogCancelled when it
// opens; "Clear" clears it and takes KeepPlanText from the check box. "Cancel" (the default
// button, also Enter and Esc) and closing the window leave both as they were.
class ClearDataDialog : public QDialog {
    Q_OBJECT

public:
    ClearDataDialog(AppState& state, QWidget* owner);
    QCheckBox* KeepText() const { return keepText_; }
    QPushButton* ClearButton() const { return clear_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppState& state_;
    QCheckBox* keepText_;
    QPushButton* clear_;
    QPushButton* cancel_;
};

// " Launch Web Browser?", asked before a web page is opened. It sets DialogCancelled when it
// opens; "OK" clears it and, with the check box ticked, sets the option NoWebWarning.
class WebWarningDialog : public QDialog {
    Q_OBJECT

public:
    WebWarningDialog(AppState& state, QWidget* owner);
    QCheckBox* DontAsk() const { return dontAsk_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QLabel* Message() const { return message_; }

private:
    AppState& state_;
    QLabel* message_;
    QCheckBox* dontAsk_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace cindral
