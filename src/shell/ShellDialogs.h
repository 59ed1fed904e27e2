#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace cindral {

struct AppState;

// The splash window shown while the program starts: the picture with the copyright notice,
// drawn while Cindral was built, centred on the screen (no larger than the screen), with the
// busy pointer.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// Centres a dialog over the main window.
void CentreOver(QWidget* dialog, const QWidget* owner);

// "About Cindral": the product's name, icon, the copyright notice and the ownership line.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(const AppState& state, QWidget* owner);
};

// "Clear Business Plan", the confirmation of File > Clear. "Clear" confirms it and takes the
// check box's choice (KeepPlanText); "Cancel" (the default button, also Enter and Esc) and
// closing the window leave it unconfirmed.
class ClearDataDialog : public QDialog {
    Q_OBJECT

public:
    explicit ClearDataDialog(QWidget* owner);
    QCheckBox* KeepText() const { return keepText_; }
    QPushButton* ClearButton() const { return clear_; }
    QPushButton* CancelButton() const { return cancel_; }
    // True once "Clear" was clicked.
    bool Confirmed() const { return confirmed_; }
    // Whether the plan's document text is kept, as the box was when "Clear" was clicked.
    bool KeepPlanText() const { return keepPlanText_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool confirmed_ = false;
    bool keepPlanText_ = true;
    QCheckBox* keepText_;
    QPushButton* clear_;
    QPushButton* cancel_;
};

// " Launch Web Browser?", asked before a web page is opened. "OK" confirms it and, with the
// check box ticked, sets the option NoWebWarning.
class WebWarningDialog : public QDialog {
    Q_OBJECT

public:
    WebWarningDialog(AppState& state, QWidget* owner);
    QCheckBox* DontAsk() const { return dontAsk_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QLabel* Message() const { return message_; }
    // True once "OK" was clicked.
    bool Confirmed() const { return confirmed_; }

private:
    AppState& state_;
    bool confirmed_ = false;
    QLabel* message_;
    QCheckBox* dontAsk_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace cindral
