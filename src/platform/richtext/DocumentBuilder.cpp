// The RTF model into a Qt text document.
#include "platform/richtext/DocumentConversion.h"
#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextInternal.h"
#include "platform/richtext/RichTextProperties.h"
#include "platform/richtext/rtf/RtfTableLayout.h"

#include "model/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <map>

namespace cindral::richtext {

// Returns the smallest id from 1 up that used_ does not hold, and records it. The walk finds that
// gap when used_ iterates in ascending order: with {1, 2, 4}, id becomes 2, then 3, stops at 4 and
// returns 3; with none used it returns 1.
int IdAllocator::Take() {
    int id = 1;
    for (const int used : used_) {
        if (used == id)
            ++id;
        else if (used > id)
            break;
    }
    used_.insert(id);
    return id;
}

namespace {

QColor ToQt(const rtf::Color& color) {
    return QColor(color.red, color.green, color.blue);
}

QTextCharFormat ToQt(const rtf::CharFormat& format) {
    QTextCharFormat out;
    if (!format.fontName.empty()) out.setFontFamilies({QString::fromStdString(format.fontName)});
    // The model holds the size in half points, so 24 becomes 12 pt.
    out.setFontPointSize(format.fontSize / 2.0);
    out.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    out.setFontItalic(format.italic);
    out.setFontUnderline(format.underline);
    out.setFontStrikeOut(format.strikeOut);
    if (format.color) out.setForeground(ToQt(*format.color));
    if (format.background) out.setBackground(ToQt(*format.background));
    // Only superscript and subscript set an alignment; any other position keeps Qt's default.
    if (format.vertical == rtf::VerticalPosition::Superscript)
        out.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (format.vertical == rtf::VerticalPosition::Subscript) out.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return out;
}

Qt::Alignment ToQt(rtf::Alignment alignment) {
    switch (alignment) {
        case rtf::Alignment::Right:
            return Qt::AlignRight;
        case rtf::Alignment::Center:
            return Qt::AlignHCenter;
        case rtf::Alignment::Justify:
            return Qt::AlignJustify;
        case rtf::Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

// The paragraph's format; tabCount: how many tabs it holds.
QTextBlockFormat ToQt(const rtf::ParagraphFormat& format, qsizetype tabCount) {
    QTextBlockFormat out;
    out.setAlignment(ToQt(format.alignment));
    out.setLeftMargin(TwipsToUnits(format.leftIndent));
    out.setRightMargin(TwipsToUnits(format.rightIndent));
    out.setTextIndent(TwipsToUnits(format.firstLineIndent));
    out.setTopMargin(TwipsToUnits(format.spaceBefore));
    out.setBottomMargin(TwipsToUnits(format.spaceAfter));
    const rtf::LineSpacing& spacing = format.lineSpacing;
    switch (spacing.rule) {
        case rtf::LineSpacingRule::Proportional:
            // 100 percent is single spacing and is left as the default line height.
            if (spacing.value != 100) out.setLineHeight(spacing.value, QTextBlockFormat::ProportionalHeight);
            break;
        case rtf::LineSpacingRule::Exactly:
            out.setLineHeight(TwipsToUnits(spacing.value), QTextBlockFormat::FixedHeight);
            break;
        case rtf::LineSpacingRule::AtLeast:
            out.setLineHeight(TwipsToUnits(spacing.value), QTextBlockFormat::MinimumHeight);
            break;
    }
    QList<QTextOption::Tab> tabs;
    for (const rtf::TabStop& tab : format.tabs) {
        QTextOption::TabType type = QTextOption::LeftTab;
        QChar delimiter;
        if (tab.kind == rtf::TabKind::Right) type = QTextOption::RightTab;
        if (tab.kind == rtf::TabKind::Center) type = QTextOption::CenterTab;
        // A decimal stop aligns the text on its period.
        if (tab.kind == rtf::TabKind::Decimal) {
            type = QTextOption::DelimiterTab;
            delimiter = QLatin1Char('.');
        }
        // A stop of the file stands from the margin; the layout measures it from where the
        // paragraph's first line starts.
        tabs.append(
            QTextOption::Tab(TwipsToUnits(tab.position - format.leftIndent - format.firstLineIndent), type, delimiter));
    }
    // Example of the shift above: a stop at 1440 twips, with left indent 720 and first-line indent
    // -360, lies 1080 twips from the first line's start.
    if (!tabs.isEmpty()) SetTabStops(out, tabs, tabCount);
    // Frame sides are a bit set; 0 means no frame, and then no frame properties are set at all.
    if (format.frame.sides != 0) {
        out.setProperty(kFrameSides, static_cast<int>(format.frame.sides));
        out.setProperty(kFrameWidth, format.frame.width);
    }
    out.setPageBreakPolicy(format.pageBreakBefore ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
    return out;
}

// Turns one rtf::Document into text at a cursor, where blocks become paragraphs or tables and
// inline pieces become formatted text or pictures. Ids for fields, tables and pictures come from
// the allocators in the shared BuildContext, whose callbacks hear of new ones. fieldIds_ belongs
// to this one build.
class Builder {
public:
    Builder(QTextCursor& cursor, const rtf::Document& document, BuildContext& context)
        : cursor_(cursor), document_(document), context_(context) {}

    void Build() {
        // One edit block makes the whole insertion a single undo step.
        cursor_.beginEditBlock();
        InsertBlocks(cursor_, document_.blocks);
        cursor_.endEditBlock();
    }

private:
    void InsertBlocks(QTextCursor& cursor, const std::vector<rtf::Block>& blocks);
    void InsertParagraphs(QTextCursor& cursor, const std::vector<rtf::Paragraph>& paragraphs);
    void InsertParagraph(QTextCursor& cursor, const rtf::Paragraph& paragraph, bool newBlock, bool first);
    void InsertTable(QTextCursor& cursor, const rtf::Table& table);
    void InsertPicture(QTextCursor& cursor, const rtf::Picture& picture, const QTextCharFormat& fieldFormat);
    void InsertPictureFormat(QTextCursor& cursor, const rtf::Picture& source, const QTextCharFormat& fieldFormat,
                             const QString& resourceName, QSize pixels, bool jpeg, QSize natural);
    QTextCharFormat FieldFormat(int modelField);

    QTextCursor& cursor_;
    const rtf::Document& document_;
    BuildContext& context_;
    std::map<int, int> fieldIds_;  // model field index -> id in the document
};

// Model fields are numbered from 1; 0 or any number past the list gives an empty format, so text
// outside a field carries no field properties. The first piece of a field takes a new document id
// and reports it through fieldCreated. Later pieces of the same field reuse that id, so a field
// split over several formats stays one field.
QTextCharFormat Builder::FieldFormat(int modelField) {
    QTextCharFormat format;
    if (modelField < 1 || static_cast<std::size_t>(modelField) > document_.fields.size()) return format;
    auto it = fieldIds_.find(modelField);
    if (it == fieldIds_.end()) {
        const int id = context_.fieldIds.Take();
        it = fieldIds_.emplace(modelField, id).first;
        if (context_.fieldCreated) context_.fieldCreated(id);
    }
    const rtf::Field& field = document_.fields[static_cast<std::size_t>(modelField - 1)];
    format.setProperty(kFieldId, it->second);
    format.setProperty(kFieldData, QString::fromStdString(field.data));
    format.setProperty(kFieldEditable, field.editable);
    return format;
}

void Builder::InsertParagraph(QTextCursor& cursor, const rtf::Paragraph& paragraph, bool newBlock, bool first) {
    // Tabs are counted over the text pieces only, before anything is inserted, for the block's tab
    // stops.
    qsizetype tabs = 0;
    for (const rtf::Inline& piece : paragraph.content) {
        if (const auto* text = std::get_if<std::string>(&piece.content))
            tabs += std::count(text->begin(), text->end(), '\t');
    }
    QTextBlockFormat blockFormat = ToQt(paragraph.format, tabs);
    // A page break goes with the paragraph end before it: none before the first paragraph of
    // the text read, nor before a cell's first.
    if (!newBlock && first) blockFormat.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    // A paragraph that follows a paragraph starts its own block. Otherwise it reuses the current
    // block: after a table or inside a table-in-cell (first false) it always sets its format. At
    // the very start (first true) it sets the format only at a block start; when inserted
    // mid-block, it joins that block's text and keeps its format.
    if (newBlock) {
        cursor.insertBlock(blockFormat, QTextCharFormat());
    } else if (!first || cursor.atBlockStart()) {
        // The paragraph takes the block the cursor stands in: the first one of an empty spot, or
        // the one that follows a table.
        cursor.setBlockFormat(blockFormat);
    }
    // Kept across the pieces, so a word whose letters change format still counts as one run for
    // the wrapping; each paragraph starts again from 0.
    int run = 0;  // characters since the last space
    for (const rtf::Inline& piece : paragraph.content) {
        // Every piece, text or picture, carries its field's properties.
        const QTextCharFormat fieldFormat = FieldFormat(piece.field);
        if (const auto* text = std::get_if<std::string>(&piece.content)) {
            QTextCharFormat format = ToQt(piece.format);
            // merge keeps the character format and adds the field properties over it.
            format.merge(fieldFormat);
            InsertWrappedText(cursor, QString::fromStdString(*text), format, run);
        } else {
            InsertPicture(cursor, std::get<rtf::Picture>(piece.content), fieldFormat);
        }
    }
}

void Builder::InsertParagraphs(QTextCursor& cursor, const std::vector<rtf::Paragraph>& paragraphs) {
    // For a cell, the first paragraph takes the block the new cell already has, and each later one
    // starts a new block.
    for (std::size_t i = 0; i < paragraphs.size(); ++i) InsertParagraph(cursor, paragraphs[i], i > 0, i == 0);
}

void Builder::InsertBlocks(QTextCursor& cursor, const std::vector<rtf::Block>& blocks) {
    // This is false at the start and after a table, so the next paragraph fills the existing block
    // instead of adding one.
    bool previousWasParagraph = false;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (const auto* paragraph = std::get_if<rtf::Paragraph>(&blocks[i])) {
            InsertParagraph(cursor, *paragraph, previousWasParagraph, i == 0);
            previousWasParagraph = true;
        } else if (cursor.currentTable() != nullptr) {
            // No table within a table: a table read into a cell gives its cells' paragraphs.
            for (const rtf::Row& row : std::get<rtf::Table>(blocks[i]).rows) {
                for (const rtf::Cell& cell : row.cells) {
                    for (const rtf::Paragraph& cellParagraph : cell.paragraphs) {
                        // With first false, the block's format is set even when this table is the
                        // first block read.
                        InsertParagraph(cursor, cellParagraph, previousWasParagraph, false);
                        previousWasParagraph = true;
                    }
                }
            }
        } else {
            InsertTable(cursor, std::get<rtf::Table>(blocks[i]));
            previousWasParagraph = false;
        }
    }
}

// Builds a QTextTable of the grid's size, fills each placed cell, and leaves the cursor after the
// table.
void Builder::InsertTable(QTextCursor& cursor, const rtf::Table& source) {
    // Cells stand in the columns their right edges give: a cell merged across columns spans them.
    const rtf::TableGrid grid = rtf::PlaceCells(source);
    const int columns = static_cast<int>(grid.columnWidths.size());
    const int rows = static_cast<int>(source.rows.size());
    // An empty table, or one whose grid has no columns, inserts nothing and takes no id.
    if (rows == 0 || columns == 0) return;

    QTextTableFormat format;
    format.setBorder(0);
    // Collapsed borders are weighed against the neighbouring cells' for every cell the layout
    // measures or draws, which costs seconds in a table of thousands of rows; a table without a
    // border anywhere stands and looks the same without them.
    const bool bordered = std::any_of(source.rows.begin(), source.rows.end(), [](const rtf::Row& row) {
        return std::any_of(row.cells.begin(), row.cells.end(),
                           [](const rtf::Cell& cell) { return cell.borders.sides != 0; });
    });
    format.setBorderCollapse(bordered);
    format.setCellSpacing(0);
    // The model's gap between cells becomes every cell's padding; the next line treats a negative
    // left offset as 0.
    format.setCellPadding(TwipsToUnits(source.cellGap));
    format.setLeftMargin(TwipsToUnits(std::max(source.leftOffset, 0)));
    format.setAlignment(source.alignment == rtf::Alignment::Center  ? Qt::AlignHCenter
                        : source.alignment == rtf::Alignment::Right ? Qt::AlignRight
                                                                    : Qt::AlignLeft);
    QList<QTextLength> widths;
    for (const int width : grid.columnWidths) {
        // A width of 0 or less leaves that column's width to the layout.
        widths.append(width > 0 ? QTextLength(QTextLength::FixedLength, TwipsToUnits(width)) : QTextLength());
    }
    format.setColumnWidthConstraints(widths);
    int id = context_.tableIds.Take();
    if (context_.tableCreated) {
        context_.tableCreated(id);
        context_.tableIds.Use(id);
    }
    format.setProperty(kTableId, id);

    QTextTable* table = cursor.insertTable(rows, columns, format);
    // tableInserted sees the table right after insertion, while its cells are still empty.
    if (context_.tableInserted) context_.tableInserted(table);
    for (int r = 0; r < rows; ++r) {
        const rtf::Row& row = source.rows[static_cast<std::size_t>(r)];
        const std::vector<rtf::GridPlace>& places = grid.rows[static_cast<std::size_t>(r)];
        // places[i] gives the column and span of row.cells[i].
        for (std::size_t i = 0; i < places.size(); ++i) {
            const rtf::Cell& cell = row.cells[i];
            // The cells are merged first, so cellAt at the start column returns the whole spanned
            // cell. For example, a cell at column 1 with span 3 covers columns 1 to 3 of this row.
            if (places[i].span > 1) table->mergeCells(r, places[i].column, 1, places[i].span);
            QTextTableCell tableCell = table->cellAt(r, places[i].column);
            QTextTableCellFormat cellFormat = tableCell.format().toTableCellFormat();
            // The layout copies a cell's format each time it measures the cell: the cells of a
            // table without borders carry none.
            if (bordered) {
                // A width of 0 is the thinnest line: one pixel.
                const double border = TwipsToUnits(cell.borders.width > 0 ? cell.borders.width : 15);
                // A side whose bit is clear gets width 0, so only the sides the model names are
                // drawn. The 15 twips default above is 1/96 inch, which is one pixel at 96 dots
                // per inch.
                auto side = [&](unsigned bit) { return (cell.borders.sides & bit) != 0 ? border : 0.0; };
                cellFormat.setTopBorder(side(rtf::kBorderTop));
                cellFormat.setBottomBorder(side(rtf::kBorderBottom));
                cellFormat.setLeftBorder(side(rtf::kBorderLeft));
                cellFormat.setRightBorder(side(rtf::kBorderRight));
                cellFormat.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cellFormat.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cellFormat.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cellFormat.setBorderBrush(QBrush(Qt::black));
            }
            if (cell.background) cellFormat.setBackground(ToQt(*cell.background));
            // The format is written back only when something in it was changed.
            if (bordered || cell.background) tableCell.setFormat(cellFormat);
            QTextCursor cellCursor = tableCell.firstCursorPosition();
            InsertParagraphs(cellCursor, cell.paragraphs);
        }
    }
    // Qt places a block after the inserted table, and the cursor moves into it. A following
    // paragraph then takes that block rather than leaving it empty.
    cursor.setPosition(table->lastPosition() + 1);
}

// Resolves the picture's bytes and natural size, registers them through the context and inserts an
// image. A picture it cannot resolve is left out without error: no resource callback, no result
// from the drawn or given source, linked files not allowed, or bytes that do not decode.
void Builder::InsertPicture(QTextCursor& cursor, const rtf::Picture& source, const QTextCharFormat& fieldFormat) {
    PictureData data;
    QSize natural;  // twips; from the pixels at 96 to the inch unless the linked file says otherwise
    if (source.type == rtf::PictureType::Linked) {
        if (!context_.addPictureResource) return;
        QString path = QString::fromStdString(source.path);
        // Backslash separators are turned into forward slashes before lookup, and a relative path
        // is taken against linkFolder.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (QFileInfo(path).isRelative() && !context_.linkFolder.isEmpty())
            path = QDir(context_.linkFolder).filePath(path);
        // The same resolved path is the key for drawn and given pictures; a drawn one wins when
        // both hold it.
        const bool drawn = context_.drawnPictures != nullptr && context_.drawnPictures->contains(path);
        const bool given = context_.givenPictures != nullptr && context_.givenPictures->contains(path);
        if (drawn) {
            if (!context_.addDrawnPicture) return;
            const DrawnPicture picture = context_.drawnPictures->value(path);
            // Placed by its size, without drawing it: it is drawn when first shown.
            const QSize pixels = picture.Pixels();
            if (pixels.isEmpty()) return;
            // The resolution its PNG records, as for a linked one.
            natural = RecordedSizeTwips(pixels, picture.DotsPerMeter()).value_or(QSize());
            if (natural.isEmpty()) natural = QSize(PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
            // A drawn picture is never flagged as JPEG, and its resource name comes from
            // addDrawnPicture, not addPictureResource.
            InsertPictureFormat(cursor, source, fieldFormat, context_.addDrawnPicture(picture), pixels, false, natural);
            return;
        }
        if (given) {
            std::optional<PictureData> picture = PreparePicture(context_.givenPictures->value(path));
            if (!picture) return;
            data = *std::move(picture);
        } else {
            if (!context_.linkedPicturesAllowed) return;
            try {
                data = ReadPictureFile(path);
            } catch (const Error&) {
                return;  // a picture the document names but that cannot be read is left out
            }
        }
        // A linked PNG that records its resolution has that natural size.
        if (const std::optional<QSize> dpm = PngDotsPerMeter(data.bytes)) {
            // When RecordedSizeTwips gives nothing, natural stays empty and the pixel-based size
            // below applies.
            natural = RecordedSizeTwips(data.pixels, *dpm).value_or(QSize());
        }
    } else {
        if (!context_.addPictureResource) return;
        // The embedded bytes are copied, and only JPEG and PNG are decoded here.
        data.bytes =
            QByteArray(reinterpret_cast<const char*>(source.data.data()), static_cast<qsizetype>(source.data.size()));
        data.jpeg = source.type == rtf::PictureType::Jpeg;
        data.pixels = QSize(source.pixelWidth, source.pixelHeight);
        // A picture that cannot be shown is left out.
        data.shown = QImage::fromData(data.bytes, data.jpeg ? "JPEG" : "PNG");
        if (data.shown.isNull()) return;
        // The pixel size from the model wins; when it is missing, the decoded image supplies it.
        if (data.pixels.isEmpty()) data.pixels = data.shown.size();
    }
    // Each side counts as at least one pixel, so even a 0-sized picture gets a nonzero natural
    // size.
    if (natural.isEmpty())
        natural =
            QSize(PixelsToTwips(std::max(data.pixels.width(), 1)), PixelsToTwips(std::max(data.pixels.height(), 1)));
    InsertPictureFormat(cursor, source, fieldFormat, context_.addPictureResource(data.bytes, data.shown), data.pixels,
                        data.jpeg, natural);
}

void Builder::InsertPictureFormat(QTextCursor& cursor, const rtf::Picture& source, const QTextCharFormat& fieldFormat,
                                  const QString& resourceName, QSize pixels, bool jpeg, QSize natural) {
    // A goal size of 0 or less in the model falls back to the natural size.
    const int goalWidth = source.goalWidth > 0 ? source.goalWidth : natural.width();
    const int goalHeight = source.goalHeight > 0 ? source.goalHeight : natural.height();
    QTextImageFormat format;
    format.merge(fieldFormat);
    format.setName(resourceName);
    // Scales are percentages: a goal of 2880 twips with scaleX 50 gives half of TwipsToUnits(2880)
    // as the width.
    format.setWidth(TwipsToUnits(goalWidth) * source.scaleX / 100.0);
    format.setHeight(TwipsToUnits(goalHeight) * source.scaleY / 100.0);
    // Each inserted image takes a new picture id, even when the same resource is inserted twice.
    format.setProperty(kPictureId, context_.pictureIds.Take());
    // Scale, goal size, pixel size and the JPEG flag are stored beside the displayed size, so they
    // travel with the image format.
    format.setProperty(kPictureScaleX, source.scaleX);
    format.setProperty(kPictureScaleY, source.scaleY);
    format.setProperty(kPictureGoalWidth, goalWidth);
    format.setProperty(kPictureGoalHeight, goalHeight);
    format.setProperty(kPicturePixelWidth, pixels.width());
    format.setProperty(kPicturePixelHeight, pixels.height());
    format.setProperty(kPictureJpeg, jpeg);
    cursor.insertImage(format);
}

}  // namespace

// Each call has its own Builder and so its own field-id map. Ids still come from the context's
// allocators, so an id already taken in that context is not handed out again.
void InsertDocument(QTextCursor& cursor, const rtf::Document& document, BuildContext& context) {
    Builder builder(cursor, document, context);
    builder.Build();
}

}  // namespace cindral::richtext
