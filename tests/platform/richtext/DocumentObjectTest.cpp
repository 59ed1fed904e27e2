// An inserted object as the plan editor makes it and the binder takes it apart: a one-cell
// table holding a picture and a caption that is a locked field carrying the object's data.
#include "platform/richtext/RichTextDocument.h"

#include "RichTextTestSupport.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FixturePath;

// The field data the editor stores and the binder must read back unchanged: "0541" followed by
// twenty zeros.
const QString kDescriptor = QStringLiteral("0541") + QString(20, QLatin1Char('0'));

// The bold and colour set before the placeholder is cleared are what the picture and caption take,
// which the test reads back as red.
void InsertObject(RichTextDocument& document, int tableId) {
    const int table = document.InsertTable(1, 1, tableId);
    document.SetColumnWidth(table, 1, 5760);
    document.SetCellText(table, 1, 1, QStringLiteral("^#Table#"));
    ASSERT_GE(document.Find(QStringLiteral("^#Table#"), 0), 0);
    document.SetBold(false);
    document.SetTextColor(QColor(255, 0, 0));
    document.ReplaceSelection(QString());
    const int start = document.SelectionStart();
    document.InsertPicture(FixturePath(QStringLiteral("red-4x3.png")));
    document.ReplaceSelection(QStringLiteral(" Cash Plan"));
    const int end = document.SelectionStart();
    // Covers the picture's one character and the ten of " Cash Plan", so the field spans eleven
    // characters.
    document.Select(start, end - start);
    const int field = document.MakeField();
    document.SetFieldData(field, kDescriptor);
    document.SetFieldEditable(field, false);
    // The caret is left at the end of the cell, so the document reports this table at the caret.
    document.Select(document.CellStart(table, 1, 1) + document.CellLength(table, 1, 1), 0);
}

TEST(DocumentObject, EditorInsertsAndTheBinderRendersIt) {
    RichTextDocument editor;
    editor.SetText(QStringLiteral("Intro\n"));
    // A start of -1 puts the caret at the end, so the object follows "Intro\n".
    editor.SetSelectionStart(-1);
    InsertObject(editor, 11);
    EXPECT_EQ(editor.TableAtCaret(), 11);
    const QList<int> fields = editor.Fields();
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(editor.Text().mid(editor.FieldStart(fields[0]), editor.FieldLength(fields[0])),
              QStringLiteral("\uFFFC Cash Plan"));
    // Skips the picture and the space to select "Cash".
    editor.Select(editor.FieldStart(fields[0]) + 2, 4);
    EXPECT_EQ(editor.TextColor(), QColor(255, 0, 0));
    const QByteArray topic = editor.ToRtf();

    // The binder loads the topic at its caret, numbering tables and fields as they come.
    RichTextDocument binder;
    binder.SetText(QStringLiteral("1. Heading\n"));
    binder.SetSelectionStart(-1);
    int lastTableId = 9;
    QList<int> createdFields;
    // The handler writes the id through the pointer, so counting on from 9 the first table read in
    // gets 10.
    QObject::connect(&binder, &RichTextDocument::TableCreated, [&lastTableId](int* id) { *id = ++lastTableId; });
    QObject::connect(&binder, &RichTextDocument::FieldCreated, [&createdFields](int id) { createdFields.append(id); });
    binder.InsertRtf(topic);
    ASSERT_EQ(binder.Tables(), QList<int>{10});
    ASSERT_EQ(createdFields, QList<int>{1});
    EXPECT_EQ(binder.FieldData(1), kDescriptor);
    EXPECT_FALSE(binder.FieldEditable(1));

    binder.RemoveField(1);
    // The cell text is upper case, yet the lower-case search must still find it.
    binder.SetCellText(10, 1, 1, QStringLiteral("^#TABLE#"));
    ASSERT_GE(binder.Find(QStringLiteral("^#Table#"), 0), 0);
    EXPECT_EQ(binder.TableAtCaret(), 10);
    binder.DeleteTable(binder.TableAtCaret());
    EXPECT_TRUE(binder.Tables().isEmpty());
    EXPECT_TRUE(binder.Fields().isEmpty());
    // The text before the deleted table stays, so the file goes in after "Intro\n".
    binder.InsertFile(FixturePath(QStringLiteral("bordered-table.rtf")));
    EXPECT_EQ(binder.Tables().size(), 1);
    EXPECT_TRUE(binder.Text().startsWith(QStringLiteral("1. Heading\nIntro\n")));
}

}  // namespace
}  // namespace cindral
