#include "platform/richtext/rtf/RtfWriter.h"

#include "model/Codepage.h"
#include "platform/richtext/rtf/RtfFieldCode.h"
#include "platform/richtext/rtf/RtfTableLayout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace cindral::rtf {

namespace {

constexpr int kDefaultFontSize = 24;
constexpr std::size_t kHexBytesPerLine = 64;
constexpr int kMaxBorderWidth = 300;

enum class TextMode { Document, Instruction };

// A font name as the font table can hold it: no ";" and no control characters.
std::string FontTableName(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (c == ';' || static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out;
}

// Whether two paragraph formats differ at most in the indents and space, the properties a
// paragraph writes without \pard where they change. Every other property, those added later
// too, takes a \pard.
bool SameApartFromIndentsAndSpace(const ParagraphFormat& inForce, ParagraphFormat wanted) {
    wanted.leftIndent = inForce.leftIndent;
    wanted.rightIndent = inForce.rightIndent;
    wanted.firstLineIndent = inForce.firstLineIndent;
    wanted.spaceBefore = inForce.spaceBefore;
    wanted.spaceAfter = inForce.spaceAfter;
    return wanted == inForce;
}

class Writer {
public:
    explicit Writer(const Document& document) : document_(document) {}
    std::string Write();

private:
    void Word(std::string_view word) {
        out_ += '\\';
        out_ += word;
        needDelimiter_ = true;
    }
    void Word(std::string_view word, int value) {
        Word(word);
        out_ += std::to_string(value);
    }
    void Raw(std::string_view text) {
        out_ += text;
        needDelimiter_ = false;
    }
    void LineEnd() { Raw("\r\n"); }
    // The paper and its margins: the document's words ("paperw" ...), or a section's with
    // suffix "sxn" ("pgwsxn" ...).
    void PageWords(const PageSetup& page, bool section) {
        const auto twips = [](int value) { return std::clamp(value, 0, kMaxTwips); };
        Word(section ? "pgwsxn" : "paperw", twips(page.width));
        Word(section ? "pghsxn" : "paperh", twips(page.height));
        Word(section ? "marglsxn" : "margl", twips(page.marginLeft));
        Word(section ? "margrsxn" : "margr", twips(page.marginRight));
        Word(section ? "margtsxn" : "margt", twips(page.marginTop));
        Word(section ? "margbsxn" : "margb", twips(page.marginBottom));
    }
    void Literal(char c) {
        if (needDelimiter_) out_ += ' ';
        out_ += c;
        needDelimiter_ = false;
    }
    void Text(std::string_view utf8, TextMode mode);
    void CodePoint(char32_t codePoint, TextMode mode);

    void CollectFontsAndColors();
    int FontIndex(const std::string& name) const;
    int ColorIndex(const Color& color) const;
    void AddColor(const std::optional<Color>& color);

    void WriteHeader();
    void WriteSectionStart(const Section& section);
    bool EndsWithSectionBreak(std::size_t block) const;
    bool StartsSection(std::size_t block) const;
    void WriteParagraphFormat(const ParagraphFormat& format, bool inTable, bool startsPage = false);
    void WriteIndentsAndSpace(const ParagraphFormat& format, const ParagraphFormat* inForce);
    void WriteBorders(const Borders& borders, std::string_view prefix);
    void WriteInlines(const std::vector<Inline>& content, bool inTable);
    void CharacterWords(const CharFormat& format, bool nameFont = false);
    void WriteRun(const std::string& text, const CharFormat& format, bool startsCellText = false);
    void Plain() {
        Word("plain");
        charsInForce_ = PlainFormat();
    }
    CharFormat PlainFormat() const {
        CharFormat plain;
        plain.fontName = fonts_.front();
        return plain;
    }
    void WritePicture(const Picture& picture);
    void OpenField(const std::string& instruction);
    void CloseField() { Raw("}}"); }
    void WriteParagraphs(const std::vector<Paragraph>& paragraphs, bool inTable);
    void WriteTable(const Table& table);

    const Document& document_;
    std::string out_;
    bool needDelimiter_ = false;
    std::vector<std::string> fonts_;
    std::vector<Color> colors_;
    int lastFieldClosed_ = 0;
    bool contentSinceFieldClose_ = true;
    // The paragraph properties in force where the next paragraph begins: those the last \pard
    // and the words after it set. None where the next paragraph has to begin with \pard.
    struct FormatInForce {
        ParagraphFormat format;
        bool inTable = false;
    };
    std::optional<FormatInForce> inForce_;
    // The character format in force outside the runs' groups. A paragraph in a table sets it to
    // its first run's; elsewhere it stays plain, so that a paragraph mark keeps its plain size.
    CharFormat charsInForce_;
};

void Writer::CodePoint(char32_t cp, TextMode mode) {
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
    switch (cp) {
        case '\\':
            Raw("\\\\");
            return;
        case '{':
            Raw("\\{");
            return;
        case '}':
            Raw("\\}");
            return;
        case '\t':
            Word("tab");
            return;
        case 0x2028:
            Word("line");
            return;
        case 0xA0:
            Raw("\\~");  // the no-break space's own control symbol
            return;
        default:
            break;
    }
    if (cp < 0x20) {
        // Document text holds no other control characters; an instruction keeps them as \u.
        if (mode == TextMode::Document) return;
    } else if (cp < 0x7F) {
        Literal(static_cast<char>(cp));
        return;
    }
    // Every other character is written as \uN, its fallback for readers that do not know \u as
    // a hex byte: the character's own byte of the code page where it has one, else "?". A
    // reader that skips the fallback as one character then cannot take the digits that follow
    // for part of the control word, and no byte above 127 stands in the file.
    auto unicode = [&](char32_t unit, int fallback) {
        const int value = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
        Word("u", value);
        static constexpr std::string_view kHex = "0123456789abcdef";
        std::string escape = "\\'";
        escape += kHex[static_cast<std::size_t>(fallback) / 16];
        escape += kHex[static_cast<std::size_t>(fallback) % 16];
        Raw(escape);
    };
    const int byte = cp >= 0x7F ? CodePointToWindows1252(cp) : -1;
    if (byte >= 0) {
        unicode(cp, byte);
        return;
    }
    if (cp > 0xFFFF) {
        const char32_t offset = cp - 0x10000;
        unicode(0xD800 + (offset >> 10), '?');
        unicode(0xDC00 + (offset & 0x3FF), '?');
    } else {
        unicode(cp, '?');
    }
}

// Whether the text's first character is written as a control word or symbol, not as itself.
bool StartsWithControl(std::string_view utf8) {
    if (utf8.empty()) return false;
    const auto first = static_cast<unsigned char>(utf8.front());
    return first < 0x20 || first > 0x7E || first == '\\' || first == '{' || first == '}';
}

void Writer::Text(std::string_view utf8, TextMode mode) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!NextUtf8CodePoint(utf8, i, cp)) cp = 0xFFFD;
        CodePoint(cp, mode);
    }
}

void Writer::AddColor(const std::optional<Color>& color) {
    if (color && std::find(colors_.begin(), colors_.end(), *color) == colors_.end()) colors_.push_back(*color);
}

void Writer::CollectFontsAndColors() {
    const std::string defaultName = FontTableName(document_.defaultFontName);
    fonts_.push_back(defaultName.empty() ? std::string("Arial") : defaultName);
    auto addParagraphs = [&](const std::vector<Paragraph>& paragraphs) {
        for (const Paragraph& paragraph : paragraphs) {
            for (const Inline& piece : paragraph.content) {
                if (!std::holds_alternative<std::string>(piece.content)) continue;
                const std::string name = FontTableName(piece.format.fontName);
                if (!name.empty() && std::find(fonts_.begin(), fonts_.end(), name) == fonts_.end()) {
                    fonts_.push_back(name);
                }
                AddColor(piece.format.color);
                AddColor(piece.format.background);
            }
        }
    };
    for (const Block& block : document_.blocks) {
        if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            addParagraphs({*paragraph});
        } else {
            for (const Row& row : std::get<Table>(block).rows) {
                for (const Cell& cell : row.cells) {
                    AddColor(cell.background);
                    addParagraphs(cell.paragraphs);
                }
            }
        }
    }
}

int Writer::FontIndex(const std::string& fontName) const {
    const std::string name = FontTableName(fontName);
    if (name.empty()) return 0;
    const auto it = std::find(fonts_.begin(), fonts_.end(), name);
    return it == fonts_.end() ? 0 : static_cast<int>(it - fonts_.begin());
}

int Writer::ColorIndex(const Color& color) const {
    const auto it = std::find(colors_.begin(), colors_.end(), color);
    return static_cast<int>(it - colors_.begin()) + 1;
}

void Writer::WriteHeader() {
    Raw("{");
    Word("rtf", 1);
    Word("ansi");
    Word("ansicpg", 1252);
    Word("uc", 1);
    Word("deff", 0);
    Word("deftab", 720);
    LineEnd();
    Raw("{");
    Word("fonttbl");
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        Raw("{");
        Word("f", static_cast<int>(i));
        Word("fnil");
        Word("fcharset", 0);
        Text(fonts_[i], TextMode::Document);
        Raw(";}");
    }
    Raw("}");
    LineEnd();
    if (!colors_.empty()) {
        Raw("{");
        Word("colortbl");
        Raw(";");
        for (const Color& color : colors_) {
            Word("red", color.red);
            Word("green", color.green);
            Word("blue", color.blue);
            Raw(";");
        }
        Raw("}");
        LineEnd();
    }
    if (document_.page) {
        PageWords(*document_.page, false);
        LineEnd();
    }
}

void Writer::WriteSectionStart(const Section& section) {
    inForce_.reset();
    const PageSetup& page = section.page;
    Word("sectd");
    // Each section begins a page of its own: a word processor that runs sections of one paper
    // size on would otherwise start a section under the one before.
    Word("sbkpage");
    if (section.landscape) Word("lndscpsxn");
    PageWords(page, true);
    Word("headery", 720);
    if (section.restartPageNumbers) {
        Word("pgnrestart");
        Word("pgnstarts", 1);
    } else {
        Word("pgncont");
    }
    if (section.header) {
        const int textWidth = std::clamp(page.width - page.marginLeft - page.marginRight, 0, kMaxTwips);
        Raw("{");
        Word("header");
        Word("pard");
        Word("plain");
        Word("tqr");
        Word("tx", textWidth);
        Word("brdrb");
        Word("brdrs");
        Word("brdrw", 3);
        Word("brsp", 60);
        Word("fs", std::clamp(section.header->fontSize, 2, kMaxFontSize));
        Raw(" {");
        Word("i");
        Raw(" ");
        Text(section.header->text, TextMode::Document);
        Raw("}");
        Word("tab");
        Raw(" {");
        Word("field");
        Raw("{\\*");
        Word("fldinst");
        Raw(" PAGE }{");
        Word("fldrslt");
        Raw(" 1}}");
        Word("par");
        Raw("}");
    }
    LineEnd();
}

bool Writer::StartsSection(std::size_t block) const {
    if (block == 0) return false;
    return std::any_of(document_.sections.begin(), document_.sections.end(),
                       [block](const Section& section) { return section.firstBlock == block; });
}

// The paragraph at `block` ends its section with \sect in place of \par. The empty paragraph
// right after a table does not: a word processor drops a section break that stands there and
// runs the two sections on one page, so the break follows that paragraph.
bool Writer::EndsWithSectionBreak(std::size_t block) const {
    if (!StartsSection(block + 1) || !std::holds_alternative<Paragraph>(document_.blocks[block])) return false;
    const bool empty = std::get<Paragraph>(document_.blocks[block]).content.empty();
    return !(empty && block > 0 && std::holds_alternative<Table>(document_.blocks[block - 1]));
}

// A paragraph's properties are written where they change: the properties of a paragraph carry
// over into the next one (across \cell and \row too) until a \pard. A paragraph writes \pard
// and all of its properties where it begins a page, a row or a section, enters or leaves a
// table, or changes any property but its indents and space: what only \pard can take back
// (tabs, frame, line spacing), its alignment (which some readers take only after \pard) and
// whatever else a paragraph format holds. Otherwise it writes only the indents and space that
// change.
void Writer::WriteParagraphFormat(const ParagraphFormat& format, bool inTable, bool startsPage) {
    ParagraphFormat wanted = format;
    // A page break is the paragraph's own: word processors drop a \page that follows a table.
    // A paragraph that starts a section is on a new page already.
    wanted.pageBreakBefore = format.pageBreakBefore && !startsPage;
    const ParagraphFormat* inForce = inForce_ ? &inForce_->format : nullptr;
    if (inForce != nullptr && inForce_->inTable == inTable && !wanted.pageBreakBefore && !inForce->pageBreakBefore &&
        SameApartFromIndentsAndSpace(*inForce, wanted)) {
        WriteIndentsAndSpace(wanted, inForce);
        inForce_->format = std::move(wanted);
        return;
    }
    Word("pard");
    Plain();
    if (inTable) Word("intbl");
    if (wanted.pageBreakBefore) Word("pagebb");
    switch (format.alignment) {
        case Alignment::Left:
            break;
        case Alignment::Right:
            Word("qr");
            break;
        case Alignment::Center:
            Word("qc");
            break;
        case Alignment::Justify:
            Word("qj");
            break;
    }
    WriteIndentsAndSpace(wanted, nullptr);
    const LineSpacing& spacing = format.lineSpacing;
    if (spacing.value > 0) {
        switch (spacing.rule) {
            case LineSpacingRule::Proportional:
                if (spacing.value != 100) {
                    Word("sl", (std::min(spacing.value, kMaxScale) * 240 + 50) / 100);
                    Word("slmult", 1);
                }
                break;
            case LineSpacingRule::Exactly:
                Word("sl", -std::min(spacing.value, kMaxTwips));
                Word("slmult", 0);
                break;
            case LineSpacingRule::AtLeast:
                Word("sl", std::min(spacing.value, kMaxTwips));
                Word("slmult", 0);
                break;
        }
    }
    std::vector<TabStop> tabs = format.tabs;
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
    if (tabs.size() > static_cast<std::size_t>(kMaxTabStops)) tabs.resize(static_cast<std::size_t>(kMaxTabStops));
    for (const TabStop& tab : tabs) {
        if (tab.kind == TabKind::Right) Word("tqr");
        if (tab.kind == TabKind::Center) Word("tqc");
        if (tab.kind == TabKind::Decimal) Word("tqdec");
        Word("tx", std::clamp(tab.position, 0, kMaxTwips));
    }
    WriteBorders(format.frame, "brdr");
    inForce_ = FormatInForce{std::move(wanted), inTable};
}

// The indents and space of a paragraph: those that differ from the ones in force, or after a
// \pard (inForce null) those that are not 0.
void Writer::WriteIndentsAndSpace(const ParagraphFormat& format, const ParagraphFormat* inForce) {
    static const ParagraphFormat kAfterPard;
    const ParagraphFormat& before = inForce != nullptr ? *inForce : kAfterPard;
    auto twips = [](int value) { return std::clamp(value, -kMaxTwips, kMaxTwips); };
    auto space = [](int value) { return std::clamp(value, 0, kMaxTwips); };
    if (twips(format.leftIndent) != twips(before.leftIndent)) Word("li", twips(format.leftIndent));
    if (twips(format.rightIndent) != twips(before.rightIndent)) Word("ri", twips(format.rightIndent));
    if (twips(format.firstLineIndent) != twips(before.firstLineIndent)) Word("fi", twips(format.firstLineIndent));
    if (space(format.spaceBefore) != space(before.spaceBefore)) Word("sb", space(format.spaceBefore));
    if (space(format.spaceAfter) != space(before.spaceAfter)) Word("sa", space(format.spaceAfter));
}

void Writer::WriteBorders(const Borders& borders, std::string_view prefix) {
    static constexpr std::array<std::pair<unsigned, char>, 4> kSides = {
        {{kBorderTop, 't'}, {kBorderLeft, 'l'}, {kBorderBottom, 'b'}, {kBorderRight, 'r'}}};
    for (const auto& [side, letter] : kSides) {
        if ((borders.sides & side) == 0) continue;
        Word(std::string(prefix) + letter);
        Word("brdrs");
        if (borders.width > 0) Word("brdrw", std::min(borders.width, kMaxBorderWidth));
    }
}

// The words of a character format that differ from \plain's; nameFont: the font even where it
// is the default one.
void Writer::CharacterWords(const CharFormat& format, bool nameFont) {
    const int font = FontIndex(format.fontName);
    if (font != 0 || nameFont) Word("f", font);
    if (format.fontSize != kDefaultFontSize) Word("fs", format.fontSize);
    if (format.bold) Word("b");
    if (format.italic) Word("i");
    if (format.underline) Word("ul");
    if (format.strikeOut) Word("strike");
    if (format.color) Word("cf", ColorIndex(*format.color));
    if (format.background) Word("highlight", ColorIndex(*format.background));
    if (format.vertical == VerticalPosition::Superscript) Word("super");
    if (format.vertical == VerticalPosition::Subscript) Word("sub");
}

// A run in the format in force is written as it is, any other in a group of its own.
//
// startsCellText: the run begins a table paragraph with a character written as a control
// word or symbol (\uN, \~, \tab, \\). A reader that opens a cell only at plain text or at a
// character word (unrtf) puts such a character before the cell; in a group that names its
// font, the character word comes first and the cell reads whole.
void Writer::WriteRun(const std::string& text, const CharFormat& format, bool startsCellText) {
    const bool inForce = format == charsInForce_;
    if (!inForce) {
        Raw("{");
        if (charsInForce_ != PlainFormat()) Word("plain");
        CharacterWords(format, startsCellText);
    } else if (startsCellText) {
        Raw("{");
        Word("f", FontIndex(format.fontName));
    }
    Text(text, TextMode::Document);
    if (!inForce || startsCellText) Raw("}");
}

void Writer::OpenField(const std::string& instruction) {
    Raw("{");
    Word("field");
    Raw("{\\*");
    Word("fldinst");
    Text(instruction, TextMode::Instruction);
    Raw("}{");
    Word("fldrslt");
}

void Writer::WritePicture(const Picture& picture) {
    if (picture.type == PictureType::Linked) {
        if (picture.path.empty()) return;
        OpenField(IncludePictureInstruction(picture.path));
        CloseField();
        return;
    }
    if (picture.data.empty()) return;
    Raw("{");
    Word("pict");
    Word(picture.type == PictureType::Jpeg ? "jpegblip" : "pngblip");
    if (picture.pixelWidth > 0) Word("picw", std::min(picture.pixelWidth, 65535));
    if (picture.pixelHeight > 0) Word("pich", std::min(picture.pixelHeight, 65535));
    if (picture.goalWidth > 0) Word("picwgoal", std::min(picture.goalWidth, kMaxTwips));
    if (picture.goalHeight > 0) Word("pichgoal", std::min(picture.goalHeight, kMaxTwips));
    Word("picscalex", picture.scaleX > 0 ? std::min(picture.scaleX, kMaxScale) : 100);
    Word("picscaley", picture.scaleY > 0 ? std::min(picture.scaleY, kMaxScale) : 100);
    static constexpr std::string_view kHex = "0123456789abcdef";
    std::string line;
    for (std::size_t i = 0; i < picture.data.size(); ++i) {
        if (i % kHexBytesPerLine == 0) {
            Raw(line);
            line.clear();
            LineEnd();
        }
        line += kHex[picture.data[i] >> 4];
        line += kHex[picture.data[i] & 0x0F];
    }
    Raw(line);
    Raw("}");
}

void Writer::WriteInlines(const std::vector<Inline>& content, bool inTable) {
    // Neighbouring text that is written in one format and field is one run.
    std::vector<Inline> merged;
    for (Inline piece : content) {
        const auto* text = std::get_if<std::string>(&piece.content);
        if (text != nullptr && text->empty()) continue;
        piece.format.fontName = fonts_[static_cast<std::size_t>(FontIndex(piece.format.fontName))];
        piece.format.fontSize = std::clamp(piece.format.fontSize, 2, kMaxFontSize);
        if (text != nullptr && !merged.empty()) {
            Inline& last = merged.back();
            auto* lastText = std::get_if<std::string>(&last.content);
            if (lastText != nullptr && last.format == piece.format && last.field == piece.field) {
                *lastText += *text;
                continue;
            }
        }
        merged.push_back(std::move(piece));
    }
    // In a table the paragraph's first run sets the format in force: the cells after it in the
    // row that are written in the same format need no words of their own.
    if (inTable && !merged.empty() && merged.front().field == 0 &&
        std::holds_alternative<std::string>(merged.front().content) && merged.front().format != charsInForce_) {
        if (charsInForce_ != PlainFormat()) Word("plain");
        CharacterWords(merged.front().format);
        charsInForce_ = merged.front().format;
    }
    const int fieldCount = static_cast<int>(document_.fields.size());
    int open = 0;
    for (const Inline& piece : merged) {
        const int field = piece.field >= 1 && piece.field <= fieldCount ? piece.field : 0;
        if (field != open) {
            if (open != 0) {
                CloseField();
                lastFieldClosed_ = open;
                contentSinceFieldClose_ = false;
            }
            if (field != 0) {
                const Field& info = document_.fields[static_cast<std::size_t>(field - 1)];
                const bool continues = field == lastFieldClosed_ && !contentSinceFieldClose_;
                OpenField(OwnFieldInstruction(FieldCode{info.data, info.editable, continues}));
            }
            open = field;
        }
        if (field == 0) contentSinceFieldClose_ = true;
        if (const auto* text = std::get_if<std::string>(&piece.content)) {
            WriteRun(*text, piece.format, inTable && &piece == &merged.front() && StartsWithControl(*text));
        } else {
            WritePicture(std::get<Picture>(piece.content));
        }
    }
    if (open != 0) {
        CloseField();
        lastFieldClosed_ = open;
        contentSinceFieldClose_ = false;
    }
}

void Writer::WriteParagraphs(const std::vector<Paragraph>& paragraphs, bool inTable) {
    static const Paragraph kEmpty;
    const std::size_t count = std::max<std::size_t>(paragraphs.size(), 1);
    for (std::size_t i = 0; i < count; ++i) {
        const Paragraph& paragraph = paragraphs.empty() ? kEmpty : paragraphs[i];
        WriteParagraphFormat(paragraph.format, inTable);
        WriteInlines(paragraph.content, inTable);
        if (i + 1 < count) {
            Word("par");
            LineEnd();
        }
    }
}

void Writer::WriteTable(const Table& table) {
    const PageSetup page = document_.page.value_or(PageSetup{});
    const int usableWidth = page.width - page.marginLeft - page.marginRight;
    for (const Row& row : table.rows) {
        if (row.cells.empty()) continue;
        // Each row's first paragraph begins with \pard, so that a row reads the same on its own.
        inForce_.reset();
        Word("trowd");
        Word("trgaph", std::clamp(table.cellGap, 0, kMaxTwips));
        Word("trleft", std::clamp(table.leftOffset, -kMaxTwips, kMaxTwips));
        if (table.alignment == Alignment::Center) Word("trqc");
        if (table.alignment == Alignment::Right) Word("trqr");
        const std::vector<int> edges = CellRightEdges(row, table.leftOffset, usableWidth);
        const std::size_t columns = edges.size();
        for (std::size_t c = 0; c < columns; ++c) {
            const Cell& cell = row.cells[c];
            WriteBorders(cell.borders, "clbrdr");
            if (cell.background) Word("clcbpat", ColorIndex(*cell.background));
            Word("cellx", edges[c]);
        }
        LineEnd();
        for (std::size_t c = 0; c < columns; ++c) {
            WriteParagraphs(row.cells[c].paragraphs, true);
            Word("cell");
            LineEnd();
        }
        Word("row");
        LineEnd();
    }
}

std::string Writer::Write() {
    CollectFontsAndColors();
    charsInForce_ = PlainFormat();
    WriteHeader();
    const std::vector<Block>& blocks = document_.blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The section that begins here: the last of those that name this block.
        const Section* section = nullptr;
        for (const Section& each : document_.sections) {
            if (each.firstBlock == i) section = &each;
        }
        if (section != nullptr) {
            if (i > 0 && !EndsWithSectionBreak(i - 1)) {
                // After a table, or after the empty paragraph that follows one.
                if (std::holds_alternative<Table>(blocks[i - 1])) {
                    Word("pard");
                    Plain();
                    Word("par");
                    LineEnd();
                }
                Word("sect");
            }
            WriteSectionStart(*section);
        }
        if (const auto* paragraph = std::get_if<Paragraph>(&blocks[i])) {
            WriteParagraphFormat(paragraph->format, false, section != nullptr && i > 0);
            WriteInlines(paragraph->content, false);
            if (EndsWithSectionBreak(i)) {
                Word("sect");  // the next section's properties follow at once
            } else {
                Word("par");
                LineEnd();
            }
        } else {
            WriteTable(std::get<Table>(blocks[i]));
        }
    }
    Raw("}");
    LineEnd();
    return std::move(out_);
}

}  // namespace

std::string WriteRtf(const Document& document) {
    Writer writer(document);
    return writer.Write();
}

}  // namespace cindral::rtf
