#pragma once

#include "platform/forms/DialogRunner.h"

#include <QDialog>
#include <QString>

#ifndef Q_MOC_RUN
#include "model/ObjectDescriptor.h"
#include "plan/logic/PlanObjects.h"
#endif

class QComboBox;
#include <QFrame>
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace cindral {

class FileDialogService;
class MessageService;
class RichTextDocument;

// What the object dialog works on: the editor's text with its caret in the object to edit (or
// anywhere for a new one), the object being inserted or edited, the editor's object numbering
// and the caret to restore.
struct ObjectDialogLinks {
    RichTextDocument& Text;
    ObjectDescriptor& Current;  // CurrentObject
    const plan::ObjectNumbering& Objects;
    int SavedCaret = 0;   // ObjectCaretPos
    bool& SelectionLock;  // the editor leaves its caret alone while set
    QString ProgramFolder;
    FileDialogService& FileDialogs;
    MessageService& Messages;
    HelpOpener Help;
    QString SampleFolder;  // a picture not found elsewhere is looked for beside the sample plans
};

// "FrmObjectAdd": the modal dialog that chooses what an inserted object shows (a report or a
// graph with its period, or a picture file with its metafile scale) and its alignment. A new
// object's choice is handed back (ObjectAccepted, RowHeaderText); an object in the text is
// rewritten in place by OK or deleted by Remove.
class ObjectDialog final : public QDialog {
    Q_OBJECT

public:
    ObjectDialog(ObjectDialogLinks links, QWidget* parent = nullptr);

    // Reads the object at the caret, or sets up for the new object in Current. False when the
    // dialog is not to be shown: the object at the caret could not be read (it is removed when
    // the user agrees).
    bool Load();

    bool ObjectAccepted() const { return objectAccepted_; }
    QString RowHeaderText() const { return rowHeaderText_; }
    bool EditsExistingObject() const { return objectTableId_ >= 1; }

    // Rebuilds the preview from the path shown.
    void ThumbNail();
    // Deletes the object being edited from the text, then closes.
    void RemoveObject();

    // The controls, by their design names (for the editor's tests).
    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combo2() const { return combo2_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label4() const { return label4_; }
    QLabel* Image1() const { return image1_; }
    QWidget* Frame3() const { return frame3_; }
    QWidget* SizeContainer() const { return sizeContainer_; }
    QPushButton* OkButton() const { return command1_; }
    QPushButton* RemoveButton() const { return command2_; }
    QPushButton* CancelButton() const { return command3_; }
    QPushButton* BrowseButton() const { return command4_; }
    QRadioButton* Align1(int index) const { return align_[index]; }
    QRadioButton* Period(int index) const { return period_[index]; }

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void SetUpKind();
    void SetUpPicture();
    void BrowseClicked();
    void OkClicked();
    void UpdateOkButton();
    int FieldOfObject() const;

    ObjectDialogLinks links_;
    int objectTableId_ = 0;
    int savedCaret_ = 0;
    int helpContextId_ = 0;
    bool restoreCaret_ = true;
    bool objectAccepted_ = false;
    bool pictureReadable_ = false;
    QString rowHeaderText_;

    QLabel* label1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* command4_ = nullptr;
    QFrame* frame2_ = nullptr;
    QRadioButton* align_[3] = {};
    QFrame* frame3_ = nullptr;
    QRadioButton* period_[4] = {};
    QWidget* sizeContainer_ = nullptr;
    QLabel* label5_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QLabel* label3_ = nullptr;
    QFrame* picture1_ = nullptr;
    QLabel* image1_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command3_ = nullptr;
};

}  // namespace cindral
