#include "statements/PrintOptionsDialog.h"

#include "platform/forms/AppState.h"
#include "platform/forms/ChildWindow.h"
#include "platform/forms/MainFrame.h"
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
#include <QShortcut>
#include <QTimer>

namespace cindral {

namespace {

// Design places in twips, laid out in pixels of a standard display (15 twips a pixel).
QRect Twips(int left, int top, int width, int height) {
    return {DesignPixels(left), DesignPixels(top), DesignPixels(width), DesignPixels(height)};
}

QGroupBox* Frame(const QString& title, QRect place, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    frame->setGeometry(place);
    return frame;
}

std::string Latin(const QString& text) { return text.toStdString(); }

}  // namespace

PrintOptionsDialog::PrintOptionsDialog(const WindowContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), context_(context) {
    setObjectName(QStringLiteral("SetPrt"));
    setWindowTitle(QStringLiteral("Print"));
    setFixedSize(Twips(0, 0, 3975, 4725).size());

    auto* printerFrame = Frame(QStringLiteral("Printer"), Twips(120, 120, 3735, 855), this);
    list1_ = new QComboBox(printerFrame);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setGeometry(Twips(120, 360, 3495, 315));

    auto* orientationFrame = Frame(QStringLiteral("Orientation"), Twips(120, 1080, 3735, 855), this);
    combo1_ = new QComboBox(orientationFrame);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setGeometry(Twips(120, 360, 3495, 315));
    combo1_->addItems({QStringLiteral("Best fit"), QStringLiteral("Printer default"), QStringLiteral("Portrait"),
                       QStringLiteral("Landscape")});

    rangeFrame_ = Frame(QStringLiteral("Range"), Twips(120, 2040, 1815, 1335), this);
    auto* range = new QButtonGroup(this);
    const QString ranges[] = {QStringLiteral("Current page"), QStringLiteral("Years 1,2 && 3"), QStringLiteral("All")};
    for (int i = 0; i < 3; ++i) {
        // The frame's own offsets: the options stand at 240, 2280 + 360 i of the dialog.
        option1_[i] = new QRadioButton(ranges[i], rangeFrame_);
        option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option1_[i]->setGeometry(Twips(120, 240 + 360 * i, 1455, 255));
        range->addButton(option1_[i], i);
    }

    auto* optionsFrame = Frame(QStringLiteral("Options"), Twips(2040, 2040, 1815, 1335), this);
    check1_ = new QCheckBox(QStringLiteral("Color"), optionsFrame);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(Twips(480, 480, 855, 255));
    auto* copiesLabel = new QLabel(QStringLiteral("Copies:"), optionsFrame);
    copiesLabel->setObjectName(QStringLiteral("Label3"));
    copiesLabel->setGeometry(Twips(510, 840, 615, 255));
    copies_ = new QLineEdit(optionsFrame);
    copies_->setObjectName(QStringLiteral("Copies"));
    copies_->setGeometry(Twips(1200, 840, 375, 285));
    copies_->setMaxLength(3);
    copiesLabel->setBuddy(copies_);
    copies_->installEventFilter(this);

    numberingFrame_ = Frame(QStringLiteral("Page Numbering"), Twips(120, 3480, 3735, 735), this);
    check2_ = new QCheckBox(QStringLiteral("Number pages starting with page "), numberingFrame_);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setGeometry(Twips(360, 360, 2680, 255));
    startingPage_ = new QLineEdit(numberingFrame_);
    startingPage_->setObjectName(QStringLiteral("StartingPageNumber"));
    startingPage_->setGeometry(Twips(3120, 360, 375, 285));
    startingPage_->setMaxLength(3);
    startingPage_->setEnabled(false);
    startingPage_->installEventFilter(this);
    connect(check2_, &QCheckBox::toggled, this, [this](bool ticked) {
        startingPage_->setEnabled(ticked);
        if (ticked && startingPage_->isVisible()) startingPage_->setFocus(Qt::OtherFocusReason);
    });

    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Command3"));
    help->setGeometry(Twips(120, 4320, 1095, 375));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [this] { context_.Main.ShowHelp(helpContextId_); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { context_.Main.ShowHelp(helpContextId_); });
    print_ = new QPushButton(QStringLiteral("Print"), this);
    print_->setObjectName(QStringLiteral("Command1"));
    print_->setGeometry(Twips(1560, 4320, 1095, 375));
    print_->setDefault(true);
    connect(print_, &QPushButton::clicked, this, &PrintOptionsDialog::Confirm);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));
    cancel_->setGeometry(Twips(2760, 4320, 1095, 375));
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &PrintOptionsDialog::reject);

    Load();
}

void PrintOptionsDialog::Load() {
    const AppState& state = context_.State;
    if (const QWidget* main = context_.Main.Widget()) {
        const QRect frame = main->frameGeometry();
        move(frame.left() + (frame.width() - width()) / 2, frame.top() + (frame.height() - height()) / 2);
    }

    const PrintService& printer = context_.Svc.Printing;
    const PrinterDescription current = printer.CurrentPrinter();
    const QList<PrinterDescription> printers = printer.InstalledPrinters();
    int selected = -1;
    for (int i = 0; i < printers.size(); ++i) {
        list1_->addItem(printers[i].ListText(), i);
        if (printers[i].DeviceName == current.DeviceName && printers[i].Port == current.Port) selected = i;
    }
    list1_->setCurrentIndex(selected);

    combo1_->setCurrentIndex(qBound(0, state.Opts.PrintOrientation, 3));
    check1_->setChecked(state.Opts.PrintColor);
    copies_->setText(QStringLiteral("1"));

    const ChildWindow* active = context_.Main.Windows().ActiveWindow();
    const bool report = active != nullptr && active->FormTag() == FormTags::Report;
    if (report) {
        check1_->setEnabled(false);
        helpContextId_ = help::kReportPrintOptions;
    } else {
        helpContextId_ = help::kPrintOptions;
    }

    startingPage_->setText(QString::number(ClampStartPage(state.Session.StartPage)));
    check2_->setChecked(state.Session.NumberPages);
    startingPage_->setEnabled(state.Session.NumberPages);
    option1_[0]->setChecked(true);

    if (!context_.Main.YearButtonsEnabled()) {
        rangeFrame_->setEnabled(false);
        if (active != nullptr && active->Name() == QLatin1String("RData")) numberingFrame_->setEnabled(false);
    }
}

bool PrintOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == copies_ && event->type() == QEvent::FocusOut) CheckCopies();
    if (watched == startingPage_ && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, startingPage_, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

void PrintOptionsDialog::CheckCopies() {
    if (CopiesTextNeedsOne(Latin(copies_->text()))) copies_->setText(QStringLiteral("1"));
}

void PrintOptionsDialog::Confirm() {
    // The box being left is checked before anything is read.
    print_->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    CheckCopies();

    AppState& state = context_.State;
    PrintService& printer = context_.Svc.Printing;
    const int entry = list1_->currentIndex();
    const QList<PrinterDescription> printers = printer.InstalledPrinters();
    if (entry >= 0) {
        const int position = list1_->itemData(entry).toInt();
        if (position >= 0 && position < printers.size()) {
            printer.SelectPrinter(printers[position].DeviceName, printers[position].Port);
        }
    }
    RememberCurrentPrinter(state, printer);

    state.Opts.PrintOrientation = combo1_->currentIndex();
    state.Opts.PrintColor = check1_->isChecked();
    PrintJobOptions chosen;
    chosen.Copies = CopiesFromText(Latin(copies_->text()));
    chosen.Range = option1_[2]->isChecked() ? 2 : option1_[1]->isChecked() ? 1 : 0;
    chosen.StartPage = StartPageFromText(Latin(startingPage_->text()));
    chosen.NumberPages = check2_->isChecked();
    state.Session.StartPage = chosen.StartPage;
    state.Session.NumberPages = chosen.NumberPages;
    chosen_ = chosen;
    accept();
}

void PrintOptionsDialog::reject() {
    chosen_.reset();
    QDialog::reject();
}

std::optional<PrintJobOptions> RunPrintOptions(const WindowContext& context, const QString& caption,
                                               const DialogRunner& run) {
    PrintOptionsDialog dialog(context, context.Main.Widget());
    dialog.setWindowTitle(caption);
    run(dialog);
    return dialog.Chosen();
}

}  // namespace cindral
