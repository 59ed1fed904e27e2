/*
 * Builds the modal Print options dialog, fills it from the stored options and the session, and on
 * Print checks and writes the choices back before exposing them as a PrintJobOptions. The
 * constructor lays out the widgets and calls Load last. Load centres the dialog, lists the
 * installed printers with their list positions as item data, and disables what does not apply to
 * the active window. Confirm checks the copies box and selects the printer, then lets
 * ChoosePrintFile ask for a file name. It then stores orientation, colour and numbering and
 * accepts; reject clears the choice. RunPrintOptions wraps all of this in one call whose result is
 * empty unless Print was clicked.
 */
#include "statements/PrintOptionsDialog.h"

#include "platform/forms/AppState.h"
#include "platform/forms/ChildWindow.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/NumericBox.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/help/HelpIds.h"
#include "platform/services/PrintService.h"
#include "statements/logic/PrintValues.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace cindral {

namespace {

// Each group box gets a vertical layout that callers reach through layout(); the layout is owned
// by the frame.
QGroupBox* Frame(const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    new QVBoxLayout(frame);
    return frame;
}

// Hands a box's text to the std::string parsers of PrintValues; toStdString gives UTF-8.
std::string Latin(const QString& text) {
    return text.toStdString();
}

// Upper bound for copies, kept in step with the copies box's three-character limit.
constexpr int kMaxCopies = 999;

}  // namespace

PrintOptionsDialog::PrintOptionsDialog(const WindowContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), context_(context) {
    setObjectName(QStringLiteral("SetPrt"));
    setWindowTitle(QStringLiteral("Print"));
    // Laid out as designed (printer, orientation, range beside options, numbering, buttons),
    // every frame as wide as its captions need on this desktop.
    auto* layout = new QVBoxLayout(this);

    auto* printerFrame = Frame(QStringLiteral("Printer"), this);
    list1_ = new QComboBox(printerFrame);
    list1_->setObjectName(QStringLiteral("List1"));
    // The printer list widens to fit its longest entry.
    list1_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    printerFrame->layout()->addWidget(list1_);
    layout->addWidget(printerFrame);

    auto* orientationFrame = Frame(QStringLiteral("Orientation"), this);
    combo1_ = new QComboBox(orientationFrame);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    // The index of these four items is stored as Opts.PrintOrientation as it stands, so reordering
    // them changes what stored values mean.
    combo1_->addItems({QStringLiteral("Best fit"), QStringLiteral("Printer default"), QStringLiteral("Portrait"),
                       QStringLiteral("Landscape")});
    orientationFrame->layout()->addWidget(combo1_);
    layout->addWidget(orientationFrame);

    auto* row = new QHBoxLayout;
    rangeFrame_ = Frame(QStringLiteral("Range"), this);
    auto* range = new QButtonGroup(this);
    // In a Qt caption "&&" shows one literal ampersand; a single "&" would mark a mnemonic.
    const QString ranges[] = {QStringLiteral("Current page"), QStringLiteral("Years 1,2 && 3"), QStringLiteral("All")};
    for (int i = 0; i < 3; ++i) {
        option1_[i] = new QRadioButton(ranges[i], rangeFrame_);
        option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        rangeFrame_->layout()->addWidget(option1_[i]);
        // Button ids 0 to 2 match the indexes of option1_, and Confirm reads Range from these same
        // positions.
        range->addButton(option1_[i], i);
    }
    row->addWidget(rangeFrame_);

    auto* optionsFrame = Frame(QStringLiteral("Options"), this);
    check1_ = new QCheckBox(QStringLiteral("Color"), optionsFrame);
    check1_->setObjectName(QStringLiteral("Check1"));
    optionsFrame->layout()->addWidget(check1_);
    auto* copiesRow = new QHBoxLayout;
    auto* copiesLabel = new QLabel(QStringLiteral("Copies:"), optionsFrame);
    copiesLabel->setObjectName(QStringLiteral("Label3"));
    copies_ = new QLineEdit(optionsFrame);
    copies_->setObjectName(QStringLiteral("Copies"));
    copies_->setMaxLength(3);  // kMaxCopies
    // Room for four zeros plus 12 pixels, enough for a three-digit value.
    copies_->setFixedWidth(copies_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    copiesLabel->setBuddy(copies_);
    copies_->installEventFilter(this);
    copiesRow->addWidget(copiesLabel);
    copiesRow->addWidget(copies_);
    copiesRow->addStretch();
    // The cast holds because Frame always creates a QVBoxLayout; addLayout is not offered on
    // QLayout itself.
    static_cast<QVBoxLayout*>(optionsFrame->layout())->addLayout(copiesRow);
    row->addWidget(optionsFrame);
    layout->addLayout(row);

    numberingFrame_ = Frame(QStringLiteral("Page Numbering"), this);
    auto* numberingRow = new QHBoxLayout;
    check2_ = new QCheckBox(QStringLiteral("Number pages starting with page "), numberingFrame_);
    check2_->setObjectName(QStringLiteral("Check2"));
    startingPage_ = new QLineEdit(numberingFrame_);
    startingPage_->setObjectName(QStringLiteral("StartingPageNumber"));
    startingPage_->setMaxLength(3);
    startingPage_->setFixedWidth(startingPage_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // Starts disabled; Load and the Check2 toggle enable it.
    startingPage_->setEnabled(false);
    // The filter selects the starting page's whole text each time it takes focus.
    startingPage_->installEventFilter(this);
    numberingRow->addWidget(check2_);
    numberingRow->addWidget(startingPage_);
    numberingRow->addStretch();
    static_cast<QVBoxLayout*>(numberingFrame_->layout())->addLayout(numberingRow);
    layout->addWidget(numberingFrame_);
    // Focus moves only when the box is visible, so the tick Load sets before the dialog shows does
    // not take focus.
    connect(check2_, &QCheckBox::toggled, this, [this](bool ticked) {
        startingPage_->setEnabled(ticked);
        if (ticked && startingPage_->isVisible()) startingPage_->setFocus(Qt::OtherFocusReason);
    });

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Command3"));
    // With autoDefault off on Help and Cancel, Enter stays with Print, the default button.
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [this] { context_.Main.ShowHelp(helpContextId_); });
    // Both help routes read helpContextId_ when called, so the value Load sets after these
    // connections is the one shown.
    InstallHelpKey(*this, [this] { context_.Main.ShowHelp(helpContextId_); });
    print_ = new QPushButton(QStringLiteral("Print"), this);
    print_->setObjectName(QStringLiteral("Command1"));
    print_->setDefault(true);
    connect(print_, &QPushButton::clicked, this, &PrintOptionsDialog::Confirm);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &PrintOptionsDialog::reject);
    for (QPushButton* button : {help, print_, cancel_}) buttons->addWidget(button);
    layout->addLayout(buttons);
    // Never narrower than designed; as wide as the captions need.
    setMinimumWidth(DesignPixels(3975));
    // The dialog's size is fixed to what its layout needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load runs last so that every widget it fills already exists.
    Load();
}

void PrintOptionsDialog::Load() {
    const AppState& state = context_.State;
    // Centred on the main window's frame when there is one; otherwise Qt places it.
    if (const QWidget* main = context_.Main.Widget()) {
        const QRect frame = main->frameGeometry();
        move(frame.left() + (frame.width() - width()) / 2, frame.top() + (frame.height() - height()) / 2);
    }

    const PrintService& printer = context_.Svc.Printing;
    const PrinterDescription current = printer.CurrentPrinter();
    const QList<PrinterDescription> printers = printer.InstalledPrinters();
    // The current printer is matched on device name and port; -1 leaves no entry selected when it
    // is not among the installed ones.
    int selected = -1;
    for (int i = 0; i < printers.size(); ++i) {
        // The item data holds the position in InstalledPrinters, which Confirm maps back to a
        // printer.
        list1_->addItem(printers[i].ListText(), i);
        if (printers[i].DeviceName == current.DeviceName && printers[i].Port == current.Port) selected = i;
    }
    list1_->setCurrentIndex(selected);

    // qBound keeps an out-of-range stored value from selecting nothing: 7 becomes 3 and -1 becomes
    // 0.
    combo1_->setCurrentIndex(qBound(0, state.Opts.PrintOrientation, 3));
    check1_->setChecked(state.Opts.PrintColor);
    // Copies always restart at one; the count is not remembered.
    copies_->setText(QStringLiteral("1"));

    const ChildWindow* active = context_.Main.Windows().ActiveWindow();
    // A null active window counts as not being a report.
    const bool report = active != nullptr && active->FormTag() == FormTags::Report;
    if (report) {
        // The colour box is greyed but keeps the stored value, which Confirm still writes back.
        check1_->setEnabled(false);
        helpContextId_ = help::kReportPrintOptions;
    } else {
        helpContextId_ = help::kPrintOptions;
    }

    startingPage_->setText(QString::number(ClampStartPage(state.Session.StartPage)));
    check2_->setChecked(state.Session.NumberPages);
    // Set directly because setChecked(false) on an unticked box emits no toggled, so the lambda
    // alone would not keep the box in step.
    startingPage_->setEnabled(state.Session.NumberPages);
    // The range always opens on "Current page".
    option1_[0]->setChecked(true);

    // Without year buttons the range is greyed; numbering is greyed only when the active window is
    // the input summary.
    if (!context_.Main.YearButtonsEnabled()) {
        rangeFrame_->setEnabled(false);
        if (active != nullptr && active->Name() == WindowNames::InputSummary) numberingFrame_->setEnabled(false);
    }
}

bool PrintOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == startingPage_ && event->type() == QEvent::FocusIn) {
        // Deferred through a zero-delay timer so the select runs after the line edit's own focus
        // and mouse handling, which would otherwise replace the selection.
        QTimer::singleShot(0, startingPage_, &QLineEdit::selectAll);
    }
    // The event is always passed on, never consumed here.
    return QDialog::eventFilter(watched, event);
}

bool PrintOptionsDialog::CopiesRead() {
    // A number as the printer takes it (2.5 is 2), from one copy to what the box can hold.
    bool number = false;
    const double copies = copies_->text().trimmed().toDouble(&number);
    if (number && copies >= 1 && copies < kMaxCopies + 0.5) return true;
    // RefuseNumber reports the box, its name and the 1 to 999 range through the message service;
    // Confirm then returns with the dialog still open.
    RefuseNumber(*copies_, QStringLiteral("number of copies"), QStringLiteral("Copies"), 1, kMaxCopies,
                 context_.Svc.Messages);
    return false;
}

void PrintOptionsDialog::Confirm() {
    // The box being left is checked before anything is read.
    print_->setFocus(Qt::OtherFocusReason);
    // Flushes the focus change so handlers on the box being left run before the copies text is
    // read.
    QCoreApplication::processEvents();
    if (!CopiesRead()) return;

    AppState& state = context_.State;
    PrintService& printer = context_.Svc.Printing;
    // With no entry selected (-1), the printer already current stays selected.
    const int entry = list1_->currentIndex();
    // The list is read again, and the bounds check keeps a position beyond this fresh list from
    // being used.
    const QList<PrinterDescription> printers = printer.InstalledPrinters();
    if (entry >= 0) {
        const int position = list1_->itemData(entry).toInt();
        if (position >= 0 && position < printers.size()) {
            printer.SelectPrinter(printers[position].DeviceName, printers[position].Port);
        }
    }
    // Into a PDF file: its name first; cancelling that keeps the dialog open.
    if (!ChoosePrintFile(state, context_.Svc.FileDialogs, printer, context_.Svc.Messages, documentTitle_)) return;
    // Reached only when ChoosePrintFile returned true; a cancelled file choice leaves the printer
    // selected above but not remembered.
    RememberCurrentPrinter(state, printer);

    state.Opts.PrintOrientation = combo1_->currentIndex();
    state.Opts.PrintColor = check1_->isChecked();
    // Orientation and colour are stored as options; the numbering below goes to the session only.
    context_.Main.StoreOptions();
    PrintJobOptions chosen;
    // The text is parsed again here; CopiesRead only checked it.
    chosen.Copies = CopiesFromText(Latin(copies_->text()));
    // All gives 2, "Years 1,2 & 3" gives 1, and anything else gives 0; a greyed range keeps the
    // "Current page" set by Load, so it gives 0.
    chosen.Range = option1_[2]->isChecked() ? 2 : option1_[1]->isChecked() ? 1 : 0;
    chosen.StartPage = StartPageFromText(Latin(startingPage_->text()));
    chosen.NumberPages = check2_->isChecked();
    state.Session.StartPage = chosen.StartPage;
    state.Session.NumberPages = chosen.NumberPages;
    // Set before accept, so Chosen() is filled when the modal run returns.
    chosen_ = chosen;
    accept();
}

void PrintOptionsDialog::reject() {
    // Clears any earlier choice, so Esc or Cancel always leaves Chosen() empty.
    chosen_.reset();
    QDialog::reject();
}

std::optional<PrintJobOptions> RunPrintOptions(const WindowContext& context, const QString& caption,
                                               const DialogRunner& run) {
    PrintOptionsDialog dialog(context, context.Main.Widget());
    dialog.setWindowTitle(caption);
    // "Print - " and what is printed: a file's name names the plan and that.
    static const QString prefix = QStringLiteral("Print - ");
    // "Print - Cash Plan" gives the title "Cash Plan"; a caption without the prefix gives an empty
    // title.
    dialog.SetDocumentTitle(caption.startsWith(prefix) ? caption.mid(prefix.size()) : QString());
    // The dialog is local, so its choice is copied out before it is destroyed.
    run(dialog);
    return dialog.Chosen();
}

}  // namespace cindral
