#pragma once

#include "sheets/DialogRunner.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace cindral {

class MessageService;
struct SalesCategory;
struct SalePropForm;

// The row-properties dialogs of the two sheets. Each edits one category row: the description
// travels in the row header text ("07. Rent"), which the dialog takes when it opens and
// replaces on OK; Cancel leaves it as it was. Their help topics are
// help::kIncomeRowProperties and help::kExpenseRowProperties.
class RowPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    // The row header after the dialog closed (unchanged after Cancel).
    const QString& RowHeaderText() const { return rowHeaderText_; }
    QLineEdit* DescriptionBox() const { return description_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    RowPropertiesDialog(int editRow, QString rowHeaderText, HelpOpener help, int helpContextId, QWidget* parent);

    // Lays out the description box, the given middle part (may be null) and the buttons.
    void Build(QWidget* middle);
    int EditRow() const { return editRow_; }
    QString Description() const;
    void SetRowHeaderText(QString text) { rowHeaderText_ = std::move(text); }
    virtual void Confirm() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int editRow_;
    QString rowHeaderText_;
    HelpOpener help_;
    int helpContextId_;
    QLineEdit* description_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// "SaleProp": the income sheet's row. Besides the description, the cost of goods sold as
// material, labor and other cost: a percentage of sales for a row in dollars, dollars per unit
// for a row in units. OK stores the measurement, unit price and costs into the row.
class IncomeRowDialog final : public RowPropertiesDialog {
    Q_OBJECT

public:
    // Amounts show with the plan's currency sign.
    IncomeRowDialog(SalesCategory& row, int editRow, const QString& rowHeaderText, const QString& countryCode,
                    MessageService& messages, HelpOpener help, QWidget* parent = nullptr,
                    const QString& currencySign = QStringLiteral("$"));
    ~IncomeRowDialog() override;

    QLineEdit* CostBox(int index) const { return costs_.at(static_cast<std::size_t>(index)); }
    QLabel* CostCaption() const { return costCaption_; }
    QLabel* LaborLabel() const { return laborLabel_; }

    // The check a cost box runs when it loses the focus: a number from 0 to 999999.99 is
    // shown again in the box's format; anything else beeps, shows "Value out of range" and
    // puts back the text the box had when it got the focus. False when refused.
    bool ValidateNumber(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Confirm() override;

private:
    // The index of a cost box, or -1.
    int CostIndex(const QObject* object) const;

    SalesCategory& row_;
    MessageService& messages_;
    std::unique_ptr<SalePropForm> form_;
    std::array<QLineEdit*, 3> costs_{};
    QLabel* costCaption_ = nullptr;
    QLabel* laborLabel_ = nullptr;
    std::array<QString, 3> focusTexts_;  // each box's text when it last got the focus
    QLineEdit* leftForOk_ = nullptr;     // a box left for the OK button: OK checks it
    bool validating_ = false;
};

// "ExpProp": the expense sheet's row; only the description can be changed here.
class ExpenseRowDialog final : public RowPropertiesDialog {
    Q_OBJECT

public:
    ExpenseRowDialog(int editRow, const QString& rowHeaderText, HelpOpener help, QWidget* parent = nullptr);

protected:
    void Confirm() override;
};

}  // namespace cindral
