/*
 * Builds the modal Functions dialog: four radio options and an editable percentage box, with Help,
 * OK and Cancel. The constructor loads the earlier choice and percentage. OptionClicked enables
 * the box only for options that take a percentage, and showEvent sets the first focus. Typed
 * characters go through eventFilter, which hands each one to PercentBoxKey and writes back its
 * text. Confirm checks the percentage; only when it reads does Confirm store choice_ and percent_
 * and accept.
 */
#include "sheets/FunctionsDialog.h"

#include "platform/services/MessageService.h"
#include "sheets/logic/SheetFunctions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace cindral {

FunctionsDialog::FunctionsDialog(int functionChoice, int functionPercent, bool growthDisabled, MessageService& messages,
                                 HelpOpener help, int helpContextId, QWidget* parent)
    : QDialog(parent),
      messages_(messages),
      help_(std::move(help)),
      helpContextId_(helpContextId),
      choice_(functionChoice),
      percent_(functionPercent) {
    setObjectName(QStringLiteral("PFunction"));
    setWindowTitle(QStringLiteral("Functions"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* frame = new QGroupBox(QStringLiteral("Select Function"), this);
    // The button group's ids are the option indexes, and it keeps the four options exclusive.
    auto* group = new QButtonGroup(this);
    const char* captions[] = {"Annual Growth", "Raise", "Lower", "Repeat"};
    auto* optionColumn = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        group->addButton(option, i);
        optionColumn->addWidget(option);
        // options_ is indexed like captions, so FunctionKind values used as indexes below must
        // follow that caption order.
        options_[static_cast<std::size_t>(i)] = option;
        // Only clicks count as by the user; the load below calls OptionClicked itself with false,
        // so it moves no focus.
        connect(option, &QRadioButton::clicked, this, [this, i] { OptionClicked(i, true); });
    }
    label_ = new QLabel(QStringLiteral("Percentage:"), frame);
    combo_ = new QComboBox(frame);
    combo_->setEditable(true);
    // NoInsert keeps typed percentages out of the list, which stays at 5 to 50 in steps of 5.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    for (int p = 5; p <= 50; p += 5) combo_->addItem(QString::number(p));
    // The filter on the line edit lets eventFilter see its focus and keys before the edit does.
    combo_->lineEdit()->installEventFilter(this);
    label_->setBuddy(combo_);
    auto* percentColumn = new QVBoxLayout;
    percentColumn->addStretch();
    percentColumn->addWidget(label_);
    percentColumn->addWidget(combo_);
    percentColumn->addStretch();
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addLayout(optionColumn);
    frameLayout->addSpacing(16);
    frameLayout->addLayout(percentColumn);

    auto* helpButton = new QPushButton(QStringLiteral("Help"), this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(helpButton, &QPushButton::clicked, this, [this] {
        if (help_) help_(helpContextId_);
    });
    connect(ok_, &QPushButton::clicked, this, &FunctionsDialog::Confirm);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpButton);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // A fixed-size constraint keeps the dialog at its layout's size, matching the fixed-size
    // window hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(options_[0], options_[1]);
    setTabOrder(options_[1], options_[2]);
    setTabOrder(options_[2], options_[3]);
    setTabOrder(options_[3], combo_);
    setTabOrder(combo_, ok_);
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, helpButton);

    // Load: the last choice, moved to Raise while growth is disabled; the last percentage.
    const int option = InitialFunctionOption(functionChoice, growthDisabled);
    // A negative option leaves every option unchecked, so the box keeps its default enabled state.
    if (option >= 0) {
        options_[static_cast<std::size_t>(option)]->setChecked(true);
        OptionClicked(option, false);
    }
    // Annual Growth and Repeat can still be shown but not picked while growth is disabled.
    if (growthDisabled) {
        options_[static_cast<std::size_t>(FunctionKind::AnnualGrowth)]->setEnabled(false);
        options_[static_cast<std::size_t>(FunctionKind::Repeat)]->setEnabled(false);
    }
    // Choosing the first item first, then setting the edit text, lets the loaded percentage stand
    // even when it is not in the list; the other order would overwrite it with the item's text.
    combo_->setCurrentIndex(0);
    combo_->setEditText(QString::fromStdString(FormatPercentBoxText(functionPercent)));
}

void FunctionsDialog::OptionClicked(int index, bool byUser) {
    const bool enabled = PercentageEnabledFor(index);
    combo_->setEnabled(enabled);
    label_->setEnabled(enabled);
    // A function that takes a percentage moves on to the percentage box.
    if (enabled && byUser && combo_->isVisible()) combo_->setFocus(Qt::TabFocusReason);
}

void FunctionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialog opens on the selected percentage when it applies, else on OK.
    if (combo_->isEnabled()) {
        combo_->setFocus(Qt::TabFocusReason);
        combo_->lineEdit()->selectAll();
    } else {
        ok_->setFocus(Qt::TabFocusReason);
    }
}

bool FunctionsDialog::eventFilter(QObject* watched, QEvent* event) {
    QLineEdit* edit = combo_->lineEdit();
    if (watched == edit && event->type() == QEvent::FocusIn) {
        // Deferred to the event loop, so the selection is made after the line edit has finished
        // handling its focus, which could otherwise leave a bare cursor.
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    } else if (watched == edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Control keys and keys without a character (Backspace, arrows, Ctrl+V) pass.
        if (text.size() != 1 || text.at(0).unicode() < 32 || (key->modifiers() & Qt::ControlModifier)) return false;
        const QChar typed = text.at(0);
        // Characters beyond ASCII reach PercentBoxKey as '\x7f', so the percentage logic only ever
        // sees single bytes.
        const char c = typed.unicode() < 128 ? static_cast<char>(typed.unicode()) : '\x7f';
        const PercentBoxEdit result = PercentBoxKey(edit->text().toStdString(), edit->hasSelectedText(), c);
        edit->setText(QString::fromStdString(result.Text));
        // The cursor goes to the end because setText alone would not place it after the new text.
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
        if (result.Beep) QApplication::beep();
        // Consuming the key keeps the line edit from inserting the character a second time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FunctionsDialog::keyPressEvent(QKeyEvent* event) {
    // F1 opens the same help topic as the Help button; every other key, such as Enter or Escape,
    // takes QDialog's handling.
    if (event->key() == Qt::Key_F1) {
        if (help_) help_(helpContextId_);
        return;
    }
    QDialog::keyPressEvent(event);
}

void FunctionsDialog::Confirm() {
    const std::optional<int> percent = ReadPercentBox(combo_->currentText().toStdString());
    // An unreadable percentage keeps the dialog open with focus on the box, and the choice and
    // percentage stay as they were.
    if (!percent) {
        // arg with one value fills both %1 marks, so the range reads from minus the limit to the
        // limit.
        messages_.Show(QStringLiteral("Enter a percentage from -%1 to %1.").arg(FunctionPercentLimit));
        combo_->setFocus(Qt::OtherFocusReason);
        return;
    }
    cancelled_ = false;
    percent_ = *percent;
    for (int i = 0; i < 4; ++i) {
        // With no option checked, choice_ keeps the value the dialog was given.
        if (options_[static_cast<std::size_t>(i)]->isChecked()) choice_ = i;
    }
    accept();
}

}  // namespace cindral
