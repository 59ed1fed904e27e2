#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The rich-text document as our RTF reader produces it and our RTF writer consumes it: plain
// C++, no Qt. The rich-text component turns it into an editable text document and back.
// Lengths and positions on the page are twips (1/1440 inch); texts are UTF-8.
namespace cindral::rtf {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Color&) const = default;
};

enum class VerticalPosition : std::uint8_t { Normal, Superscript, Subscript };

struct CharFormat {
    std::string fontName;  // empty: the document's default font
    int fontSize = 24;     // half points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<Color> color;       // none: automatic (the text colour of the display)
    std::optional<Color> background;  // none: no highlight
    VerticalPosition vertical = VerticalPosition::Normal;
    bool operator==(const CharFormat&) const = default;
};

enum class Alignment : std::uint8_t { Left, Right, Center, Justify };
enum class TabKind : std::uint8_t { Left, Center, Right, Decimal };

struct TabStop {
    TabKind kind = TabKind::Left;
    int position = 0;
    bool operator==(const TabStop&) const = default;
};

enum class LineSpacingRule : std::uint8_t { Proportional, AtLeast, Exactly };

struct LineSpacing {
    LineSpacingRule rule = LineSpacingRule::Proportional;
    int value = 100;  // percent for Proportional, twips otherwise
    bool operator==(const LineSpacing&) const = default;
};

// The sides of a paragraph frame or of a table cell's border.
enum BorderSide : unsigned { kBorderLeft = 1, kBorderRight = 2, kBorderTop = 4, kBorderBottom = 8 };

struct Borders {
    unsigned sides = 0;  // BorderSide bits
    int width = 0;       // twips; 0 is the thinnest line the device draws
    bool operator==(const Borders&) const = default;
};

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    LineSpacing lineSpacing;
    std::vector<TabStop> tabs;  // in ascending position
    Borders frame;
    bool pageBreakBefore = false;  // the paragraph starts a new page
    bool operator==(const ParagraphFormat&) const = default;
};

enum class PictureType : std::uint8_t {
    Png,
    Jpeg,
    Linked,  // a picture file the document names (an INCLUDEPICTURE field); no data of its own
};

struct Picture {
    PictureType type = PictureType::Png;
    std::vector<std::uint8_t> data;  // the PNG or JPEG file's bytes
    std::string path;                // Linked only
    int pixelWidth = 0;              // as the file states them; 0 when not stated
    int pixelHeight = 0;
    int goalWidth = 0;  // natural size in twips; 0 when not stated
    int goalHeight = 0;
    int scaleX = 100;  // percent
    int scaleY = 100;
    bool operator==(const Picture&) const = default;
};

// A piece of a paragraph: text in one format, or one picture. Text may hold tabs and the line
// separator U+2028 (a line break within the paragraph); never a paragraph break.
struct Inline {
    std::variant<std::string, Picture> content;
    CharFormat format;  // pictures keep the default format
    int field = 0;      // 1-based index into Document::fields; 0: not part of a field
    bool operator==(const Inline&) const = default;
};

struct Paragraph {
    ParagraphFormat format;
    std::vector<Inline> content;
    bool operator==(const Paragraph&) const = default;
};

struct Cell {
    int width = 0;  // twips; 0 when not stated
    Borders borders;
    std::optional<Color> background;
    std::vector<Paragraph> paragraphs;
    bool operator==(const Cell&) const = default;
};

struct Row {
    std::vector<Cell> cells;
    bool operator==(const Row&) const = default;
};

struct Table {
    int leftOffset = 0;  // twips from the left margin
    int cellGap = 0;     // half the space between the texts of two cells, twips
    Alignment alignment = Alignment::Left;
    std::vector<Row> rows;
    bool operator==(const Table&) const = default;
};

using Block = std::variant<Paragraph, Table>;

// A field: one stretch of the text, clickable in the program, carrying a data string. The
// stretch is every inline that names the field; consecutive ones may cross paragraphs.
struct Field {
    std::string data;
    bool editable = true;
    bool operator==(const Field&) const = default;
};

struct PageSetup {
    int width = 12240;
    int height = 15840;
    int marginLeft = 1440;
    int marginRight = 1440;
    int marginTop = 1440;
    int marginBottom = 1440;
    bool operator==(const PageSetup&) const = default;
};

// The running header of a section's pages: its text in italics at the left margin, the page
// number at the right margin, a rule below, in the document's default font.
struct PageHeader {
    std::string text;
    int fontSize = 24;  // half points
    bool operator==(const PageHeader&) const = default;
};

// A section of a written document: the blocks from firstBlock to the next section's first
// block, on pages of its own. A section after the first begins a new page. Sections are
// written only: the reader makes none.
struct Section {
    std::size_t firstBlock = 0;
    PageSetup page;                   // its paper (width and height as they stand) and margins
    bool landscape = false;           // the paper turned: page.width is the longer side
    bool restartPageNumbers = false;  // its pages are numbered from 1; else on from the section before
    std::optional<PageHeader> header;
    bool operator==(const Section&) const = default;
};

struct Document {
    std::vector<Block> blocks;
    std::vector<Field> fields;
    std::optional<PageSetup> page;
    std::string defaultFontName;  // the font a run without a font name uses
    // In ascending firstBlock; none: one section on the document's page.
    std::vector<Section> sections;
    bool operator==(const Document&) const = default;
};

// Upper limits the reader keeps every value within, so that hostile files cannot ask for
// absurd sizes.
inline constexpr int kMaxTwips = 31680;    // 22 inches
inline constexpr int kMaxFontSize = 3276;  // half points
inline constexpr int kMaxScale = 1000;     // percent
inline constexpr int kMaxTableColumns = 63;
inline constexpr int kMaxTabStops = 64;

}  // namespace cindral::rtf
