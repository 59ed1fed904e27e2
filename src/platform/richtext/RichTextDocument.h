#pragma once

#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextTypes.h"
#include "platform/richtext/rtf/RtfDocument.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QPainter;
class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;
class QTextDocumentFragment;
class QTextEdit;
class QTextTable;
class QTextTableCellFormat;

namespace cindral {

class RichTextPane;
namespace richtext {
class PaneEdit;
class ScaledPictures;
}  // namespace richtext

// A rich-text document: text with character and paragraph formats, tables, pictures and
// fields, read from and saved as RTF by our own reader and writer. It can stand alone (laid out
// on pages, for building, measuring and printing documents) or be shown and edited in a
// RichTextPane, which then shares its text and its selection.
//
// Positions count characters from 0. A paragraph end is one character: a line feed ("\n"), or
// a form feed ("\f") where the next paragraph starts a new page. A line break within a
// paragraph, a table's own boundaries and each of its cells also take one position (they read
// as "\n"); a picture takes one (U+FFFC). Lengths are twips (1/1440 inch), font sizes points.
//
// Operations that read a file throw cindral::Error with a message for the user; nothing else
// throws. Ids of fields, tables and pictures are positive; 0 means none.
class RichTextDocument : public QObject {
    Q_OBJECT

public:
    explicit RichTextDocument(QObject* parent = nullptr);
    ~RichTextDocument() override;

    // ---- The whole text
    QString Text() const;
    // Replaces everything by plain text in the default format; "\n" ends a paragraph, "\f"
    // starts a new page, "\r\n" counts as one "\n"; "" empties the document.
    void SetText(const QString& text);
    int Length() const;
    // One character of Text(), or a stretch of it, found without gathering the whole text; a
    // position outside the text gives a null character.
    QChar Character(int position) const;
    QString TextRange(int start, int length) const;

    // ---- Files (RTF)
    void Load(const QString& path);        // the file's text replaces the document's
    void InsertFile(const QString& path);  // the file's text at the caret; the caret ends after it
    void Save(const QString& path) const;  // written in full or not at all
    QByteArray ToRtf() const;
    // What ToRtf writes, as the RTF model: the paragraphs and tables outside tables are its
    // blocks, in order, a table one block (a held one too, written in its place).
    rtf::Document ToRtfModel() const;
    // The block of that model a position falls in: its paragraph, or its table.
    std::size_t BlockOfPosition(int position) const;
    void SetRtf(const QByteArray& rtf);
    void InsertRtf(const QByteArray& rtf);
    // The same with pictures given by the paths its INCLUDEPICTURE fields name (PNG, JPEG or any
    // picture Qt reads): those fields take them, whether linked pictures are allowed or not.
    // drawn: pictures given drawn in memory by such paths; the document shows them as they are
    // and writes their PNG only when its RTF is written.
    void InsertRtf(const QByteArray& rtf, const QHash<QString, QByteArray>& pictures,
                   const QHash<QString, richtext::DrawnPicture>& drawn = {});
    // Whether reading a file loads the picture files its INCLUDEPICTURE fields name (off unless
    // a caller that wrote those files itself turns it on).
    void SetLinkedPicturesAllowed(bool allowed) { linkedPicturesAllowed_ = allowed; }

    // ---- Selection and caret
    int SelectionStart() const;
    int SelectionLength() const;
    void SetSelectionStart(int position);  // caret there, nothing selected; -1: the end of the text
    void SetSelectionLength(int length);   // selects that many characters from the selection start
    void Select(int start, int length);
    QString SelectedText() const;
    // Replaces the selection, or inserts at the caret, with plain text (as SetText reads it),
    // in the format of the replaced text or the format at the caret; "" deletes the selection.
    // The caret ends after the new text.
    void ReplaceSelection(const QString& text);
    CaretLocation LocateCaret() const;  // on the laid-out pages
    // The page of LocateCaret(), without counting the lines above the caret on it.
    int CaretPage() const;

    // ---- Kept positions: a place in the text that keeps to the character it stood before as
    // the text is edited. Text put in before it or right at it, or taken out before it, moves it
    // on or back; taking out text around it leaves it where that text began. A new text (SetText,
    // Load, SetRtf) forgets every one.
    int KeepPosition(int position);  // its id, from 1
    int KeptPosition(int id) const;  // where it stands now; -1 for an id not given

    // ---- Character format: of the selection, or at the caret for text typed or inserted next.
    // Reading a selection gives true only when all of it has the property, and the font of
    // its first character.
    bool Bold() const;
    void SetBold(bool on);
    bool Italic() const;
    void SetItalic(bool on);
    bool Underline() const;
    void SetUnderline(bool on);
    QString FontName() const;
    void SetFontName(const QString& family);
    double FontSize() const;
    void SetFontSize(double points);
    // Black for characters without a colour of their own, which take the pane's text colour.
    QColor TextColor() const;
    void SetTextColor(const QColor& color);
    // Whether the characters have a colour of their own; ClearTextColor takes it away.
    bool HasTextColor() const;
    void ClearTextColor();
    // Font name and size in one change (of a long selection, one pass over it).
    void SetFont(const QString& family, double points);

    // ---- Paragraph format: of every paragraph the selection touches (reading: the first).
    TextAlignment Alignment() const;
    void SetAlignment(TextAlignment alignment);
    int LineSpacing() const;  // percent of single spacing
    void SetLineSpacing(int percent);
    // Space before and after the paragraph.
    int SpaceBefore() const;
    int SpaceAfter() const;
    void SetParagraphSpacing(int beforeTwips, int afterTwips);
    // The paragraph begins a page (Text() then reads "\f" before it).
    void SetPageBreakBefore();
    // Lines after the first start `twips` in from the margin; the first starts at it.
    void SetHangingIndent(int twips);
    int LeftIndent() const;
    void SetLeftIndent(int twips);
    int RightIndent() const;
    void SetRightIndent(int twips);
    void SetLeftIndentAndLineSpacing(int twips, int percent);  // in one change
    // Each paragraph stands in `twips` further than its own left indent, its first line and its
    // tab stops with it (a list's bullets, their text and their wrapped lines keep their places
    // relative to each other), and takes the line spacing: in one change.
    void AddLeftIndentAndSetLineSpacing(int twips, int percent);
    // Gives the paragraph its whole format anew: these settings and nothing of what it had (its
    // tab stops, frame, first-line indent ...), but for whether it begins a page, which is
    // where it stands rather than how it looks. In one change.
    void SetParagraphFormat(const ParagraphSettings& settings);
    // Each paragraph stands in `leftTwips` further than its own left indent, its first line and
    // its tab stops with it, and `rightTwips` further than its own right indent: in one change.
    void AddIndents(int leftTwips, int rightTwips);
    // Tab stops are given and read from the margin, as a file has them; a paragraph keeps
    // them from where its first line starts, so that a left indent set later takes them along.
    std::vector<TabStopSetting> TabStops() const;  // in ascending position
    // Sets stop index (1 to 14) of the paragraph's list of stops, adding stops at 0 up to it.
    void SetTabStop(int index, TabKind kind, int position);
    ParagraphFrame Frame() const;
    void SetFrame(const ParagraphFrame& frame);

    // ---- Paragraph marks: a paragraph mark can carry a character format of its own (the
    // format of an empty paragraph's line), which a saved file does not keep: read back, every
    // mark has none and an empty paragraph stands in the default font. This drops those formats,
    // so that the document paginates as its saved file reads.
    void ClearParagraphMarkFormats();

    // ---- Shaped text: a document that is laid out once and then drawn page by page keeps the
    // glyphs its paragraphs outside tables are shaped into from their next layout on, so that
    // drawing does not shape that text again. Table cells are left out: each holds little text,
    // and a long table's cells would hold tens of megabytes of glyphs. An edit lets go of the
    // glyphs of the paragraphs it changes.
    void KeepShapedText();

    // ---- Find: the position of the first match at or after start, -1 when none. Case is
    // ignored unless asked for. The match is selected, except in a probe.
    int Find(const QString& text, int start, FindOptions options = {});

    // ---- Fields: a stretch of text that is clicked as one and carries a data string, which
    // is kept in the saved file.
    int MakeField(const QString& data = QString());  // the selection becomes a field; 0 if empty
    int FieldAt(int position) const;                 // the field holding that character
    int FieldAtCaret() const;                        // the field holding the caret
    QList<int> Fields() const;                       // in the order of the text
    int NextField(int previous) const;               // 0 gives the first; 0 after the last
    QString FieldData(int field) const;
    void SetFieldData(int field, const QString& data);
    bool FieldEditable(int field) const;
    void SetFieldEditable(int field, bool editable);
    int FieldStart(int field) const;  // -1 for no such field
    int FieldLength(int field) const;
    // Removes the field; its text stays unless deleteText.
    void RemoveField(int field, bool deleteText = false);

    // ---- Tables. Rows and columns count from 1; row 0 stands for every row.
    bool TableAllowedAtCaret() const;  // not inside another table
    // Inserts an empty table at the caret and gives its id (id 0: the lowest free one); the caret
    // goes into its first cell. 0 when no table is allowed there.
    int InsertTable(int rows, int columns, int id = 0);
    int TableAt(int position) const;
    int TableAtCaret() const;
    QList<int> Tables() const;  // in the order of the text
    int TableRows(int table) const;
    int TableColumns(int table) const;
    QString CellText(int table, int row, int column) const;
    void SetCellText(int table, int row, int column, const QString& text);
    int CellStart(int table, int row, int column) const;  // position of the cell's first character
    int CellLength(int table, int row, int column) const;
    int ColumnWidth(int table, int column) const;  // 0 when the width follows the text
    void SetColumnWidth(int table, int column, int twips);
    void SetCellBackground(int table, int row, int column, const QColor& color);
    void SetCellBorders(int table, int row, int column, unsigned sides, int lineWidth);
    void DeleteTable(int table);

    // ---- Held tables: a document built piece by piece and asked about its pages as it grows
    // lays every table near its end out again for each question. A finished table that stands
    // whole within one page's text area can be held: an empty one-cell table of its height stands
    // in for it, which the layout passes at little cost and which places everything after it as
    // the table does. ReleaseHeldTables puts the tables back as they were. The stand-in takes as
    // many positions as the table (zero-width characters on its one line, which Text() reads in
    // place of the table's), so that holding and putting back move no position; the table's
    // fields, pictures and tables keep their ids. Not for a document its pane shows, nor for a
    // table a long stretch of text follows (laying that out once more would cost more).
    bool HoldTable(int table);  // false, with nothing changed, when it cannot be held
    // The same for a table just written, measured laid out apart, alone at the top of a page of
    // this document's size: this document is not laid out for it. The stand-in may then stand
    // where the table would not fit; KeepHeldTableIfWhole, asked once it stands where it stays,
    // puts the table back unless its stand-in stands whole within one page's text area (false
    // then, and when it is not held).
    bool HoldTableLaidOutApart(int table);
    bool KeepHeldTableIfWhole(int table);
    // Which held tables: all, or those the document can go on holding once it is finished
    // (ToRelease: the others).
    enum class HeldTables { All, ToRelease };
    void ReleaseHeldTables(HeldTables which = HeldTables::All);
    // Whether a stand-in holds the table now. A table held apart, whose paragraph marks keep no
    // format of their own (so that clearing them changes nothing), can stay held in the finished
    // document: its pages are drawn with the table from the layout it was measured in, and ToRtf
    // writes the table in its place.
    bool IsHeldTable(int table) const;

    // ---- Pictures: each takes one position and is scaled in percent of its natural size.
    // Inserts a picture file at the caret (PNG and JPEG kept as they are, other kinds Qt reads
    // converted to PNG) and gives its id.
    int InsertPicture(const QString& path, int scaleX = 100, int scaleY = 100);
    int InsertPicture(const QImage& image, int scaleX = 100, int scaleY = 100);
    QList<int> Pictures() const;          // in the order of the text
    int NextPicture(int previous) const;  // 0 gives the first; 0 after the last
    int PictureAt(int position) const;
    int PictureScaleX(int picture) const;
    int PictureScaleY(int picture) const;
    void SetPictureScale(int picture, int scaleX, int scaleY);
    int PicturePosition(int picture) const;  // -1 for no such picture
    void DeletePicture(int picture);

    // ---- Pages
    PageLayout Layout() const { return pageLayout_; }
    void SetLayout(const PageLayout& layout);
    int PageCount() const;
    int PageOfPosition(int position) const;  // from 1
    // Where a table (by its id) stands, frame and borders included; all 0 for no such table.
    PageSpan TableSpan(int table) const;
    // Draws one page (from 1) with its top left corner at the painter's origin, at zoom percent of
    // its true size on the painter's device; the margins stay blank.
    void DrawPage(QPainter& painter, int page, double zoomPercent = 100) const;
    // One page as a picture of the given resolution, on white.
    QImage PageImage(int page, int dotsPerInch = 96) const;
    // Readies one more piece of what drawing the pages does the first time each is drawn: a
    // table held in the finished document laid out where its stand-in stands, with the pictures
    // drawn in memory that it holds, or another such picture drawn. False once nothing is left.
    // For the time the program is idle: a piece is one block or one picture. What is readied is
    // the document's, so every later drawing and writing of it (pages, print, PDF, RTF) uses it.
    // Given the resolution the pages are to be drawn as pictures at (PageImage), each picture
    // they show smaller than its own pixels is then scaled down to its size there, one at a time.
    bool ReadyNextDrawing(int pageDotsPerInch = 0) const;
    // Height of the whole formatted text: on the pages, or at the width of the pane showing it.
    int TextHeight() const;

    // ---- Edit scope: while one is open (they nest), edits are not laid out one by one. The
    // document is laid out from the first place changed when a page fact is asked for (page
    // count, a position's page, drawing) and when the last scope closes. With undo on, the
    // edits of a scope undo as one.
    void BeginEdit();
    void EndEdit();
    class EditScope {
    public:
        explicit EditScope(RichTextDocument& document) : document_(document) { document_.BeginEdit(); }
        ~EditScope() { document_.EndEdit(); }
        EditScope(const EditScope&) = delete;
        EditScope& operator=(const EditScope&) = delete;

    private:
        RichTextDocument& document_;
    };

    // ---- Undo
    bool CanUndo() const;
    void Undo();
    void SetUndoEnabled(bool enabled);

Q_SIGNALS:
    void TextChanged();
    // A field or table came into being while a file or RTF was read, or a field was made.
    void FieldCreated(int field);
    // A table read from a file; the handler may change *id (the change is kept if it is free).
    void TableCreated(int* id);

private:
    friend class RichTextPane;
    friend class richtext::PaneEdit;

    // The Qt document, and the editor of the pane that shows it.
    QTextDocument& TextDocument() const { return *document_; }
    void AttachView(QTextEdit* view);
    // A text read into a pane not yet shown is laid out once the pane has its size: when the pane
    // sets it, when it is shown, or when something asks where the text stands in the pane. (The
    // pane's events are watched from the first such text until the pane is let go of.)
    void LayOutForView() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    struct FieldSpan {
        int id = 0;
        int start = 0;
        int end = 0;
    };
    struct PictureSpot {
        int id = 0;
        int position = 0;
    };
    // Notes a change of the text or of its formats when an edit starts and when it ends: what
    // was gathered from the whole text before or during the edit is gathered again after it.
    // Inside an edit scope Qt reports no change until the edits are laid out, so every edit
    // of the document holds one.
    class ChangeNote {
    public:
        explicit ChangeNote(RichTextDocument& document) : document_(document) { ++document_.generation_; }
        // An edit that changes characters and their formats only within [from, to) (or in
        // what it puts there): the fields and pictures gathered before it are brought up to date.
        ChangeNote(RichTextDocument& document, int from, int to);
        ChangeNote(RichTextDocument& document, const QTextCursor& selection);  // of what it selects
        ~ChangeNote();
        ChangeNote(const ChangeNote&) = delete;
        ChangeNote& operator=(const ChangeNote&) = delete;

    private:
        RichTextDocument& document_;
        int from_ = -1;
        int to_ = -1;
        int length_ = 0;
        std::optional<std::uint64_t> spotsGeneration_;  // of the fields and pictures it keeps
        std::uint64_t reportedChanges_ = 0;
    };
    // The fields and pictures of the whole text, gathered in one pass.
    struct ObjectSpots {
        std::vector<FieldSpan> fields;
        std::vector<PictureSpot> pictures;
    };
    const ObjectSpots& GatherObjectSpots() const;
    // Brings the gathered fields and pictures past an edit of [from, to) that changed the length
    // by delta.
    void UpdateObjectSpots(int from, int to, int delta) const;

    QTextCursor Cursor() const;
    void SetCursor(const QTextCursor& cursor);
    void Reset();
    void ApplyLayout(QTextDocument& document) const;
    // Another document laid out as this one is: on its device, in design metrics, on its pages.
    void LayOutAsThisOne(QTextDocument& other) const;
    void ApplyPendingLayout() const;
    // Lays out the edits of an open edit scope (the scope stays open).
    void LayOutEdits() const;
    // Qt puts tables into the document's structure when an edit block ends (and takes one out
    // as its characters go): inside an edit scope, the edits are laid out before tables are
    // looked for when a table was made or cut into since, or one read in since must be placed
    // among the others.
    void SettleTables() const;
    // Removes the cursor's selection, noting whether a table went with it, and forgetting the
    // ids in use when a field, picture or table went.
    void RemoveSelection(QTextCursor& cursor);
    struct UsedIds {
        std::set<int> fields;
        std::set<int> tables;
        std::set<int> pictures;
    };
    UsedIds CollectUsedIds() const;
    // The ids the held tables keep (see HoldTable).
    UsedIds HeldIds() const;
    bool MayHold(int table) const;
    // Puts the stand-in in for the table found, of its content (see ContentOf).
    void HoldFound(QTextTable& found, double height, const QTextDocumentFragment& content);
    void ReleaseStandIn(QTextTable& standIn);
    // The tables still held, drawn on the page from their own layouts.
    void DrawHeldTables(QPainter& painter, const QTextDocument& paged, const QRectF& page) const;
    struct HeldTable;
    // The layout of a held table kept apart, laid out again for a stand-in whose top stands there.
    QTextDocument& HeldTableAt(const HeldTable& table, double standInTop) const;
    // A copy of the document with every held table back in its place; null when no table is
    // held.
    std::unique_ptr<QTextDocument> WithHeldTablesBack() const;
    // The document laid out on its pages: itself, or a copy while a pane shows it.
    const QTextDocument& Paged(std::unique_ptr<QTextDocument>& copy) const;
    void InsertModel(QTextCursor& cursor, const QByteArray& rtf, const QString& linkFolder, bool replace,
                     const QHash<QString, QByteArray>* givenPictures = nullptr,
                     const QHash<QString, richtext::DrawnPicture>* drawnPictures = nullptr);
    void ReplaceRange(QTextCursor& cursor, const QString& text);
    QTextCharFormat InsertFormat(const QTextCursor& cursor) const;
    QTextCharFormat SelectionFormat() const;
    void MergeCharFormat(const QTextCharFormat& format);
    void MergeBlockFormat(const QTextBlockFormat& format);
    // Merges into each paragraph the selection touches what `change` makes of its own format.
    void MergeEachBlockFormat(const std::function<QTextBlockFormat(const QTextBlockFormat&)>& change);
    bool AllSelected(const std::function<bool(const QTextCharFormat&)>& test) const;
    std::vector<FieldSpan> FieldSpans() const;
    std::optional<FieldSpan> FindField(int field) const;
    void ChangeFieldFragments(int field, const std::function<void(QTextCharFormat&)>& change);
    QTextTable* FindTable(int table) const;
    QList<QTextTable*> AllTables() const;
    // The innermost table read in since the edits of an edit scope were laid out that holds the
    // position, or null.
    const QTextTable* NewTableAt(int position) const;
    void ForCells(int table, int row, int column, const std::function<void(QTextTableCellFormat&)>& change);
    std::vector<PictureSpot> PictureSpots() const;
    int AddPicture(const QByteArray& bytes, bool jpeg, QSize pixels, int scaleX, int scaleY);
    // shown: the picture as reading the bytes gives it, when it is at hand.
    QString AddPictureResource(const QByteArray& bytes, const QImage& shown = QImage());
    QString AddPictureResource(const richtext::DrawnPicture& picture);

    std::unique_ptr<QImage> layoutDevice_;  // before the document, which lays out on it
    std::unique_ptr<QTextDocument> document_;
    QTextCursor cursor_;
    std::vector<QTextCursor> keptPositions_;  // Qt moves a cursor with the text it stands in
    QTextEdit* view_ = nullptr;
    PageLayout pageLayout_;
    bool linkedPicturesAllowed_ = false;
    int resourceCounter_ = 0;
    // Decoded pictures by their bytes: of the document, and, while a text is read, those decoded
    // before (of the text it replaces).
    QHash<QByteArray, QPixmap> shownPictures_;
    QHash<QByteArray, QPixmap> readyPictures_;
    int editDepth_ = 0;
    mutable bool pageLayoutPending_ = false;  // let go of by its pane, still laid out for it
    // The pane's page size, while a text read into the pane before it was shown waits for it.
    mutable std::optional<QSizeF> viewPageSizePending_;
    mutable bool tablesChanged_ = false;  // in an edit scope, since its edits were last laid out
    // In an edit scope: the tables read in since its edits were last laid out, which are not
    // yet among the document's frames while no table went.
    mutable std::vector<QPointer<QTextTable>> newTables_;
    // In an edit scope: the ids in use after the last text read in, while no field, picture or
    // table has come or gone otherwise, so that reading the next one need not look for them.
    std::optional<UsedIds> usedIds_;
    mutable QTextCursor editCursor_;  // holds the Qt edit block of an open edit scope
    // Counts changes of the text and its formats; what is gathered from the whole text is kept
    // with the count it was gathered at.
    std::uint64_t generation_ = 1;
    mutable QString textCache_;
    mutable std::uint64_t textGeneration_ = 0;
    mutable ObjectSpots objectSpots_;
    mutable std::uint64_t objectSpotsGeneration_ = 0;
    std::uint64_t reportedChanges_ = 0;  // changes Qt has reported
    bool drawnPictures_ = false;         // a picture drawn in memory has been added
    // The names of the pictures drawn in memory, in the order they were added, and how many
    // held tables and then such pictures ReadyNextDrawing has readied.
    std::vector<QString> drawnPictureNames_;
    mutable std::size_t readiedPieces_ = 0;
    // The pictures' smooth copies for where they are drawn smaller, shared by the layouts that
    // draw them; the pictures and their sizes in layout units ReadyNextDrawing scales.
    std::shared_ptr<richtext::ScaledPictures> scaledPictures_;
    mutable std::vector<std::pair<QPixmap, QSizeF>> picturesToScale_;
    // The tables held, each with the ids it keeps; a stand-in names its table by its place here.
    struct HeldTable {
        QTextDocumentFragment content;
        // The table laid out alone at the top of a page, kept when the table can stay held in
        // the finished document.
        std::unique_ptr<QTextDocument> apart;
        // Of a block's table: its frame as first measured, from where the text flows there (a
        // width of 0 for none).
        QRectF blockFrameRect;
        double blockFrameWidth = 0;
        std::set<int> fields;
        std::set<int> pictures;
        std::set<int> tables;
    };
    std::vector<std::unique_ptr<HeldTable>> heldTables_;
};

}  // namespace cindral
