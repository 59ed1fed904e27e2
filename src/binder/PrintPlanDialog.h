#pragma once

#include "binder/PrintPlanChoice.h"
#include "platform/forms/WindowContext.h"

#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableWidget;
class QStackedWidget;

namespace cindral {

namespace binder {
class PlanSelection;
}

class BinderSession;
class PlanEditorLink;

// "Print Business Plan": what the bound plan holds (the front pages, the sections and topics,
// the Appendix with its report years and supporting documents) and how it is set (printer, font,
// size, spacing, graphs in colour). Choice() says whether "&Preview" or "Pu&blish" closed it;
// every way of closing stores what was changed.
class PrintPlanDialog final : public QDialog {
    Q_OBJECT

public:
    // The window's name, by which the program stores and finds it.
    inline static const QString kWindowName = QStringLiteral("PrtPlan");

    PrintPlanDialog(const WindowContext& context, PlanEditorLink* editor, BinderSession& session, QWidget* parent);

    ~PrintPlanDialog() override;

    const binder::PlanSelection& Selection() const { return *selection_; }
    // Closed until "&Preview" or "Pu&blish" closes the dialog.
    PrintPlanChoice Choice() const { return choice_; }
    // A click on a row's box (1-based rows), as the user makes it.
    void ClickRow(int row, bool checked);
    // The font list as offered for the current printer.
    QStringList OfferedFonts() const;

    QTableWidget* Contents() const { return contents_; }
    QGroupBox* AppendixFrame() const { return appendixFrame_; }
    QListWidget* ReportList() const { return reports_; }
    QPlainTextEdit* DocumentsBox() const { return documents_; }
    QComboBox* PrinterList() const { return printers_; }
    QComboBox* FontList() const { return fonts_; }
    QComboBox* SizeList() const { return sizes_; }
    QCheckBox* ColorBox() const { return color_; }
    QCheckBox* SpacingBox() const { return spacing_; }
    QLabel* Sample() const { return sample_; }
    QTabBar* Tabs() const { return tabs_; }
    QPushButton* PublishButton() const { return publish_; }
    QPushButton* PreviewButton() const { return preview_; }
    QPushButton* ReviewButton() const { return review_; }
    QPushButton* CloseButton() const { return close_; }

    // Gives the dialog the size its lists need to show every row (the design's size at least),
    // within `area`, the free part of a screen, less room for a title bar; it stands over the
    // middle of the main window, moved inside the area. The dialog opens so on its screen.
    void OpenWithin(QRect area);

    // The font scaling test of the sample: false (after the warning while the Format page is
    // shown) when the font cannot be scaled; the font becomes the plan font either way.
    bool ChooseFont(const QString& family);

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildContentsPage(QWidget* page);
    void BuildFormatPage(QWidget* page);
    void LoadTable();
    void FillRows();
    void SaveTable();
    void Store();
    void SetPrinter();
    void UpdateAppendixFrame();

    WindowContext context_;
    PlanEditorLink* editor_;
    BinderSession& session_;
    std::unique_ptr<binder::PlanSelection> selection_;
    bool checkBusy_ = false;
    bool stored_ = false;
    PrintPlanChoice choice_ = PrintPlanChoice::Closed;

    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QTableWidget* contents_ = nullptr;
    QGroupBox* appendixFrame_ = nullptr;
    QListWidget* reports_ = nullptr;
    QPlainTextEdit* documents_ = nullptr;
    QComboBox* printers_ = nullptr;
    QComboBox* fonts_ = nullptr;
    QComboBox* sizes_ = nullptr;
    QCheckBox* color_ = nullptr;
    QCheckBox* spacing_ = nullptr;
    QLabel* sample_ = nullptr;
    QPushButton* publish_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* review_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The families of the allowed plan fonts this system can print: a name the font database has,
// or one for which fontconfig gives a family of the same metrics.
QStringList AvailablePlanFonts();

}  // namespace cindral
