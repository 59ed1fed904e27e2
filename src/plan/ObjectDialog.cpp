/*
 * Runs the modal dialog that inserts or changes a summary report, graph or picture object in a
 * topic of rich text. Load decides the mode: a table at the caret means an existing object whose
 * field data is decoded into links_.Current, otherwise links_.Current is inserted as given;
 * SetUpKind and SetUpPicture then shape the controls for that kind. OkClicked writes the choices
 * back into links_.Current and, for an existing object, rewrites its field data and caption in the
 * text, while RemoveObject deletes the object's table. Every close passes through done, which puts
 * the caret back at the saved position unless OK or Remove has already placed it.
 */
#include "plan/ObjectDialog.h"

#include "plan/PictureFiles.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/help/HelpIds.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/services/MessageService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace cindral {

namespace {

// Positions below are design twips; DesignPixels turns each into pixels.
constexpr int px(int twips) {
    return DesignPixels(twips);
}

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// A frame with a title and option buttons side by side.
QFrame* OptionFrame(QWidget* parent, const QString& title, const QStringList& options, QRadioButton** buttons, int left,
                    int top, int width) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(px(left), px(top), px(width), px(555));
    auto* heading = new QLabel(title, frame);
    heading->move(px(60), px(15));
    // The spacing is in twips, measured from the inner width left after a 60-twip margin on each
    // side, e.g. 4095 wide with three options gives (4095 - 120) / 3 = 1325 twips a button.
    const int step = (width - 120) / static_cast<int>(options.size());
    for (int i = 0; i < options.size(); ++i) {
        // buttons must have room for options.size() pointers; the caller's array is filled in
        // order.
        buttons[i] = new QRadioButton(options[i], frame);
        buttons[i]->move(px(60 + i * step), px(255));
    }
    return frame;
}

}  // namespace

ObjectDialog::ObjectDialog(ObjectDialogLinks links, QWidget* parent) : QDialog(parent), links_(std::move(links)) {
    setObjectName(QStringLiteral("FrmObjectAdd"));
    setWindowTitle(QStringLiteral("Insert Chart"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    BuildControls();
}

void ObjectDialog::BuildControls() {
    // The full width holds the preview on the right; SetUpKind narrows it to 4440 twips for
    // reports and graphs.
    setFixedSize(px(7275), px(3000));
    label1_ = new QLabel(QStringLiteral("Report:"), this);
    label1_->move(px(120), px(120));
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setGeometry(px(120), px(360), px(4095), px(315));
    label2_ = new QLabel(QStringLiteral("Label2"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setFrameShape(QFrame::Panel);
    label2_->setFrameShadow(QFrame::Sunken);
    // Placed below the dialog's height; SetUpPicture moves it up to the list's row for pictures,
    // and other kinds hide it.
    label2_->setGeometry(px(120), px(4080), px(3615), px(315));
    label2_->setTextFormat(Qt::PlainText);
    command4_ = new QPushButton(QStringLiteral("..."), this);
    command4_->setObjectName(QStringLiteral("Command4"));
    command4_->setGeometry(px(3840), px(4080), px(375), px(315));
    // Enter once a file is chosen is OK's, not a second chooser's.
    command4_->setAutoDefault(false);
    connect(command4_, &QPushButton::clicked, this, &ObjectDialog::BrowseClicked);

    frame2_ = OptionFrame(this, QStringLiteral("Alignment"),
                          {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}, align_, 120, 720,
                          4095);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame3_ = OptionFrame(this, QStringLiteral("Period"),
                          {QStringLiteral("Year 1"), QStringLiteral("Year 2"), QStringLiteral("Year 3"),
                           QStringLiteral("Summary (Years 1, 2 && 3)")},
                          period_, 120, 1320, 4095);
    frame3_->setObjectName(QStringLiteral("Frame3"));
    frame3_->setFixedHeight(px(1100));
    // The three years in a row, the summary with its longer text below them.
    for (int i = 0; i < 3; ++i) period_[i]->move(px(60 + i * 1300), px(255));
    period_[3]->move(px(60), px(615));

    sizeContainer_ = new QWidget(this);
    sizeContainer_->setObjectName(QStringLiteral("SizeContainer"));
    // Shown only for pictures; SetUpPicture moves it up to the period frame's row, which pictures
    // do not use.
    sizeContainer_->setGeometry(px(2700), px(3120), px(1700), px(615));
    label5_ = new QLabel(QStringLiteral("Metafile Scale:"), sizeContainer_);
    label5_->adjustSize();
    label5_->setEnabled(false);
    combo2_ = new QComboBox(sizeContainer_);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    combo2_->move(0, px(240));
    // Ten entries, 10% to 100%; ThumbNail selects the last one, 100%, for files that are not
    // metafiles.
    for (int percent = 10; percent <= 100; percent += 10) combo2_->addItem(QString::number(percent) + QLatin1Char('%'));
    combo2_->setEnabled(false);
    sizeContainer_->hide();

    label3_ = new QLabel(QStringLiteral("Preview:"), this);
    label3_->move(px(4440), px(120));
    picture1_ = new QFrame(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setFrameShape(QFrame::Box);
    picture1_->setGeometry(px(4440), px(360), px(2775), px(2535));
    picture1_->setAutoFillBackground(true);
    QPalette grey = picture1_->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    picture1_->setPalette(grey);
    image1_ = new QLabel(picture1_);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->hide();
    label4_ = new QLabel(QStringLiteral("File not found"), picture1_);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setAlignment(Qt::AlignCenter);
    label4_->adjustSize();
    label4_->hide();

    command5_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("Help"), this);
    command5_->setGeometry(px(120), px(2520), px(1215), px(375));
    connect(command5_, &QPushButton::clicked, this, [this] {
        if (links_.Help) links_.Help(helpContextId_);
    });
    command2_ = new QPushButton(QStringLiteral("Remove"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(px(1440), px(2520), px(855), px(375));
    // Enabled by Load only when the dialog edits an object already in the topic.
    command2_->setEnabled(false);
    connect(command2_, &QPushButton::clicked, this, &ObjectDialog::RemoveObject);
    command1_ = new QPushButton(QStringLiteral("OK"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(px(2400), px(2520), px(855), px(375));
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &ObjectDialog::OkClicked);
    command3_ = new QPushButton(QStringLiteral("Cancel"), this);
    command3_->setObjectName(QStringLiteral("Command3"));
    command3_->setGeometry(px(3360), px(2520), px(855), px(375));
    connect(command3_, &QPushButton::clicked, this, &QDialog::reject);
}

int ObjectDialog::FieldOfObject() const {
    return links_.Objects.FieldOf(objectTableId_);
}

bool ObjectDialog::Load() {
    // Cleared again by OkClicked and RemoveObject, so done puts the caret back only when the
    // dialog closes any other way.
    restoreCaret_ = true;
    objectAccepted_ = false;
    savedCaret_ = links_.SavedCaret;
    // Lets pending events run before the table at the caret is read.
    QCoreApplication::processEvents();
    objectTableId_ = links_.Text.TableAtCaret();
    // A table id of 1 or more means the caret is on an existing object; otherwise links_.Current
    // is left as the caller set it and the dialog inserts.
    if (objectTableId_ >= 1) {
        const int field = FieldOfObject();
        const ObjectDescriptor object =
            field > 0 ? DecodeObjectDescriptor(links_.Text.FieldData(field).toStdString()) : ObjectDescriptor{};
        if (field <= 0 || !IsRenderableObject(object)) {
            // A descriptor is data from a file: an object that names nothing known goes only
            // when the user agrees.
            MessageRequest ask;
            ask.Text = QStringLiteral("This object cannot be read. Do you want to remove it from the topic?");
            ask.Buttons = MessageButtons::YesNo;
            ask.Icon = MessageIcon::Question;
            // Yes deletes the object's table and closes accepted; No closes rejected, and done
            // moves the caret back. Either way Load returns false, so the dialog is already
            // closed.
            if (links_.Messages.Ask(ask) == MessageAnswer::Yes) {
                RemoveObject();
            } else {
                done(QDialog::Rejected);
            }
            return false;
        }
        links_.Current = object;
        command2_->setEnabled(true);
    }
    ObjectDescriptor& current = links_.Current;
    // The clamp keeps a stored alignment outside 0 to 2 from indexing past the three buttons.
    align_[std::clamp(current.Alignment, 0, 2)]->setChecked(true);
    SetUpKind();
    if (current.Kind == PictureObject) SetUpPicture();
    UpdateOkButton();
    // Centres the dialog on the main window when it has a parent; otherwise the position is left
    // to the window system.
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect frame = main->geometry();
        move(frame.left() + frame.width() / 2 - width() / 2, frame.top() + frame.height() / 2 - height() / 2);
    }
    return true;
}

void ObjectDialog::SetUpKind() {
    const ObjectDescriptor& current = links_.Current;
    const bool picture = current.Kind == PictureObject;
    // An object already in the topic is changed, not inserted: the title says so.
    static const char* const kInsertCaptions[] = {"Insert Summary Report", "Insert Graph", "Insert Picture"};
    static const char* const kChangeCaptions[] = {"Change Summary Report", "Change Graph", "Change Picture"};
    static const char* const kHeadings[] = {"Report:", "Graph:", "File Name:"};
    static const int kHelpIds[] = {help::kInsertReport, help::kInsertGraph, help::kInsertPicture};
    // Clamped so each caption, heading and help table is indexed within its three entries.
    const int kind = std::clamp(current.Kind, 0, 2);
    setWindowTitle(QLatin1String(objectTableId_ >= 1 ? kChangeCaptions[kind] : kInsertCaptions[kind]));
    helpContextId_ = kHelpIds[kind];
    label1_->setText(QLatin1String(kHeadings[kind]));
    label1_->adjustSize();
    if (!picture) {
        // A period outside 1 to 4 leaves every period button unchecked.
        if (current.Period >= 1 && current.Period <= 4) period_[current.Period - 1]->setChecked(true);
        frame3_->setVisible(current.Kind == GraphObject);
        // Entries are appended to whatever the list already holds.
        for (const std::string& name : plan::ObjectListNames(current.Kind)) combo1_->addItem(FromStd(name));
        // An index outside the list leaves no entry selected; OkClicked then stores 0 in place of
        // -1.
        combo1_->setCurrentIndex(current.Item);
        for (QWidget* part :
             {static_cast<QWidget*>(label2_), static_cast<QWidget*>(label3_), static_cast<QWidget*>(image1_),
              static_cast<QWidget*>(command4_), static_cast<QWidget*>(picture1_)}) {
            part->hide();
        }
        // Reports and graphs use no file name, browse button or preview, so the dialog is cut to
        // the width of the left column.
        setFixedWidth(px(4440));
    } else {
        frame3_->hide();
        combo1_->hide();
    }
}

void ObjectDialog::SetUpPicture() {
    ObjectDescriptor& current = links_.Current;
    // As the binder finds it: in the program folder, else beside the sample plans.
    current.PicturePath = ResolvePicturePath(
        ResolvePicturePath(current.PicturePath, links_.ProgramFolder.toStdString()), links_.SampleFolder.toStdString());
    // A stored scale step past the end is brought down to the last step.
    current.Item = std::min(current.Item, kPictureScaleSteps - 1);
    label2_->move(label2_->x(), combo1_->y());
    command4_->move(command4_->x(), combo1_->y());
    sizeContainer_->move(sizeContainer_->x(), frame3_->y());
    sizeContainer_->show();
    label2_->setText(QString::fromStdString(current.PicturePath));
    combo2_->setCurrentIndex(
        combo2_->findText(QString::number(plan::ScaleStepPercent(current.Item)) + QLatin1Char('%')));
    ThumbNail();
}

void ObjectDialog::ThumbNail() {
    label4_->hide();
    image1_->hide();
    const QString path = label2_->text();
    const bool metafile = plan::IsMetafileName(path.toStdString());
    // No file chosen yet: an empty preview, not "File not found".
    const bool chosen = !path.isEmpty();
    label5_->setEnabled(metafile);
    combo2_->setEnabled(metafile);
    // Only metafiles can be scaled; other files reset to the last entry, 100%.
    if (!metafile) combo2_->setCurrentIndex(combo2_->count() - 1);
    const QImage picture = ReadPictureFile(path);
    pictureReadable_ = !picture.isNull();
    // An unreadable or missing file shows "File not found" centred in the preview box, but only if
    // a path has been chosen.
    if (!pictureReadable_) {
        label4_->move(picture1_->width() / 2 - label4_->width() / 2, picture1_->height() / 2 - label4_->height() / 2);
        label4_->setVisible(chosen);
        UpdateOkButton();
        return;
    }
    const QRect inner = picture1_->contentsRect();
    const int boxW = inner.width();
    const int boxH = inner.height();
    int w = picture.width();
    int h = picture.height();
    // The taller side is fitted to the box, keeping the shape: a 400 by 300 picture in a 180 by
    // 160 box becomes 180 by 135; a picture already inside the box keeps its size.
    if (h >= w && h > boxH) {
        w = static_cast<int>(static_cast<double>(w) / h * boxH);
        h = boxH;
    } else if (w >= h && w > boxW) {
        h = static_cast<int>(static_cast<double>(h) / w * boxW);
        w = boxW;
    }
    // Scaled only when the size changes, so a picture that fits is shown as read.
    image1_->setPixmap(QPixmap::fromImage(picture.size() == QSize(w, h)
                                              ? picture
                                              : picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    image1_->resize(w, h);
    image1_->move(picture1_->width() / 2 - w / 2, picture1_->height() / 2 - h / 2);
    image1_->show();
    UpdateOkButton();
}

void ObjectDialog::UpdateOkButton() {
    // Reports and graphs leave the OK button as it is; only pictures need a file name.
    if (links_.Current.Kind != PictureObject) return;
    // A new picture goes in only with a file that can be read.
    command1_->setEnabled(!label2_->text().isEmpty() && (EditsExistingObject() || pictureReadable_));
}

void ObjectDialog::BrowseClicked() {
    const QString chosen = ChoosePictureFile(links_.FileDialogs, links_.Messages, label2_->text());
    // An empty result, as from a cancelled chooser, leaves the path and preview unchanged.
    if (chosen.isEmpty()) return;
    label2_->setText(chosen);
    ThumbNail();
    // Focus moves to OK only when OK is enabled, so Enter then accepts the picture.
    if (command1_->isEnabled()) command1_->setFocus(Qt::OtherFocusReason);
}

void ObjectDialog::OkClicked() {
    // OK places the caret itself, so done must not put it back at the saved position.
    restoreCaret_ = false;
    ObjectDescriptor& current = links_.Current;
    QString caption;
    if (current.Kind == PictureObject) {
        current.PicturePath = label2_->text().toStdString();
        caption = PictureFileCaption(label2_->text());
        // chopped(1) drops the "%" from the scale entry: "40%" gives 40, turned into a scale step.
        current.Item = plan::ScaleStepOfPercent(combo2_->currentText().chopped(1).toInt());
        current.Period = 1;
    } else {
        current.PicturePath.clear();
        current.Item = std::max(combo1_->currentIndex(), 0);
        caption = combo1_->currentText();
    }
    for (int i = 0; i < 3; ++i) {
        if (align_[i]->isChecked()) current.Alignment = i;
    }
    if (current.Kind != PictureObject) {
        for (int i = 0; i < 4; ++i) {
            if (period_[i]->isChecked()) current.Period = i + 1;
        }
        caption += FromStd(plan::PeriodSuffix(current.Period));
    }
    rowHeaderText_ = caption;
    // A new object is only marked as accepted here; the text is changed only for an object already
    // in the topic.
    if (!EditsExistingObject()) {
        objectAccepted_ = true;
    } else {
        RichTextDocument& text = links_.Text;
        // The selection lock is held for every change below and put back to its earlier value at
        // the end, also when it was already set.
        const bool wasLocked = std::exchange(links_.SelectionLock, true);
        const int field = FieldOfObject();
        text.SetFieldData(field, QString::fromStdString(EncodeObjectDescriptor(current)));
        // The caption follows the picture and its blank; the field keeps covering all three.
        const int cellStart = text.CellStart(objectTableId_, 1, 1);
        // The caption starts 2 characters into the field, after the picture and its blank, and
        // runs to the field's end; a negative length is clamped to 0.
        const int captionStart = text.FieldStart(field) + 2;
        const int captionEnd = text.FieldStart(field) + text.FieldLength(field);
        text.Select(captionStart, std::max(captionEnd - captionStart, 0));
        // Bold, underline and italic are cleared so the new caption is plain whatever the old one
        // wore.
        text.SetBold(false);
        text.SetUnderline(false);
        text.SetItalic(false);
        text.ReplaceSelection(caption);
        text.SetFieldEditable(field, false);
        text.SetSelectionStart(savedCaret_);
        // If the saved caret lands inside a table, it moves to the end of that table's first cell.
        if (const int table = text.TableAtCaret(); table > 0) {
            text.SetSelectionStart(text.CellStart(table, 1, 1) + text.CellLength(table, 1, 1));
        }
        (void)cellStart;
        links_.SelectionLock = wasLocked;
    }
    accept();
}

void ObjectDialog::RemoveObject() {
    restoreCaret_ = false;
    const bool wasLocked = std::exchange(links_.SelectionLock, true);
    RichTextDocument& text = links_.Text;
    // The cell's start is read before the table is deleted, so the caret can go to the character
    // just before where the object stood.
    const int start = text.CellStart(objectTableId_, 1, 1);
    text.DeleteTable(objectTableId_);
    // Capped at the text's new length, which the deletion shortened.
    if (start > 0) text.SetSelectionStart(std::min(start - 1, text.Length()));
    links_.SelectionLock = wasLocked;
    done(QDialog::Accepted);
}

void ObjectDialog::done(int result) {
    // Every close that OK or Remove did not handle (Cancel, Escape, the close button, No in Load)
    // puts the caret back at its saved position, clamped to the text's length.
    if (restoreCaret_ && EditsExistingObject()) {
        const bool wasLocked = std::exchange(links_.SelectionLock, true);
        links_.Text.SetSelectionStart(std::clamp(savedCaret_, 0, links_.Text.Length()));
        links_.SelectionLock = wasLocked;
        restoreCaret_ = false;
    }
    QDialog::done(result);
}

void ObjectDialog::keyPressEvent(QKeyEvent* event) {
    // F1 opens help for the current kind's context only when a help link is set; otherwise the key
    // goes to the normal dialog handling.
    if (event->key() == Qt::Key_F1 && links_.Help) {
        links_.Help(helpContextId_);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace cindral
