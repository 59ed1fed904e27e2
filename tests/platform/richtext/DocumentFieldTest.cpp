#include "platform/richtext/RichTextDocument.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Turns "#text#" marks into link fields, as the guidance pages do.
void MakeLinks(RichTextDocument& document) {
    for (;;) {
        const int open = document.Find(QStringLiteral("#"), 0);
        if (open <= 0) return;
        const int close = document.Find(QStringLiteral("#"), open + 1);
        if (close <= 0) return;
        const QString inner = document.Text().mid(open + 1, close - open - 1);
        document.Select(open, close - open + 1);
        document.ReplaceSelection(inner);
        document.Select(open, static_cast<int>(inner.size()));
        document.MakeField();
    }
}

TEST(DocumentField, SelectionBecomesOneFieldWithData) {
    RichTextDocument document;
    int created = 0;
    QObject::connect(&document, &RichTextDocument::FieldCreated, [&created] { ++created; });
    document.SetText(QStringLiteral("See the cash plan now."));
    document.Select(8, 9);
    const int field = document.MakeField(QStringLiteral("0541"));
    ASSERT_GT(field, 0);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(document.FieldStart(field), 8);
    EXPECT_EQ(document.FieldLength(field), 9);
    EXPECT_EQ(document.FieldData(field), QStringLiteral("0541"));
    EXPECT_TRUE(document.FieldEditable(field));
    EXPECT_EQ(document.FieldAt(8), field);
    EXPECT_EQ(document.FieldAt(16), field);
    EXPECT_EQ(document.FieldAt(17), 0);
    document.SetSelectionStart(10);
    EXPECT_EQ(document.FieldAtCaret(), field);
    document.SetSelectionStart(17);
    EXPECT_EQ(document.FieldAtCaret(), 0);

    document.SetFieldData(field, QStringLiteral("1832"));
    document.SetFieldEditable(field, false);
    EXPECT_EQ(document.FieldData(field), QStringLiteral("1832"));
    EXPECT_FALSE(document.FieldEditable(field));

    document.Select(0, 0);
    EXPECT_EQ(document.MakeField(), 0);  // nothing selected
}

TEST(DocumentField, LinkMarksAndTextTypedAfterAField) {
    RichTextDocument document;
    document.SetText(QStringLiteral("Read #the guide# and #more#. Odd # left"));
    MakeLinks(document);
    EXPECT_EQ(document.Text(), QStringLiteral("Read the guide and more. Odd # left"));
    const QList<int> fields = document.Fields();
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(document.FieldStart(fields[0]), 5);
    EXPECT_EQ(document.FieldLength(fields[0]), 9);
    EXPECT_EQ(document.NextField(0), fields[0]);
    EXPECT_EQ(document.NextField(fields[0]), fields[1]);
    EXPECT_EQ(document.NextField(fields[1]), 0);
    // Text inserted right after a field is not part of it.
    document.SetSelectionStart(14);
    document.ReplaceSelection(QStringLiteral("!"));
    EXPECT_EQ(document.FieldLength(fields[0]), 9);
    EXPECT_EQ(document.FieldAt(14), 0);
}

TEST(DocumentField, RemovingAFieldKeepsOrDeletesItsText) {
    RichTextDocument document;
    document.SetText(QStringLiteral("abc def ghi"));
    document.Select(0, 3);
    const int first = document.MakeField(QStringLiteral("one"));
    document.Select(4, 3);
    const int second = document.MakeField(QStringLiteral("two"));
    EXPECT_NE(first, second);
    document.RemoveField(first);
    EXPECT_EQ(document.Text(), QStringLiteral("abc def ghi"));
    EXPECT_EQ(document.Fields(), QList<int>{second});
    document.RemoveField(second, true);
    EXPECT_EQ(document.Text(), QStringLiteral("abc  ghi"));
    EXPECT_TRUE(document.Fields().isEmpty());
    // Every field removed the way the pages clear a text: while a first field is left.
    document.Select(0, 3);
    document.MakeField();
    document.Select(5, 3);
    document.MakeField();
    for (int id = document.NextField(0); id > 0; id = document.NextField(0)) document.RemoveField(id);
    EXPECT_TRUE(document.Fields().isEmpty());
}

TEST(DocumentField, DataAndLockSurviveSaveAndLoad) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("topic.rtf"));
    const QString descriptor = QStringLiteral("2941") + QString(20, QLatin1Char('0')) + QStringLiteral("  C:\\Pictures\\{x}.png");
    {
        RichTextDocument document;
        document.SetText(QStringLiteral("Before\nthe caption\nand after"));
        document.Select(3, 14);  // across a paragraph end
        const int field = document.MakeField(descriptor);
        document.SetFieldEditable(field, false);
        document.Select(22, 3);
        document.MakeField(QStringLiteral("second"));
        document.Save(path);
    }
    RichTextDocument loaded;
    int created = 0;
    QObject::connect(&loaded, &RichTextDocument::FieldCreated, [&created] { ++created; });
    loaded.Load(path);
    EXPECT_EQ(loaded.Text(), QStringLiteral("Before\nthe caption\nand after"));
    const QList<int> fields = loaded.Fields();
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(fields[0], 1);  // a loaded text numbers its fields from 1
    EXPECT_EQ(loaded.FieldData(fields[0]), descriptor);
    EXPECT_FALSE(loaded.FieldEditable(fields[0]));
    EXPECT_EQ(loaded.FieldStart(fields[0]), 3);
    EXPECT_EQ(loaded.FieldLength(fields[0]), 14);
    EXPECT_EQ(loaded.FieldData(fields[1]), QStringLiteral("second"));
    EXPECT_TRUE(loaded.FieldEditable(fields[1]));
}

}  // namespace
}  // namespace cindral
