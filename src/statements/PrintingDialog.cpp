/*
 * A fixed-size modal progress dialog whose subclass does the printing in Run. It centres itself on
 * the main window and starts Run through a zero-delay timer the first time it shows, so the dialog
 * is drawn before the work begins. Cancel only sets a flag that the subclass polls through
 * CancelRequested, and Finish closes the dialog.
 */
#include "statements/PrintingDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace cindral {

namespace {

constexpr int kWidth = 230;  // 3450 twips

}  // namespace

PrintingDialog::PrintingDialog(const QString& objectName, const QString& text, int heightPixels, QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(objectName);
    setFixedSize(kWidth, heightPixels);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont font = label->font();
    font.setPointSize(12);
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(56, 24, 137, 25);  // 840, 360, 2055 x 375 twips
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command1"));
    cancel_->setGeometry(72, 72, 89, 25);  // 1080, 1080, 1335 x 375 twips
    // Cancel does not close the dialog; Run decides when to stop and calls Finish.
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelRequested_ = true; });
    if (main != nullptr) {
        const QRect frame = main->frameGeometry();
        move(frame.left() + (frame.width() - width()) / 2, frame.top() + (frame.height() - height()) / 2);
    }
}

PrintingDialog::~PrintingDialog() = default;

void PrintingDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // started_ keeps a second show from starting Run again.
    if (started_) return;
    started_ = true;
    QTimer::singleShot(0, this, &PrintingDialog::Run);
}

void PrintingDialog::Finish() {
    accept();
    // Events pending after the close run before control returns to Run.
    QCoreApplication::processEvents();
}

}  // namespace cindral
