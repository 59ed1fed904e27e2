/*
 * A dialog that edits what the bound plan contains and how it is printed, then reports how the
 * user left it. The constructor builds the Contents and Format pages first, then fills them from
 * the plan state and options, because LoadTable and SetPrinter write into those widgets.
 * PlanSelection holds the table's check state and decides the rules between rows: ClickRow passes
 * each user click to it and copies back every row it changed. Preview and Publish record a choice
 * before accepting. Every way of closing passes through done(), which calls Store exactly once to
 * write the table, Appendix text, format options and report checks back into the plan and options.
 */
#include "binder/PrintPlanDialog.h"

#include "binder/BinderSession.h"
#include "binder/logic/Appendix.h"
#include "binder/logic/PlanSelection.h"
#include "model/PlanDocumentOptions.h"
#include "model/Workspace.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/DialogRunner.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/help/HelpIds.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrintService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <type_traits>

namespace cindral {

namespace {

// Families fontconfig sets in the place of an allowed name with the same metrics.
const std::map<QString, QStringList>& MetricCompatible() {
    // Built once on the first call. Each key is an allowed font name that may be absent from the
    // system and is still accepted when fontconfig substitutes one of its listed families.
    static const std::map<QString, QStringList> families = {
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
    };
    return families;
}

// A family the database knows passes at once. An unknown name passes only if it is a key of the
// map and QFontInfo resolves it to a listed family. For example, "Arial" missing and resolved to
// "Liberation Sans" gives true, while a name that is neither installed nor in the map gives false.
bool PrintableFamily(const QString& name) {
    if (QFontDatabase::hasFamily(name)) return true;
    const auto found = MetricCompatible().find(name);
    if (found == MetricCompatible().end()) return false;
    const QString resolved = QFontInfo(QFont(name)).family();
    return found->second.contains(resolved);
}

// The grey level of the separator line: equal red, green and blue make it a mid grey.
constexpr int kGreyLine = 128;
// FillRows sets this item data flag on both cells of a row, so the delegate draws the line across
// the whole row.
constexpr int kGreyLineRole = Qt::UserRole + 1;

// Draws a grey line under the rows that close a group (the front pages, each section, the
// Appendix).
class GreyLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the normal cell first and then the line over its bottom edge. save and restore keep
    // the grey pen from carrying over into later painting.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(kGreyLineRole).toBool()) return;
        painter->save();
        painter->setPen(QColor(kGreyLine, kGreyLine, kGreyLine));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

// A list that asks for the room to show all its rows and its widest texts without scrolling.
template <typename View>
class WholeRowsView final : public View {
public:
    using View::View;
    // The sum of every column's width and every row's height, plus the frame on both sides. Tables
    // use rowHeight, which is the default section size set in BuildContentsPage; other views use
    // sizeHintForRow. For example, a frame width of 1 and two 20-pixel rows give a height of 2 +
    // 40 = 42.
    QSize sizeHint() const override {
        const int frame = 2 * this->frameWidth();
        QSize size(frame, frame);
        for (int column = 0; column < this->model()->columnCount(); ++column)
            size.rwidth() += this->sizeHintForColumn(column);
        for (int row = 0; row < this->model()->rowCount(); ++row) {
            if constexpr (std::is_base_of_v<QTableView, View>) {
                size.rheight() += this->rowHeight(row);
            } else {
                size.rheight() += this->sizeHintForRow(row);
            }
        }
        return size;
    }
};

// The size the dialog opens at, at least: the room of its design.
constexpr QSize kLeastSize(620, 400);

}  // namespace

// Defined here, where binder::PlanSelection is a complete type, so the unique_ptr can delete it;
// the header only forward-declares the class.
PrintPlanDialog::~PrintPlanDialog() = default;

// Keeps the allowed plan fonts that PrintableFamily accepts, in sorted order. An allowed name with
// no usable family here is simply not offered.
QStringList AvailablePlanFonts() {
    QStringList fonts;
    for (const std::string& name : binder::AllowedPlanFonts()) {
        const QString family = QString::fromStdString(name);
        if (PrintableFamily(family)) fonts << family;
    }
    fonts.sort();
    return fonts;
}

PrintPlanDialog::PrintPlanDialog(const WindowContext& context, PlanEditorLink* editor, BinderSession& session,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      editor_(editor),
      session_(session),
      selection_(std::make_unique<binder::PlanSelection>()) {
    setObjectName(PrintPlanDialog::kWindowName);
    setWindowTitle(QStringLiteral("Print Business Plan"));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    tabs_->addTab(QStringLiteral("Contents"));
    tabs_->addTab(QStringLiteral("Format"));
    layout->addWidget(tabs_);
    pages_ = new QStackedWidget(this);
    auto* contentsPage = new QWidget(pages_);
    contentsPage->setObjectName(QStringLiteral("Picture2"));
    auto* formatPage = new QWidget(pages_);
    formatPage->setObjectName(QStringLiteral("Picture3"));
    pages_->addWidget(contentsPage);
    pages_->addWidget(formatPage);
    layout->addWidget(pages_, 1);
    BuildContentsPage(contentsPage);
    BuildFormatPage(formatPage);

    auto* row = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Command1"));
    review_ = new QPushButton(QStringLiteral("Review Plan..."), this);
    review_->setObjectName(QStringLiteral("Command4"));
    // Review Plan is usable only when the session provides a ShowReview callback.
    review_->setEnabled(static_cast<bool>(session_.ShowReview));
    publish_ = new QPushButton(QStringLiteral("Pu&blish"), this);
    publish_->setObjectName(QStringLiteral("PubButton"));
    // Publish is usable only while the PDF service reports that it is ready.
    publish_->setEnabled(session_.Pdf().Ready());
    preview_ = new QPushButton(QStringLiteral("&Preview"), this);
    preview_->setObjectName(QStringLiteral("Command2"));
    close_ = new QPushButton(QStringLiteral("&Close"), this);
    close_->setObjectName(QStringLiteral("Command3"));
    // With autoDefault off, a button does not become the dialog's default merely by taking focus.
    for (QPushButton* button : {help, review_, publish_, preview_, close_}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    layout->addLayout(row);

    // Shows the page for the chosen tab under a busy pointer, then moves focus to Preview.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        BusyPointer busy;
        pages_->setCurrentIndex(index);
        preview_->setFocus(Qt::OtherFocusReason);
    });
    connect(help, &QPushButton::clicked, this, [this] { context_.Main.ShowHelp(help::kPlanBinder); });
    InstallHelpKey(*this, [this] { context_.Main.ShowHelp(help::kPlanBinder); });
    // Saves the table before the review so that the review sees the current selection.
    connect(review_, &QPushButton::clicked, this, [this] {
        SaveTable();
        if (session_.ShowReview) session_.ShowReview();
    });
    // The choice is set before accept(), because accept runs done() and Store, and callers read
    // Choice() afterwards.
    connect(preview_, &QPushButton::clicked, this, [this] {
        choice_ = PrintPlanChoice::Preview;
        accept();
    });
    connect(publish_, &QPushButton::clicked, this, [this] {
        choice_ = PrintPlanChoice::Publish;
        accept();
    });
    // Close rejects the dialog, but done() still stores everything that was changed.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    // LoadTable runs before the controls below are set. It fills the table and enables or disables
    // the Appendix frame.
    LoadTable();
    const std::string& appendixText = context_.State.Plan().AppendixText;
    // When there is no stored Appendix text, the box is left empty.
    if (!appendixText.empty()) documents_->setPlainText(QString::fromStdString(appendixText));
    color_->setChecked(context_.State.Opts.PlanChartsInColor);
    spacing_->setChecked(context_.State.Opts.DoubleSpace);
    SetPrinter();
    // findData returns -1 when the stored sizing is not one of the steps, which leaves no size
    // selected. Store then keeps the old FontSizing, because it skips saving while currentIndex is
    // negative.
    const int sizing = sizes_->findData(context_.State.Opts.FontSizing);
    sizes_->setCurrentIndex(sizing);
    const PlanRecord& plan = context_.State.Plan().Plan;
    // Appendix entries are numbered 1 to 18 and map to list rows 0 to 17; Store reads them back
    // with the same mapping. An entry is checked only when its stored value is exactly 1.
    for (int entry = 1; entry <= 18; ++entry) {
        auto* item = new QListWidgetItem(QString::fromStdString(binder::AppendixReportCaption(entry)), reports_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(plan.AppendixReports[entry] == 1 ? Qt::Checked : Qt::Unchecked);
    }
    reports_->setCurrentRow(0);
    // Uses the parent's screen, or else the dialog's own. With no screen at all, the dialog just
    // takes the least size.
    const QScreen* screen = parent != nullptr ? parent->screen() : this->screen();
    if (screen != nullptr) {
        OpenWithin(screen->availableGeometry());
    } else {
        resize(kLeastSize);
    }
}

// Removes a title bar's height from the top of the area. The size is the dialog's sizeHint grown
// to at least kLeastSize, then capped to the area. The dialog is centred on the parent or the area
// and clamped inside it. For example, an area 1920 wide and a 620-wide dialog centred at x = 1800
// starts at left 1490, which is clamped to 1920 - 620 = 1300.
void PrintPlanDialog::OpenWithin(QRect area) {
    area.setTop(area.top() + style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    QRect place(QPoint(0, 0), sizeHint().expandedTo(kLeastSize).boundedTo(area.size()));
    place.moveCenter(parentWidget() != nullptr ? parentWidget()->geometry().center() : area.center());
    place.moveLeft(std::clamp(place.left(), area.left(), area.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), area.top(), area.bottom() + 1 - place.height()));
    setGeometry(place);
}

void PrintPlanDialog::BuildContentsPage(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Plan contents:"), page));
    contents_ = new WholeRowsView<QTableWidget>(0, 2, page);
    contents_->setObjectName(QStringLiteral("Contents"));
    contents_->horizontalHeader()->hide();
    contents_->verticalHeader()->hide();
    // Fixes each row's height at the font height plus 6, which is also the height WholeRowsView
    // adds for each table row.
    contents_->verticalHeader()->setDefaultSectionSize(contents_->fontMetrics().height() + 6);
    contents_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    contents_->horizontalHeader()->setStretchLastSection(true);
    contents_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    contents_->setSelectionMode(QAbstractItemView::SingleSelection);
    contents_->setShowGrid(false);
    contents_->setItemDelegate(new GreyLineDelegate(contents_));
    left->addWidget(contents_, 1);
    layout->addLayout(left, 3);
    // itemChanged also fires when FillRows and ClickRow set check states, and checkBusy_ makes the
    // handler ignore those. Only column-0 boxes count, and their 0-based row is passed as a
    // 1-based one.
    connect(contents_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (checkBusy_ || item->column() != 0) return;
        ClickRow(item->row() + 1, item->checkState() == Qt::Checked);
    });

    appendixFrame_ = new QGroupBox(QStringLiteral("Appendix contents"), page);
    appendixFrame_->setObjectName(QStringLiteral("Frame3"));
    auto* frame = new QVBoxLayout(appendixFrame_);
    frame->addWidget(new QLabel(QStringLiteral("Reports:"), appendixFrame_));
    reports_ = new WholeRowsView<QListWidget>(appendixFrame_);
    reports_->setObjectName(QStringLiteral("List2"));
    frame->addWidget(reports_, 2);
    frame->addWidget(new QLabel(QStringLiteral("Additional documents:"), appendixFrame_));
    documents_ = new QPlainTextEdit(appendixFrame_);
    documents_->setObjectName(QStringLiteral("Text1"));
    // Cuts the text to 4096 characters. The setPlainText call fires textChanged again, but the
    // text is then within the limit, so it stops there.
    connect(documents_, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = documents_->toPlainText();
        if (text.size() > 4096) documents_->setPlainText(text.left(4096));
    });
    frame->addWidget(documents_, 1);
    layout->addWidget(appendixFrame_, 2);
}

void PrintPlanDialog::BuildFormatPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* printerFrame = new QGroupBox(QStringLiteral("Printer"), page);
    auto* printerRow = new QHBoxLayout(printerFrame);
    printers_ = new QComboBox(printerFrame);
    printers_->setObjectName(QStringLiteral("List1"));
    printerRow->addWidget(printers_);
    layout->addWidget(printerFrame);

    auto* graphs = new QGroupBox(QStringLiteral("Graphs"), page);
    auto* graphsRow = new QHBoxLayout(graphs);
    color_ = new QCheckBox(QStringLiteral("Print in color"), graphs);
    color_->setObjectName(QStringLiteral("Check1"));
    graphsRow->addWidget(color_);
    layout->addWidget(graphs);

    auto* fontFrame = new QGroupBox(QStringLiteral("Font"), page);
    auto* fontRow = new QHBoxLayout(fontFrame);
    fonts_ = new QComboBox(fontFrame);
    fonts_->setObjectName(QStringLiteral("Combo2"));
    sample_ = new QLabel(QStringLiteral("Aa"), fontFrame);
    sample_->setObjectName(QStringLiteral("TXTextControl1"));
    sample_->setFixedSize(64, 40);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFrameShape(QFrame::Box);
    sizes_ = new QComboBox(fontFrame);
    sizes_->setObjectName(QStringLiteral("Combo1"));
    for (const auto& [caption, value] : binder::kFontSizingSteps) sizes_->addItem(QString::fromLatin1(caption), value);
    spacing_ = new QCheckBox(QStringLiteral("1.5 line spacing"), fontFrame);
    spacing_->setObjectName(QStringLiteral("Check2"));
    fontRow->addWidget(fonts_, 2);
    fontRow->addWidget(sample_);
    fontRow->addWidget(sizes_, 1);
    fontRow->addWidget(spacing_);
    layout->addWidget(fontFrame);
    auto* note = new QLabel(QStringLiteral("Note: Changes to font size and line spacing do not affect Non-Disclosure "
                                           "Agreement or Title Page."),
                            page);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);

    // The item data is an index into the list as SetPrinter read it. The list is read again here,
    // and the bounds test ignores an index that no longer fits. SetPrinter then rebuilds both the
    // printer and font lists.
    connect(printers_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const QList<PrinterDescription> installed = context_.Svc.Printing.InstalledPrinters();
        const int which = printers_->itemData(index).toInt();
        if (which >= 0 && which < installed.size()) {
            context_.Svc.Printing.SelectPrinter(installed[which].DeviceName, installed[which].Port);
        }
        // The printer chosen is the options' printer, stored with them when the dialog closes.
        RememberCurrentPrinter(context_.State, context_.Svc.Printing);
        SetPrinter();
    });
    connect(fonts_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { ChooseFont(fonts_->itemText(index)); });
}

// Saves the editor's current RTF first so that the outline reflects it. A failure only shows a
// warning and loading continues. Without an editor, the outline is empty.
void PrintPlanDialog::LoadTable() {
    if (editor_ != nullptr) {
        try {
            editor_->SaveCurrentRTF();
        } catch (const std::exception& error) {
            context_.Svc.Messages.Show(QString::fromUtf8(error.what()), MessageIcon::Warning);
        }
    }
    const PlanRecord& plan = context_.State.Plan().Plan;
    const binder::DocumentParts parts{NonDisclosurePageWanted(plan), TitlePageWanted(plan), ContentsPageWanted(plan),
                                      AppendixWanted(plan)};
    selection_->LoadTable(parts, editor_ != nullptr ? editor_->Outline() : std::vector<OutlineSection>{});
    FillRows();
    UpdateAppendixFrame();
}

// checkBusy_ is held while items are created, so their itemChanged signals are not taken as
// clicks. Selection rows are 1-based and table rows 0-based.
void PrintPlanDialog::FillRows() {
    checkBusy_ = true;
    contents_->setRowCount(selection_->RowCount());
    for (int r = 1; r <= selection_->RowCount(); ++r) {
        const binder::SelectionRow& row = selection_->Row(r);
        auto* box = new QTableWidgetItem;
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        box->setCheckState(row.Checked ? Qt::Checked : Qt::Unchecked);
        auto* text = new QTableWidgetItem(QString::fromStdString(row.Text));
        text->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        QFont font = contents_->font();
        font.setBold(row.Bold());
        text->setFont(font);
        box->setData(kGreyLineRole, row.GreyLine);
        text->setData(kGreyLineRole, row.GreyLine);
        contents_->setItem(r - 1, 0, box);
        contents_->setItem(r - 1, 1, text);
    }
    checkBusy_ = false;
}

// Click returns the 1-based rows whose check changed, and each one is copied into the table under
// checkBusy_. Only the Appendix row changes the frame. Every click marks the plan as changed.
void PrintPlanDialog::ClickRow(int row, bool checked) {
    if (checkBusy_) return;
    checkBusy_ = true;
    for (const int changed : selection_->Click(row, checked)) {
        contents_->item(changed - 1, 0)->setCheckState(selection_->Row(changed).Checked ? Qt::Checked : Qt::Unchecked);
    }
    checkBusy_ = false;
    if (row == selection_->AppendixRow()) UpdateAppendixFrame();
    context_.State.Plan().PlanChanged = true;
}

// Focus goes to the reports list only when the Appendix is on and the list is visible.
void PrintPlanDialog::UpdateAppendixFrame() {
    const bool on = selection_->AppendixChecked();
    appendixFrame_->setEnabled(on);
    if (on && reports_->isVisible()) reports_->setFocus(Qt::OtherFocusReason);
}

// If the current printer is not installed, selected stays -1 and no printer is shown. Likewise,
// the font box shows nothing when the plan font is not offered.
void PrintPlanDialog::SetPrinter() {
    PrintService& printing = context_.Svc.Printing;
    const PrinterDescription current = printing.CurrentPrinter();
    printers_->clear();
    const QList<PrinterDescription> installed = printing.InstalledPrinters();
    int selected = -1;
    for (int i = 0; i < installed.size(); ++i) {
        printers_->addItem(installed[i].ListText(), i);
        if (installed[i].DeviceName == current.DeviceName && installed[i].Port == current.Port) selected = i;
    }
    printers_->setCurrentIndex(selected);
    fonts_->clear();
    fonts_->addItems(OfferedFonts());
    const QString& name = context_.State.Opts.PlanFontName;
    fonts_->setCurrentIndex(fonts_->findText(name));
    QFont font(name);
    font.setPointSize(16);
    sample_->setFont(font);
}

QStringList PrintPlanDialog::OfferedFonts() const {
    return AvailablePlanFonts();
}

// The plan font is set whether or not the font scales. The warning appears only while the Format
// page, index 1, is current.
bool PrintPlanDialog::ChooseFont(const QString& family) {
    QFont font(family);
    font.setPointSize(16);
    sample_->setFont(font);
    context_.State.Opts.PlanFontName = family;
    const bool scalable = QFontDatabase::isScalable(QFontInfo(font).family());
    if (!scalable && pages_->currentIndex() == 1) {
        MessageRequest request;
        request.Text = QStringLiteral(
                           "The selected font, %1, cannot be scaled properly and should not be used to print "
                           "a business plan.  Please select another font.")
                           .arg(family);
        request.Beep = true;
        context_.Svc.Messages.Ask(request);
    }
    return scalable;
}

// Writes the four document parts into the plan and passes the print flags to the editor, if there
// is one.
void PrintPlanDialog::SaveTable() {
    PlanRecord& plan = context_.State.Plan().Plan;
    const binder::DocumentParts parts = selection_->SavedParts();
    SetDocumentParts(plan, parts[0], parts[1], parts[2], parts[3]);
    if (editor_ != nullptr) editor_->SetPrintFlags(selection_->SavedPrintFlags());
}

// stored_ makes later calls do nothing, so the stored values are written once. The plan is marked
// changed for the Appendix text only when StoreAppendixText reports a change.
void PrintPlanDialog::Store() {
    if (stored_) return;
    stored_ = true;
    SaveTable();
    PlanState& plan = context_.State.Plan();
    if (binder::StoreAppendixText(documents_->toPlainText().toStdString(), plan.AppendixText)) plan.PlanChanged = true;
    context_.State.Opts.PlanChartsInColor = color_->isChecked();
    context_.State.Opts.DoubleSpace = spacing_->isChecked();
    if (sizes_->currentIndex() >= 0) context_.State.Opts.FontSizing = sizes_->currentData().toInt();
    for (int entry = 1; entry <= 18; ++entry) {
        plan.Plan.AppendixReports[entry] = reports_->item(entry - 1)->checkState() == Qt::Checked ? 1 : 0;
    }
}

// accept, reject and the Escape key all end here. Store runs before StoreOptions, so the options
// that are saved include this dialog's changes.
void PrintPlanDialog::done(int result) {
    Store();
    context_.Main.StoreOptions();
    QDialog::done(result);
}

// Once the dialog is on screen, removes the application's topmost override cursor.
void PrintPlanDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QApplication::restoreOverrideCursor();
}

}  // namespace cindral
