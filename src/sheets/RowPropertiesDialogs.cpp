/*
 * Implements the row-properties dialogs: a shared base that owns the description box, the OK,
 * Cancel and Help buttons and F1 help, and two derived dialogs whose Confirm overrides write the
 * result back. Each derived constructor first creates its own middle part and then calls Build,
 * which lays out the description, that part and the buttons and wires OK to the virtual Confirm.
 * The income dialog's Confirm checks the cost box being left, copies the three cost texts and the
 * trimmed description into its form, and stores the header text it gets back. The expense dialog
 * only converts the description. Cancel rejects and leaves the header text unchanged.
 */
#include "sheets/RowPropertiesDialogs.h"

#include "model/PlanRecord.h"
#include "platform/help/HelpIds.h"
#include "platform/services/MessageService.h"
#include "sheets/logic/RowProperties.h"
#include "sheets/logic/SheetHeaders.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace cindral {

namespace {

// Most characters the description box takes; setMaxLength also cuts longer text set into it,
// including the description taken from the header.
constexpr int kDescriptionLength = 25;
// Most characters per cost box, which bounds what CheckCostText receives from typing.
constexpr int kCostBoxLength = 11;

}  // namespace

// Creates only the description box, filled from DescriptionFromHeader; the buttons and the layout
// come later, in Build.
RowPropertiesDialog::RowPropertiesDialog(int editRow, QString rowHeaderText, HelpOpener help, int helpContextId,
                                         QWidget* parent)
    : QDialog(parent),
      editRow_(editRow),
      rowHeaderText_(std::move(rowHeaderText)),
      help_(std::move(help)),
      helpContextId_(helpContextId) {
    setWindowTitle(QString::fromStdString(RowPropertiesCaption(editRow)));
    // Only a title and a close button, with no minimize or maximize; the layout's SetFixedSize in
    // Build keeps the size fixed.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("Text1"));
    description_->setMaxLength(kDescriptionLength);
    description_->setText(QString::fromStdString(DescriptionFromHeader(rowHeaderText_.toStdString())));
    // The dialog filters the box's events so that focus-in selects its text again (see
    // eventFilter).
    description_->installEventFilter(this);
}

void RowPropertiesDialog::Build(QWidget* middle) {
    auto* descriptionLabel = new QLabel(QStringLiteral("Description:"), this);
    descriptionLabel->setBuddy(description_);
    auto* top = new QHBoxLayout;
    top->addWidget(descriptionLabel);
    top->addWidget(description_, 1);

    auto* helpButton = new QPushButton(QStringLiteral("Help"), this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    // As the default button, OK is clicked by Enter in a line edit, which runs Confirm through the
    // clicked signal.
    ok_->setDefault(true);
    // OK does not accept directly: the derived Confirm decides and may keep the dialog open when a
    // cost is refused.
    connect(ok_, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] {
        // An empty opener leaves the Help button doing nothing.
        if (help_) help_(helpContextId_);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(helpButton);
    // Tab follows the buttons as they stand: OK, Cancel, Help.
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, helpButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The expense dialog passes null, which leaves only the description row and the buttons.
    if (middle != nullptr) layout->addWidget(middle);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog follow its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(340);
    // The dialog opens with the description focused and wholly selected, so typing replaces it.
    description_->setFocus(Qt::OtherFocusReason);
    description_->selectAll();
}

QString RowPropertiesDialog::Description() const {
    // Both Confirm overrides store this trimmed text, not the raw box contents.
    return QString::fromStdString(TrimBlanks(description_->text().toStdString()));
}

bool RowPropertiesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == description_ && event->type() == QEvent::FocusIn) {
        // Deferred to the next pass of the event loop, because selecting during FocusIn could be
        // undone by the mouse press that gave the focus.
        QTimer::singleShot(0, description_, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

void RowPropertiesDialog::keyPressEvent(QKeyEvent* event) {
    // F1 opens the same topic as the Help button and is consumed; every other key, Enter and
    // Escape included, goes to QDialog's own handling.
    if (event->key() == Qt::Key_F1) {
        if (help_) help_(helpContextId_);
        return;
    }
    QDialog::keyPressEvent(event);
}

// The form is loaded before any widget is made, because the cost caption and the three cost texts
// come from it.
IncomeRowDialog::IncomeRowDialog(SalesCategory& row, int editRow, const QString& rowHeaderText,
                                 const QString& countryCode, MessageService& messages, HelpOpener help, QWidget* parent,
                                 const QString& currencySign)
    : RowPropertiesDialog(editRow, rowHeaderText, std::move(help), help::kIncomeRowProperties, parent),
      row_(row),
      messages_(messages),
      form_(std::make_unique<SalePropForm>(
          LoadSalePropForm(row, rowHeaderText.toStdString(), currencySign.toStdString()))) {
    setObjectName(QStringLiteral("SaleProp"));
    auto* frame = new QGroupBox(QStringLiteral("Cost of goods sold"), this);
    auto* grid = new QGridLayout(frame);
    costCaption_ = new QLabel(QString::fromStdString(form_->CostCaption), frame);
    costCaption_->setObjectName(QStringLiteral("Label7"));
    // The labor caption depends on the country code.
    laborLabel_ = new QLabel(QString::fromStdString(LaborCaption(countryCode.toStdString())), frame);
    const std::array<QLabel*, 3> captions = {new QLabel(QStringLiteral("Material"), frame), laborLabel_,
                                             new QLabel(QStringLiteral("Other"), frame)};
    grid->addWidget(costCaption_, 1, 0);
    // Three columns, each with its caption in grid row 0 over its box in row 1; the cost caption
    // sits at the left of row 1. focusTexts_ starts as each loaded text, so a refusal before a box
    // was ever focused puts back the loaded value.
    for (int k = 0; k < 3; ++k) {
        auto* box = new QLineEdit(QString::fromStdString(form_->CostTexts[static_cast<std::size_t>(k)]), frame);
        box->setObjectName(QStringLiteral("CostDollar_%1").arg(k));
        box->setMaxLength(kCostBoxLength);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->installEventFilter(this);
        captions[static_cast<std::size_t>(k)]->setBuddy(box);
        grid->addWidget(captions[static_cast<std::size_t>(k)], 0, k + 1, Qt::AlignHCenter);
        grid->addWidget(box, 1, k + 1);
        costs_[static_cast<std::size_t>(k)] = box;
        focusTexts_[static_cast<std::size_t>(k)] = box->text();
    }
    Build(frame);
}

// Linear search of the three boxes; any other object, null included, gives -1.
int IncomeRowDialog::CostIndex(const QObject* object) const {
    for (std::size_t k = 0; k < costs_.size(); ++k) {
        if (costs_[k] == object) return static_cast<int>(k);
    }
    return -1;
}

IncomeRowDialog::~IncomeRowDialog() = default;

bool IncomeRowDialog::ValidateNumber(QLineEdit* box) {
    // CheckCostText returns the text to show when the entry is accepted and nothing when it is
    // refused.
    const std::optional<std::string> shown =
        CheckCostText(box->text().toStdString(), form_->InDollars, form_->CurrencySign);
    if (shown) {
        box->setText(QString::fromStdString(*shown));
        return true;
    }
    {
        // The message box takes the focus; the box must not be checked again on that loss.
        const bool was = validating_;
        // The flag is saved and restored rather than cleared, so it stays set if this runs inside
        // another check.
        validating_ = true;
        // The title is a space followed by the product name.
        messages_.Show(QString::fromLatin1(CostRefusedMessage.data(), static_cast<int>(CostRefusedMessage.size())),
                       MessageIcon::None, QStringLiteral(" ") + ProductName(), true);
        validating_ = was;
    }
    const int k = CostIndex(box);
    // On refusal the box gets back its focus-in text and then the focus, with that text selected,
    // so the user stays in the refused box.
    if (k >= 0) box->setText(focusTexts_[static_cast<std::size_t>(k)]);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return false;
}

bool IncomeRowDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only the cost boxes are handled here; the description box and any other object go straight
    // on to the base filter.
    const int k = CostIndex(watched);
    if (k >= 0) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn) {
            // Coming back to a box that OK has yet to check keeps the text it had before.
            if (leftForOk_ == box) {
                leftForOk_ = nullptr;
            } else {
                // Otherwise the text on entering becomes the one a refusal puts back.
                focusTexts_[static_cast<std::size_t>(k)] = box->text();
            }
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut && !validating_ && isVisible()) {
            // The focus widget at this point is taken as where the focus is going.
            QWidget* next = QApplication::focusWidget();
            if (next == OkButton()) {
                leftForOk_ = box;  // OK checks it, and stays open when it fails
            } else if (next != CancelButton()) {
                ValidateNumber(box);  // leaving for Cancel discards the row's edits anyway
            }
        }
    }
    // Passed on so that the base filter and QDialog still see every event.
    return RowPropertiesDialog::eventFilter(watched, event);
}

void IncomeRowDialog::Confirm() {
    // The box being left is checked now: the one left for OK, or the one Enter was pressed in.
    QLineEdit* box = leftForOk_;
    leftForOk_ = nullptr;
    // Enter in a box leaves the focus there, so focusWidget finds it; a click on OK moves the
    // focus to OK, and leftForOk_ names the box instead.
    const int focused = CostIndex(QApplication::focusWidget());
    if (focused >= 0) box = costs_[static_cast<std::size_t>(focused)];
    // A refusal keeps the dialog open and stores nothing.
    if (box != nullptr && !ValidateNumber(box)) return;
    for (std::size_t k = 0; k < costs_.size(); ++k) form_->CostTexts[k] = costs_[k]->text().toStdString();
    form_->Description = Description().toStdString();
    // ConfirmSaleProp writes the form into the row and returns the new header text, which the
    // caller reads through RowHeaderText.
    SetRowHeaderText(QString::fromStdString(ConfirmSaleProp(*form_, EditRow(), row_)));
    accept();
}

ExpenseRowDialog::ExpenseRowDialog(int editRow, const QString& rowHeaderText, HelpOpener help, QWidget* parent)
    : RowPropertiesDialog(editRow, rowHeaderText, std::move(help), help::kExpenseRowProperties, parent) {
    setObjectName(QStringLiteral("ExpProp"));
    Build(nullptr);
}

// No middle part and no checks: the trimmed description and the row number become the new header
// text, then the dialog accepts.
void ExpenseRowDialog::Confirm() {
    SetRowHeaderText(QString::fromStdString(ConfirmExpProp(Description().toStdString(), EditRow())));
    accept();
}

}  // namespace cindral
