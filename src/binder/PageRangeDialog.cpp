/*
 * Runs the print dialog: it shows the printer's name and where it prints, an All or Pages range
 * with From and To boxes, and a copies box. The boxes become editable only when Pages is chosen.
 * OK goes through Confirm, which reads the boxes and checks the range with
 * binder::PrintRangeAccepted. On success it keeps from, to, copies and the accepted flag and
 * closes. Otherwise it zeroes them, warns and leaves the dialog open. The event filter selects a
 * box's text on focus and puts copies below 1 back to 1.
 */
#include "binder/PageRangeDialog.h"

#include "binder/logic/PageRange.h"
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace cindral {

namespace {

// A box of at most three characters whose validator lets through an optional sign, digits and one
// optional decimal point, so partial entries such as "" or "-" can be typed; BoxValue turns the
// text into a number.
QLineEdit* NumberBox(const QString& text, QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setMaxLength(3);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9]*\\.?[0-9]*")), box));
    box->setFixedWidth(48);
    return box;
}

int BoxValue(const QLineEdit* box) {
    return binder::ReadBoxNumber(box->text().toStdString());
}

}  // namespace

PageRangeDialog::PageRangeDialog(const PrinterDescription& printer, int pageCount, QWidget* parent,
                                 MessageService* messages)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pageCount_(pageCount),
      messages_(messages) {
    setObjectName(QStringLiteral("PrtRange"));
    setWindowTitle(QStringLiteral("Print"));
    auto* layout = new QVBoxLayout(this);

    auto* printerFrame = new QGroupBox(QStringLiteral("Printer"), this);
    auto* printerForm = new QFormLayout(printerFrame);
    auto* name = new QLabel(printer.DeviceName, printerFrame);
    name->setObjectName(QStringLiteral("PrinterName"));
    // The PDF file printer's port is no place a user knows: it prints to the file named next.
    auto* port = new QLabel(printer.IsPdfFile() ? printer.DeviceName : printer.Port, printerFrame);
    port->setObjectName(QStringLiteral("PrinterPort"));
    printerForm->addRow(QStringLiteral("Name:"), name);
    printerForm->addRow(QStringLiteral("Where:"), port);
    layout->addWidget(printerFrame);

    auto* lower = new QHBoxLayout;
    auto* rangeFrame = new QGroupBox(QStringLiteral("Print range"), this);
    auto* rangeLayout = new QVBoxLayout(rangeFrame);
    all_ = new QRadioButton(QStringLiteral("&All"), rangeFrame);
    pages_ = new QRadioButton(QStringLiteral("&Pages"), rangeFrame);
    all_->setChecked(true);
    // With a single page the Pages option and its labels are disabled, leaving All as the only
    // choice; the boxes themselves start disabled in every case until OptionChosen enables them.
    const bool several = pageCount > 1;
    pages_->setEnabled(several);
    auto* boxes = new QHBoxLayout;
    fromBox_ = NumberBox(QStringLiteral("1"), rangeFrame, QStringLiteral("FromPage"));
    toBox_ = NumberBox(QString::number(pageCount), rangeFrame, QStringLiteral("ToPage"));
    auto* fromLabel = new QLabel(QStringLiteral("&from:"), rangeFrame);
    auto* toLabel = new QLabel(QStringLiteral("&to:"), rangeFrame);
    fromLabel->setBuddy(fromBox_);
    toLabel->setBuddy(toBox_);
    fromLabel->setEnabled(several);
    toLabel->setEnabled(several);
    fromBox_->setEnabled(false);
    toBox_->setEnabled(false);
    boxes->addWidget(pages_);
    boxes->addWidget(fromLabel);
    boxes->addWidget(fromBox_);
    boxes->addWidget(toLabel);
    boxes->addWidget(toBox_);
    rangeLayout->addWidget(all_);
    rangeLayout->addLayout(boxes);
    lower->addWidget(rangeFrame);

    auto* copiesFrame = new QGroupBox(QStringLiteral("Copies"), this);
    auto* copiesLayout = new QHBoxLayout(copiesFrame);
    copiesBox_ = NumberBox(QStringLiteral("1"), copiesFrame, QStringLiteral("Copies"));
    auto* copiesLabel = new QLabel(QStringLiteral("Number of &copies:"), copiesFrame);
    copiesLabel->setBuddy(copiesBox_);
    copiesLayout->addWidget(copiesLabel);
    copiesLayout->addWidget(copiesBox_);
    lower->addWidget(copiesFrame);
    layout->addLayout(lower);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Command2"));
    layout->addWidget(buttons);
    // OK closes the dialog only when Confirm accepts the entries; a rejected range keeps it open
    // for correction.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (Confirm()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(all_, &QRadioButton::clicked, this, &PageRangeDialog::OptionChosen);
    connect(pages_, &QRadioButton::clicked, this, &PageRangeDialog::OptionChosen);
    // The filter on all three boxes drives select-on-focus and the copies correction below.
    for (QLineEdit* box : {fromBox_, toBox_, copiesBox_}) box->installEventFilter(this);
    // adjustSize comes first so that rect() has the final size when the dialog is centred on its
    // parent.
    if (parent != nullptr) {
        adjustSize();
        move(parent->geometry().center() - rect().center());
    }
}

void PageRangeDialog::OptionChosen() {
    if (pages_->isChecked()) {
        fromBox_->setEnabled(true);
        toBox_->setEnabled(true);
        fromBox_->setFocus(Qt::OtherFocusReason);
    } else {
        fromBox_->setText(QStringLiteral("1"));
        toBox_->setText(QString::number(pageCount_));
        fromBox_->setEnabled(false);
        toBox_->setEnabled(false);
    }
}

bool PageRangeDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && event->type() == QEvent::FocusIn) {
        // The selection is deferred to the next turn of the event loop so it happens after the
        // box's own focus handling, which could otherwise replace it.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (box == copiesBox_ && event->type() == QEvent::FocusOut && BoxValue(copiesBox_) < 1) {
        copiesBox_->setText(QStringLiteral("1"));
    }
    // Events are only observed here, never consumed.
    return QDialog::eventFilter(watched, event);
}

bool PageRangeDialog::Confirm() {
    // Lets pending events, such as the copies box's focus-out correction, run before the boxes are
    // read.
    QApplication::processEvents();
    copies_ = binder::CopiesFromBox(BoxValue(copiesBox_));
    // With All checked the range is 1 to pageCount whatever text the boxes hold.
    from_ = all_->isChecked() ? 1 : BoxValue(fromBox_);
    to_ = all_->isChecked() ? pageCount_ : BoxValue(toBox_);
    if (binder::PrintRangeAccepted(from_, to_, pageCount_)) {
        accepted_ = true;
        return true;
    }
    // A rejected entry clears all three values and the accepted flag, so a caller reading them
    // sees no job.
    from_ = to_ = copies_ = 0;
    accepted_ = false;
    const QString text = QString::fromStdString(binder::InvalidRangeMessage(pageCount_));
    // The warning goes through the MessageService with a beep when one was given, otherwise
    // straight to a beep and a warning box.
    if (messages_ != nullptr) {
        MessageRequest request;
        request.Text = text;
        request.Beep = true;
        messages_->Ask(request);
    } else {
        QApplication::beep();
        QMessageBox::warning(this, ProductName(), text);
    }
    // Focus returns to the From box, whose text the event filter then selects for retyping.
    fromBox_->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace cindral
