// A Qt text document out into the RTF model.
#include "platform/richtext/DocumentConversion.h"

#include "model/Error.h"
#include "platform/richtext/RichTextInternal.h"
#include "platform/richtext/RichTextProperties.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>

namespace cindral::richtext {

namespace {

// Only red, green and blue are kept, so any alpha in the QColor is dropped.
rtf::Color FromQt(const QColor& color) {
    return rtf::Color{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                      static_cast<std::uint8_t>(color.blue())};
}

// A format with no brush has no colour in the model, so an unset foreground or background is not
// read as black.
std::optional<rtf::Color> BrushColor(const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) return std::nullopt;
    return FromQt(brush.color());
}

// Only the horizontal bits count, checked in this order, so Right wins over HCenter and Justify;
// for example AlignRight | AlignVCenter gives Right, and AlignLeft or no bits give Left.
rtf::Alignment FromQt(Qt::Alignment alignment) {
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight) return rtf::Alignment::Right;
    if (horizontal & Qt::AlignHCenter) return rtf::Alignment::Center;
    if (horizontal & Qt::AlignJustify) return rtf::Alignment::Justify;
    return rtf::Alignment::Left;
}

// Walks the document once and builds result_; the fields are gathered into result_.fields on the
// side while the paragraphs are read, through openFieldId_.
class Extractor {
public:
    explicit Extractor(const QTextDocument& document) : document_(document), defaultFont_(document.defaultFont()) {}

    // The frames are walked in document order, so the field numbers ModelField hands out follow
    // the order of the text.
    rtf::Document Extract() {
        result_.defaultFontName = defaultFont_.family().toStdString();
        ExtractFrame(document_.rootFrame(), result_.blocks);
        return std::move(result_);
    }

private:
    void ExtractFrame(QTextFrame* frame, std::vector<rtf::Block>& blocks);
    void ExtractCellContent(QTextFrame::iterator it, std::vector<rtf::Paragraph>& paragraphs);
    rtf::Table ExtractTable(QTextTable* table);
    rtf::Paragraph ExtractParagraph(const QTextBlock& block);
    rtf::CharFormat ExtractCharFormat(const QTextCharFormat& format) const;
    rtf::ParagraphFormat ExtractParagraphFormat(const QTextBlockFormat& format) const;
    int ModelField(const QTextCharFormat& format);
    std::optional<rtf::Picture> ExtractPicture(const QTextImageFormat& format) const;

    const QTextDocument& document_;
    const QFont defaultFont_;
    rtf::Document result_;
    int openFieldId_ = 0;  // the field the text read last belongs to
};

// Returns the 1-based index of the fragment's field in result_.fields, or 0 for text outside any
// field. For example, fragments with ids 7, 7, 0, 7 give 1, 1, 0, 2. openFieldId_ is not reset
// between paragraphs, so a field whose fragments run on across a paragraph break stays one field.
int Extractor::ModelField(const QTextCharFormat& format) {
    const int id = format.intProperty(kFieldId);
    if (id <= 0) {
        openFieldId_ = 0;
        return 0;
    }
    // A field is one stretch: the same id after other text is another field.
    if (id != openFieldId_) {
        // The field's data and editable flag come from its first fragment; editable defaults to
        // true when the property is absent.
        result_.fields.push_back(
            rtf::Field{format.stringProperty(kFieldData).toStdString(),
                       !format.hasProperty(kFieldEditable) || format.boolProperty(kFieldEditable)});
        openFieldId_ = id;
    }
    // The field just pushed, or the open one, is the last in the list, so the size is its 1-based
    // index.
    return static_cast<int>(result_.fields.size());
}

// Font name, size, bold and italic fall back to the document's default font when the format does
// not set them. The size is in half-points: 10.5 pt gives 21. Bold means a weight of at least
// DemiBold, so DemiBold counts and Medium does not.
rtf::CharFormat Extractor::ExtractCharFormat(const QTextCharFormat& format) const {
    rtf::CharFormat out;
    const QStringList families = format.fontFamilies().toStringList();
    out.fontName = (families.isEmpty() ? defaultFont_.family() : families.first()).toStdString();
    const double points =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : defaultFont_.pointSizeF();
    out.fontSize = static_cast<int>(std::lround(points * 2));
    out.bold =
        format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold : defaultFont_.bold();
    out.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont_.italic();
    out.underline = format.fontUnderline();
    out.strikeOut = format.fontStrikeOut();
    out.color = BrushColor(format.foreground());
    out.background = BrushColor(format.background());
    // Superscript and subscript exclude each other; any other alignment leaves vertical at its
    // default.
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out.vertical = rtf::VerticalPosition::Superscript;
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) out.vertical = rtf::VerticalPosition::Subscript;
    return out;
}

rtf::ParagraphFormat Extractor::ExtractParagraphFormat(const QTextBlockFormat& format) const {
    rtf::ParagraphFormat out;
    out.alignment = FromQt(format.alignment());
    out.leftIndent = UnitsToTwips(format.leftMargin());
    out.rightIndent = UnitsToTwips(format.rightMargin());
    out.firstLineIndent = UnitsToTwips(format.textIndent());
    out.spaceBefore = UnitsToTwips(format.topMargin());
    out.spaceAfter = UnitsToTwips(format.bottomMargin());
    // A proportional height is a percentage and is kept as it is (150 stays 150). Fixed and
    // minimum heights are lengths and are converted to twips. Any other type leaves lineSpacing at
    // its default.
    switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            out.lineSpacing = {rtf::LineSpacingRule::Proportional, static_cast<int>(std::lround(format.lineHeight()))};
            break;
        case QTextBlockFormat::FixedHeight:
            out.lineSpacing = {rtf::LineSpacingRule::Exactly, UnitsToTwips(format.lineHeight())};
            break;
        case QTextBlockFormat::MinimumHeight:
            out.lineSpacing = {rtf::LineSpacingRule::AtLeast, UnitsToTwips(format.lineHeight())};
            break;
        default:
            break;
    }
    // leftIndent and firstLineIndent must already be set here, because each tab is shifted by
    // both. For example, a Qt tab at 720 twips with a left indent of 360 and a first-line indent
    // of -180 becomes 900.
    for (const QTextOption::Tab& tab : TabStopsOf(format)) {
        rtf::TabKind kind = rtf::TabKind::Left;
        if (tab.type == QTextOption::RightTab) kind = rtf::TabKind::Right;
        if (tab.type == QTextOption::CenterTab) kind = rtf::TabKind::Center;
        if (tab.type == QTextOption::DelimiterTab) kind = rtf::TabKind::Decimal;
        // From where the first line starts (see ToQt) to from the margin.
        out.tabs.push_back(rtf::TabStop{kind, UnitsToTwips(tab.position) + out.leftIndent + out.firstLineIndent});
    }
    // These are the app's own properties; when a format lacks them, intProperty gives 0, which
    // means no frame.
    out.frame.sides = static_cast<unsigned>(format.intProperty(kFrameSides));
    out.frame.width = format.intProperty(kFrameWidth);
    out.pageBreakBefore = (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
    return out;
}

// The bytes are looked up first under the name PictureBytesName gives, then under the format's own
// name. A DrawnPicture found there is encoded to PNG now, and a failed encoding throws. A resource
// that is neither yields no picture, and ExtractParagraph then drops it. Sizes missing from the
// format read as 0, while scales default to 100.
std::optional<rtf::Picture> Extractor::ExtractPicture(const QTextImageFormat& format) const {
    QVariant resource = document_.resource(QTextDocument::ImageResource, QUrl(PictureBytesName(format.name())));
    QByteArray bytes;
    if (resource.metaType() == QMetaType::fromType<DrawnPicture>()) {
        // A picture drawn in memory has its PNG written now.
        bytes = resource.value<DrawnPicture>().Png();
        if (bytes.isEmpty()) throw Error("A picture of the document could not be written.");
    } else {
        if (resource.typeId() != QMetaType::QByteArray)
            resource = document_.resource(QTextDocument::ImageResource, QUrl(format.name()));
        if (resource.typeId() != QMetaType::QByteArray) return std::nullopt;
        bytes = resource.toByteArray();
    }
    rtf::Picture picture;
    picture.type = format.boolProperty(kPictureJpeg) ? rtf::PictureType::Jpeg : rtf::PictureType::Png;
    picture.data.assign(bytes.begin(), bytes.end());
    picture.pixelWidth = format.intProperty(kPicturePixelWidth);
    picture.pixelHeight = format.intProperty(kPicturePixelHeight);
    picture.goalWidth = format.intProperty(kPictureGoalWidth);
    picture.goalHeight = format.intProperty(kPictureGoalHeight);
    picture.scaleX = format.hasProperty(kPictureScaleX) ? format.intProperty(kPictureScaleX) : 100;
    picture.scaleY = format.hasProperty(kPictureScaleY) ? format.intProperty(kPictureScaleY) : 100;
    return picture;
}

// Each fragment becomes model content. Unreadable pictures and fragments left empty after cleaning
// add nothing, yet still go through ModelField, so the open field is tracked in text order.
rtf::Paragraph Extractor::ExtractParagraph(const QTextBlock& block) {
    rtf::Paragraph paragraph;
    paragraph.format = ExtractParagraphFormat(block.blockFormat());
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const int field = ModelField(format);
        const QString text = fragment.text();
        if (format.isImageFormat()) {
            if (const std::optional<rtf::Picture> picture = ExtractPicture(format.toImageFormat())) {
                // Neighbouring pictures with the same format can share one fragment, with one
                // character each, so one Inline is pushed per character.
                for (qsizetype i = 0; i < text.size(); ++i)
                    paragraph.content.push_back(rtf::Inline{*picture, {}, field});
            }
            continue;
        }
        QString clean;
        clean.reserve(text.size());
        // Wrap points that IsWrapPoint reports are dropped, and so are control characters and
        // object replacement characters; tabs and line separators are kept.
        for (const QChar c : text) {
            if (IsWrapPoint(c, format)) continue;
            if (c == QLatin1Char('\t') || c == QChar::LineSeparator ||
                (c >= QLatin1Char(' ') && c != QChar::ObjectReplacementCharacter)) {
                clean += c;
            }
        }
        if (!clean.isEmpty())
            paragraph.content.push_back(rtf::Inline{clean.toStdString(), ExtractCharFormat(format), field});
    }
    return paragraph;
}

// Only fixed column widths carry over; any other width constraint gives 0. cellAt returns the
// merged cell that covers a position, so a position whose anchor lies elsewhere is covered.
rtf::Table Extractor::ExtractTable(QTextTable* table) {
    const QTextTableFormat format = table->format();
    rtf::Table out;
    out.leftOffset = UnitsToTwips(format.leftMargin());
    out.cellGap = UnitsToTwips(format.cellPadding());
    out.alignment = FromQt(format.alignment());
    const QList<QTextLength> widths = format.columnWidthConstraints();
    auto columnWidth = [&widths](int column) {
        const bool fixed = column < widths.size() && widths[column].type() == QTextLength::FixedLength;
        return fixed ? UnitsToTwips(widths[column].rawValue()) : 0;
    };
    // A cell merged across columns is one cell as wide as they are, when each has a width.
    auto spanWidth = [&columnWidth](const QTextTableCell& cell) {
        int total = 0;
        for (int column = cell.column(); column < cell.column() + cell.columnSpan(); ++column) {
            const int width = columnWidth(column);
            if (width <= 0) return 0;
            total += width;
        }
        return total;
    };
    for (int r = 0; r < table->rows(); ++r) {
        rtf::Row row;
        for (int c = 0; c < table->columns(); ++c) {
            rtf::Cell cell;
            cell.width = columnWidth(c);
            const QTextTableCell tableCell = table->cellAt(r, c);
            // A covered position in the anchor's own row is skipped only when the anchor was
            // widened to take its place. In any other case (a row below a vertical merge, or a
            // span without widths) the position becomes an empty cell with one empty paragraph, so
            // the row keeps one cell per column.
            if (tableCell.row() != r || tableCell.column() != c) {
                if (tableCell.row() == r && spanWidth(tableCell) > 0) continue;  // within the wider cell
                cell.paragraphs.emplace_back();                                  // covered by a merged cell
                row.cells.push_back(std::move(cell));
                continue;
            }
            if (tableCell.columnSpan() > 1 && spanWidth(tableCell) > 0) cell.width = spanWidth(tableCell);
            const QTextTableCellFormat cellFormat = tableCell.format().toTableCellFormat();
            // The model has a single border width per cell: sides records every side thicker than
            // 0, and width is the thickest. For example, top 1 and left 2 give top|left at the
            // twips of 2.
            unsigned sides = 0;
            double width = 0;
            auto side = [&](double border, unsigned bit) {
                if (border <= 0) return;
                sides |= bit;
                width = std::max(width, border);
            };
            side(cellFormat.topBorder(), rtf::kBorderTop);
            side(cellFormat.bottomBorder(), rtf::kBorderBottom);
            side(cellFormat.leftBorder(), rtf::kBorderLeft);
            side(cellFormat.rightBorder(), rtf::kBorderRight);
            cell.borders = rtf::Borders{sides, sides != 0 ? UnitsToTwips(width) : 0};
            cell.background = BrushColor(cellFormat.background());
            ExtractCellContent(tableCell.begin(), cell.paragraphs);
            row.cells.push_back(std::move(cell));
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

// A frame inside a cell is read block by block up to its last position, so a nested table's cells
// come out as plain paragraphs in document order.
void Extractor::ExtractCellContent(QTextFrame::iterator it, std::vector<rtf::Paragraph>& paragraphs) {
    for (; !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            // Tables within a cell are kept as their paragraphs.
            for (QTextBlock block = frame->firstCursorPosition().block();
                 block.isValid() && block.position() < frame->lastPosition(); block = block.next()) {
                paragraphs.push_back(ExtractParagraph(block));
            }
        } else {
            paragraphs.push_back(ExtractParagraph(it.currentBlock()));
        }
    }
}

// Non-table frames are flattened into their parent's blocks; each table becomes one block.
void Extractor::ExtractFrame(QTextFrame* frame, std::vector<rtf::Block>& blocks) {
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child)) {
                blocks.emplace_back(ExtractTable(table));
            } else {
                ExtractFrame(child, blocks);
            }
        } else {
            blocks.emplace_back(ExtractParagraph(it.currentBlock()));
        }
    }
}

// Counts the blocks ExtractFrame makes of the frame's content before the one the position falls
// in; true once it is found.
bool CountBlocksBefore(QTextFrame* frame, int position, std::size_t& count) {
    // Must mirror ExtractFrame block for block, or the index it gives will not match the extracted
    // model.
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (qobject_cast<QTextTable*>(child) == nullptr) {
                if (CountBlocksBefore(child, position, count)) return true;
                continue;
            }
            // Any position up to the table's last position falls in the table's single block.
            if (position <= child->lastPosition()) return true;
            ++count;
        } else {
            const QTextBlock block = it.currentBlock();
            // A block's length includes its separator, so a position at the end of a paragraph
            // still falls in that paragraph.
            if (position < block.position() + block.length()) return true;
            ++count;
        }
    }
    return false;
}

}  // namespace

// When the position is past every block, count is the total, and one less gives the last block.
// For example, with 3 blocks the result is 2. An empty document gives 0.
std::size_t ExtractedBlockAt(const QTextDocument& document, int position) {
    std::size_t count = 0;
    if (!CountBlocksBefore(document.rootFrame(), position, count) && count > 0) --count;
    return count;
}

rtf::Document ExtractDocument(const QTextDocument& document, const std::optional<PageLayout>& page) {
    Extractor extractor(document);
    rtf::Document out = extractor.Extract();
    // Without a page layout, out.page stays as Extract left it.
    if (page) {
        out.page = rtf::PageSetup{page->width,       page->height,    page->marginLeft,
                                  page->marginRight, page->marginTop, page->marginBottom};
    }
    return out;
}

}  // namespace cindral::richtext
