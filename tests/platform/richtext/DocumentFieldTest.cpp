/*
 * Tests RichTextDocument fields and pictures. A field is a span of text with a positive id, a data
 * string and an editable flag. Positions are offsets into Text(), where a paragraph end counts as
 * one '\n'. The tests cover making, finding, walking and removing fields, and carrying data and
 * lock through an RTF save and load. A long sequence of edits checks that the document's lists of
 * fields and pictures always agree with each character's own format, both edit by edit and inside
 * a BeginEdit/EndEdit scope.
 */
#include "platform/richtext/RichTextDocument.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace cindral {
namespace {

// Turns "#text#" marks into link fields, as the guidance pages do.
void MakeLinks(RichTextDocument& document) {
    // Each round restarts the search from 0 and converts the first pair of marks, which the
    // previous round removed. In "Read #the guide# and #more#. Odd # left", the first round gives
    // open 5 and close 15, replaces 11 characters with "the guide", and makes a 9-character field
    // at 5. The next round gives open 19 and close 24. The lone '#' then has no partner, so the
    // loop stops.
    for (;;) {
        const int open = document.Find(QStringLiteral("#"), 0);
        if (open <= 0) return;
        const int close = document.Find(QStringLiteral("#"), open + 1);
        if (close <= 0) return;
        const QString inner = document.Text().mid(open + 1, close - open - 1);
        // The selection covers both marks, so the replacement removes them.
        document.Select(open, close - open + 1);
        document.ReplaceSelection(inner);
        // The inner text is selected again before MakeField, because the field is made from the
        // current selection.
        document.Select(open, static_cast<int>(inner.size()));
        document.MakeField();
    }
}

TEST(DocumentField, SelectionBecomesOneFieldWithData) {
    RichTextDocument document;
    int created = 0;
    QObject::connect(&document, &RichTextDocument::FieldCreated, [&created] { ++created; });
    document.SetText(QStringLiteral("See the cash plan now."));
    // "See the " is 8 characters, so this selects "cash plan", positions 8 to 16.
    document.Select(8, 9);
    const int field = document.MakeField(QStringLiteral("0541"));
    ASSERT_GT(field, 0);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(document.FieldStart(field), 8);
    EXPECT_EQ(document.FieldLength(field), 9);
    EXPECT_EQ(document.FieldData(field), QStringLiteral("0541"));
    EXPECT_TRUE(document.FieldEditable(field));
    // FieldAt covers the first and last characters of the span. Position 17, the space after it,
    // is outside.
    EXPECT_EQ(document.FieldAt(8), field);
    EXPECT_EQ(document.FieldAt(16), field);
    EXPECT_EQ(document.FieldAt(17), 0);
    // With a bare caret, FieldAtCaret reports the field around it. At 17, just past the end, there
    // is none.
    document.SetSelectionStart(10);
    EXPECT_EQ(document.FieldAtCaret(), field);
    document.SetSelectionStart(17);
    EXPECT_EQ(document.FieldAtCaret(), 0);

    document.SetFieldData(field, QStringLiteral("1832"));
    document.SetFieldEditable(field, false);
    EXPECT_EQ(document.FieldData(field), QStringLiteral("1832"));
    EXPECT_FALSE(document.FieldEditable(field));

    document.Select(0, 0);
    // With an empty selection, MakeField makes no field and returns 0.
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
    // Removing with true deletes the field's "def" as well, which leaves two spaces between "abc"
    // and "ghi".
    EXPECT_EQ(document.Text(), QStringLiteral("abc  ghi"));
    EXPECT_TRUE(document.Fields().isEmpty());
    // Every field removed the way the pages clear a text: while a first field is left.
    document.Select(0, 3);
    document.MakeField();
    document.Select(5, 3);
    document.MakeField();
    // The loop asks for the first field again after each removal until none is left.
    for (int id = document.NextField(0); id > 0; id = document.NextField(0)) document.RemoveField(id);
    EXPECT_TRUE(document.Fields().isEmpty());
}

TEST(DocumentField, DataAndLockSurviveSaveAndLoad) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("topic.rtf"));
    // The data holds braces and backslashes, which RTF treats specially. Equality after Load shows
    // they survive the save unchanged.
    const QString descriptor =
        QStringLiteral("2941") + QString(20, QLatin1Char('0')) + QStringLiteral("  C:\\Pictures\\{x}.png");
    {
        RichTextDocument document;
        document.SetText(QStringLiteral("Before\nthe caption\nand after"));
        // The span runs from inside "Before" across the paragraph end into "the caption".
        document.Select(3, 14);  // across a paragraph end
        const int field = document.MakeField(descriptor);
        document.SetFieldEditable(field, false);
        document.Select(22, 3);
        document.MakeField(QStringLiteral("second"));
        // The document is destroyed at the end of this scope, so the load below reads only what is
        // in the file.
        document.Save(path);
    }
    RichTextDocument loaded;
    int created = 0;
    QObject::connect(&loaded, &RichTextDocument::FieldCreated, [&created] { ++created; });
    // Loading emits FieldCreated once per field, and the fields are numbered from 1 whatever ids
    // they had before.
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

// ---- Fields and pictures kept up to date through edits

// The fields and pictures as each character's own format gives them.
void ExpectObjectsOfEachCharacter(const RichTextDocument& document) {
    // The expected values are built only from FieldAt and PictureAt on each character. Fields are
    // taken in order of first appearance. A span runs from a field's first character to one past
    // its last. A picture is recorded at the first position where it appears.
    QList<int> fields;
    std::map<int, std::pair<int, int>> spans;
    QList<int> pictures;
    std::map<int, int> picturePositions;
    for (int position = 0; position < document.Length(); ++position) {
        if (const int field = document.FieldAt(position); field > 0) {
            // emplace keeps the first start for a field, and the end then moves forward with every
            // later character of that field.
            auto [span, added] = spans.emplace(field, std::pair{position, position + 1});
            if (added) fields.append(field);
            span->second.second = position + 1;
        }
        if (const int picture = document.PictureAt(position); picture > 0) {
            pictures.append(picture);
            picturePositions.emplace(picture, position);
        }
    }
    EXPECT_EQ(document.Fields(), fields);
    for (const auto& [field, span] : spans) {
        EXPECT_EQ(document.FieldStart(field), span.first) << "field " << field;
        EXPECT_EQ(document.FieldLength(field), span.second - span.first) << "field " << field;
    }
    EXPECT_EQ(document.Pictures(), pictures);
    for (const auto& [picture, position] : picturePositions) {
        EXPECT_EQ(document.PicturePosition(picture), position) << "picture " << picture;
    }
}

void ReplaceAt(RichTextDocument& document, const QString& at, int offset, int length, const QString& text) {
    // A failed ASSERT here ends only this helper. The caller's later checks still run on the
    // unedited document.
    const int position = document.Find(at, 0, FindOptions{true, true});
    ASSERT_GE(position, 0) << at.toStdString();
    document.Select(position + offset, length);
    document.ReplaceSelection(text);
}

// Builds RTF for a note with a field followed by a 2x2 table. Cells (1,1) and (2,2) each hold a
// field with data "cell". Inserting this RTF once or twice must add its fields and table to a
// document's lists.
QByteArray TableWithFieldsRtf() {
    RichTextDocument source;
    source.SetText(QStringLiteral("Note here\n"));
    source.Select(0, 4);
    source.MakeField(QStringLiteral("read"));
    // -1 puts the caret at the end, so the table comes after the text.
    source.SetSelectionStart(-1);
    const int table = source.InsertTable(2, 2);
    source.SetCellText(table, 1, 1, QStringLiteral("in cell"));
    source.SetCellText(table, 2, 2, QStringLiteral("last cell"));
    source.Select(source.CellStart(table, 1, 1), 2);
    source.MakeField(QStringLiteral("cell"));
    source.Select(source.CellStart(table, 2, 2) + 1, 3);
    source.MakeField(QStringLiteral("cell"));
    return source.ToRtf();
}

struct ObjectEdit {
    const char* name;
    std::function<void(RichTextDocument&)> edit;
};

TEST(DocumentField, FieldsAndPicturesFollowEveryEdit) {
    const QByteArray rtf = TableWithFieldsRtf();
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The steps run in order, and many find text that an earlier step made. For example, "bexxta"
    // exists only after "xx" is typed into "beta". Step four's "a be" becomes "a bo" once step
    // three has put "one\ntwo" after the b. The step that deletes a field's first piece therefore
    // removes "ne\ntwoexxta " between "-" and "gamma".
    const std::vector<ObjectEdit> edits{
        {"text before the fields",
         [](RichTextDocument& d) { ReplaceAt(d, QStringLiteral("Alpha"), 0, 0, QStringLiteral("Hi ")); }},
        {"text inside a field",
         [](RichTextDocument& d) { ReplaceAt(d, QStringLiteral("beta"), 2, 0, QStringLiteral("xx")); }},
        {"a paragraph inside a field",
         [](RichTextDocument& d) { ReplaceAt(d, QStringLiteral("bexxta"), 1, 0, QStringLiteral("one\ntwo")); }},
        {"replacing across a field's start",
         [](RichTextDocument& d) { ReplaceAt(d, QStringLiteral("Alpha"), 4, 4, QStringLiteral("-")); }},
        {"bold over part of a field",
         [](RichTextDocument& d) {
             d.Select(d.Find(QStringLiteral("gamma"), 0, FindOptions{true, true}) + 1, 2);
             d.SetBold(true);
         }},
        {"deleting a field's first piece",
         [](RichTextDocument& d) {
             const int start = d.Find(QStringLiteral("-"), 0, FindOptions{true, true}) + 1;
             d.Select(start, d.Find(QStringLiteral("gamma"), 0, FindOptions{true, true}) - start);
             d.ReplaceSelection(QString());
         }},
        {"deleting the rest of the field",
         [](RichTextDocument& d) { ReplaceAt(d, QStringLiteral("delta"), 0, 5, QString()); }},
        {"a new field",
         [](RichTextDocument& d) {
             d.Select(d.Find(QStringLiteral("zeta"), 0, FindOptions{true, true}), 4);
             d.MakeField(QStringLiteral("z"));
         }},
        {"text after everything",
         [](RichTextDocument& d) {
             d.SetSelectionStart(-1);
             d.ReplaceSelection(QStringLiteral(" end"));
         }},
        {"a picture",
         [&picture](RichTextDocument& d) {
             d.SetSelectionStart(d.Find(QStringLiteral("eta "), 0, FindOptions{true, true}));
             d.InsertPicture(picture);
         }},
        {"a second picture",
         [&picture](RichTextDocument& d) {
             d.SetSelectionStart(d.Find(QStringLiteral("iota"), 0, FindOptions{true, true}));
             d.InsertPicture(picture);
         }},
        {"text before a picture",
         [](RichTextDocument& d) { ReplaceAt(d, QStringLiteral("eta "), -1, 0, QStringLiteral("ab")); }},
        {"the pages laid out", [](RichTextDocument& d) { EXPECT_GE(d.PageCount(), 1); }},
        {"a font over fields and pictures",
         [](RichTextDocument& d) {
             d.Select(0, d.Length());
             d.SetFontSize(14);
         }},
        {"a picture scaled", [](RichTextDocument& d) { d.SetPictureScale(d.NextPicture(0), 50, 50); }},
        {"deleting across a picture",
         [](RichTextDocument& d) { ReplaceAt(d, QStringLiteral("eta "), -2, 3, QString()); }},
        {"a table with fields read in",
         [&rtf](RichTextDocument& d) {
             d.SetSelectionStart(d.Find(QStringLiteral("theta"), 0, FindOptions{true, true}));
             d.InsertRtf(rtf);
         }},
        {"text in a table cell",
         [](RichTextDocument& d) { ReplaceAt(d, QStringLiteral("in cell"), 1, 1, QStringLiteral("NN")); }},
        {"a paragraph centred",
         [](RichTextDocument& d) {
             d.SetSelectionStart(2);
             d.SetAlignment(TextAlignment::Center);
         }},
        {"the table read in deleted", [](RichTextDocument& d) { d.DeleteTable(d.Tables().constLast()); }},
        {"the same table read in twice",
         [&rtf](RichTextDocument& d) {
             d.SetSelectionStart(0);
             d.InsertRtf(rtf);
             d.SetSelectionStart(-1);
             d.InsertRtf(rtf);
         }},
        {"a field's text removed", [](RichTextDocument& d) { d.RemoveField(d.NextField(0), true); }},
        {"a field removed", [](RichTextDocument& d) { d.RemoveField(d.NextField(0)); }},
        {"a field's data", [](RichTextDocument& d) { d.SetFieldData(d.NextField(0), QStringLiteral("new")); }},
        {"a picture deleted", [](RichTextDocument& d) { d.DeletePicture(d.NextPicture(0)); }},
        {"everything deleted",
         [](RichTextDocument& d) {
             d.Select(0, d.Length());
             d.ReplaceSelection(QString());
         }},
    };
    // The whole sequence runs twice. The second run keeps one edit scope open throughout, so the
    // lists must already agree while the scope is still open.
    for (const bool inScope : {false, true}) {
        SCOPED_TRACE(inScope ? "in an edit scope" : "edit by edit");
        RichTextDocument document;
        document.SetText(QStringLiteral("Alpha beta gamma\ndelta epsilon zeta\neta theta iota"));
        // In "Alpha beta gamma\ndelta epsilon zeta\neta theta iota", offset 6 begins "beta", and
        // 16 characters reach the end of "delta".
        document.Select(6, 16);  // "beta gamma\ndelta"
        document.MakeField(QStringLiteral("a"));
        // Field b is made inside field a. Field a then covers the text on both sides of "gamma",
        // in two pieces.
        document.Select(11, 5);  // "gamma": the first field goes on either side of it
        document.MakeField(QStringLiteral("b"));
        // "theta" starts at 40, after "eta " at 36.
        document.Select(40, 5);  // "theta"
        document.MakeField(QStringLiteral("c"));
        if (inScope) document.BeginEdit();
        ExpectObjectsOfEachCharacter(document);
        for (const ObjectEdit& step : edits) {
            SCOPED_TRACE(step.name);
            step.edit(document);
            ExpectObjectsOfEachCharacter(document);
        }
        if (inScope) document.EndEdit();
        // Checked again after EndEdit, so closing the scope leaves the lists as they were.
        ExpectObjectsOfEachCharacter(document);
    }
}

}  // namespace
}  // namespace cindral
