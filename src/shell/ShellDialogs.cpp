/*
 * Builds the program's fixed-layout windows: the splash window, the About box, the Clear Business
 * Plan confirmation and the web-browser warning. Positions and sizes are given in design units and
 * scaled through DesignPixels by the helpers at the top, and FixedDialog makes each dialog fixed
 * in size and modal. The two confirmations record their outcome in member flags that only their
 * confirming button sets. CentreOver places each dialog over its owner.
 */
#include "shell/ShellDialogs.h"

#include "platform/forms/AppState.h"
#include "platform/forms/WindowUtilities.h"
#include "shell/LegalNotice.h"
#include "shell/Pictures.h"
#include "shell/SplashWindowPicture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace cindral {

namespace {

// Labels wrap and align top-left, so long texts fill their box downward from the top.
QLabel* Label(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(DesignPixels(x), DesignPixels(y), DesignPixels(w), DesignPixels(h));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(DesignPixels(x), DesignPixels(y), DesignPixels(w), DesignPixels(h));
    return button;
}

// The icon is drawn at 32 by 32 pixels, unscaled; only its position goes through DesignPixels.
QLabel* IconLabel(QWidget* parent, const QIcon& icon, int x, int y) {
    auto* label = new QLabel(parent);
    label->setPixmap(icon.pixmap(32, 32));
    label->setGeometry(DesignPixels(x), DesignPixels(y), 32, 32);
    return label;
}

// The fixed-size hint together with only the title and close hints leaves no resize border and no
// maximise button.
void FixedDialog(QDialog* dialog, const QString& caption, int w, int h) {
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setFixedSize(DesignPixels(w), DesignPixels(h));
    dialog->setModal(true);
}

}  // namespace

// The window shows without taking focus and stays above other windows.
SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(SplashWindowPicture()) {
    setObjectName(QStringLiteral("Startup"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The picture covers the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::BusyCursor);
    // The notice is part of the picture; a screen reader reads it here.
    setAccessibleName(QStringLiteral("Cindral"));
    setAccessibleDescription(LegalNotice());
    // A picture larger than the screen is cut to the screen's size in each dimension and then
    // centred on the screen: a 600 by 400 picture on a 1920 by 1080 screen at the origin goes to
    // 660, 340.
    QSize size = picture_.size();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        size = size.boundedTo(area.size());
        setGeometry(QRect(QPoint(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2), size));
    } else {
        resize(size);
    }
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The picture is drawn unscaled at the origin, so a window cut to the screen shows only the
    // picture's top-left part.
    painter.drawImage(0, 0, picture_);
}

// Without an owner the dialog keeps its position. Otherwise the centres line up: a dialog 400 wide
// over an owner frame at x 100 that is 1000 wide goes to x 400.
void CentreOver(QWidget* dialog, const QWidget* owner) {
    if (owner == nullptr) return;
    const QRect frame = owner->frameGeometry();
    dialog->move(frame.left() + frame.width() / 2 - dialog->width() / 2,
                 frame.top() + frame.height() / 2 - dialog->height() / 2);
}

AboutDialog::AboutDialog(const AppState& state, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("About"));
    // Trimming keeps stray spaces in the product name out of the caption and the label.
    const QString product = state.Env.ProductName.trimmed();
    FixedDialog(this, QStringLiteral("About ") + product, 5745, 3405);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    IconLabel(this, ProgramIcon(), 600, 120);
    QLabel* name = Label(this, product, 1200, 120, 4455, 420);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(13.5);
    name->setFont(bold);
    name->setObjectName(QStringLiteral("Label6"));
    Label(this, LegalNotice(), 60, 1200, 5595, 975)->setObjectName(QStringLiteral("Label5"));
    Label(this, QStringLiteral("Copyright \u00a9 Brevant. All rights reserved."), 60, 3120, 4335, 255)
        ->setObjectName(QStringLiteral("Label4"));
    QPushButton* ok = Button(this, QStringLiteral("OK"), 4440, 3000, 1215, 375);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Centring comes last, because CentreOver reads the size that FixedDialog set.
    CentreOver(this, owner);
}

ClearDataDialog::ClearDataDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ClearData"));
    FixedDialog(this, QStringLiteral("Clear Business Plan"), 4200, 1995);
    IconLabel(this, style()->standardIcon(QStyle::SP_MessageBoxWarning), 120, 120);
    Label(this, QStringLiteral("This function will erase information in this business plan file."), 840, 120, 3015,
          855);
    keepText_ = new QCheckBox(QStringLiteral("Keep business plan text"), this);
    keepText_->setGeometry(DesignPixels(2040), DesignPixels(1080), DesignPixels(2055), DesignPixels(255) + 4);
    keepText_->setChecked(true);
    clear_ = Button(this, QStringLiteral("Clear"), 1800, 1560, 1095, 375);
    cancel_ = Button(this, QStringLiteral("Cancel"), 3000, 1560, 1095, 375);
    // Cancel is the default button and takes focus, so Enter does not clear data; Clear does not
    // become the default even when it has focus.
    clear_->setAutoDefault(false);
    cancel_->setDefault(true);
    cancel_->setFocus();
    // The check box is read only here, so KeepPlanText keeps its initial true when the dialog is
    // cancelled or closed.
    connect(clear_, &QPushButton::clicked, this, [this] {
        keepPlanText_ = keepText_->isChecked();
        confirmed_ = true;
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    CentreOver(this, owner);
}

// Beeps each time the dialog is shown, after the base class has shown it.
void ClearDataDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QApplication::beep();
}

WebWarningDialog::WebWarningDialog(AppState& state, QWidget* owner) : QDialog(owner), state_(state) {
    setObjectName(QStringLiteral("WebWarn"));
    FixedDialog(this, QStringLiteral(" Launch Web Browser?"), 4215, 2265);
    IconLabel(this, style()->standardIcon(QStyle::SP_MessageBoxQuestion), 120, 360);
    message_ = Label(this,
                     QStringLiteral("To view the selected link, ") + state.Env.ProductName +
                         QStringLiteral(" must launch a Web Browser and connect to the Internet.  If your "
                                        "Internet connection requires a modem, you may be asked to set it up."),
                     720, 240, 3255, 1095);
    dontAsk_ = new QCheckBox(QStringLiteral("Do not display this message in the future"), this);
    dontAsk_->setGeometry(DesignPixels(600), DesignPixels(1320), DesignPixels(3375), DesignPixels(255) + 4);
    ok_ = Button(this, QStringLiteral("OK"), 960, 1800, 1095, 375);
    cancel_ = Button(this, QStringLiteral("Cancel"), 2280, 1800, 1095, 375);
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);
    // The option is set only on OK; cancelling with the box ticked leaves NoWebWarning unchanged.
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (dontAsk_->isChecked()) state_.Opts.NoWebWarning = true;
        confirmed_ = true;
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    CentreOver(this, owner);
}

}  // namespace cindral
