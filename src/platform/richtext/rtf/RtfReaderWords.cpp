// The control words the reader knows, by what they change.
#include "platform/richtext/rtf/RtfReaderImpl.h"

#include <algorithm>
#include <array>

namespace cindral::rtf::detail {

namespace {

// Groups whose text is no part of the document's text.
constexpr auto kSkippedDestinations = std::to_array<std::string_view>({"info",
                                                                       "stylesheet",
                                                                       "header",
                                                                       "headerl",
                                                                       "headerr",
                                                                       "headerf",
                                                                       "footer",
                                                                       "footerl",
                                                                       "footerr",
                                                                       "footerf",
                                                                       "footnote",
                                                                       "annotation",
                                                                       "atnid",
                                                                       "atnauthor",
                                                                       "atntime",
                                                                       "atnref",
                                                                       "xe",
                                                                       "tc",
                                                                       "txe",
                                                                       "rxe",
                                                                       "revtbl",
                                                                       "listtable",
                                                                       "listoverridetable",
                                                                       "pnseclvl",
                                                                       "pntxta",
                                                                       "pntxtb",
                                                                       "pn",
                                                                       "nonshppict",
                                                                       "template",
                                                                       "filetbl",
                                                                       "rsidtbl",
                                                                       "generator",
                                                                       "themedata",
                                                                       "colorschememapping",
                                                                       "latentstyles",
                                                                       "datastore",
                                                                       "xmlnstbl",
                                                                       "mmathPr",
                                                                       "pgdsctbl",
                                                                       "userprops",
                                                                       "docvar",
                                                                       "bkmkstart",
                                                                       "bkmkend",
                                                                       "comment",
                                                                       "title",
                                                                       "subject",
                                                                       "author",
                                                                       "operator",
                                                                       "keywords",
                                                                       "doccomm",
                                                                       "company",
                                                                       "manager",
                                                                       "category",
                                                                       "hlinkbase",
                                                                       "creatim",
                                                                       "revtim",
                                                                       "printim",
                                                                       "buptim",
                                                                       "ftnsep",
                                                                       "ftnsepc",
                                                                       "aftnsep",
                                                                       "objdata"});

// Underline kinds; all of them read as underlined.
constexpr auto kUnderlineWords = std::to_array<std::string_view>(
    {"uld", "uldb", "ulw", "ulth", "uldash", "uldashd", "uldashdd", "ulwave", "ulhwave", "ululdbwave", "ulldash",
     "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ulhair"});

// Border line styles: a border with any of them is drawn.
constexpr auto kBorderStyles = std::to_array<std::string_view>(
    {"brdrs", "brdrth", "brdrsh", "brdrdb", "brdrdot", "brdrdash", "brdrhair", "brdrinset", "brdroutset", "brdrtriple",
     "brdrdashsm", "brdrdashd", "brdrdashdd", "brdrwavy"});

// An exact, case-sensitive search through a short constant table.
template <typename Words>
bool Contains(const Words& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Parameters are clamped to plus or minus kMaxTwips, so even a huge value lands in range.
int Twips(int value) {
    return std::clamp(value, -kMaxTwips, kMaxTwips);
}
// Negative distances become 0.
int PositiveTwips(int value) {
    return std::clamp(value, 0, kMaxTwips);
}
// A toggle with no parameter or a nonzero one turns on, and \b0 turns it off.
bool On(bool hasParameter, int parameter) {
    return !hasParameter || parameter != 0;
}

}  // namespace

void Reader::OnWord(const Token& token) {
    const std::string_view word = token.word;
    // The \* mark is taken and cleared first, so it applies to this word only, even when the word
    // is consumed as fallback.
    const bool starred = starPending_;
    starPending_ = false;
    if (fallbackToSkip_ > 0) {
        --fallbackToSkip_;
        return;
    }
    // Unicode characters count in every destination that holds text.
    if (word == "u" && token.hasParameter) {
        int value = token.parameter;
        // The parameter is a signed 16-bit value, so -10 reads as 65526. Values still negative
        // after adding 65536 become the replacement character.
        if (value < 0) value += 65536;
        AppendCodePoint(value < 0 ? 0xFFFD : static_cast<char32_t>(value));
        // The next unicodeSkip characters are the fallback for readers without Unicode, and they
        // are dropped.
        fallbackToSkip_ = state_.unicodeSkip;
        return;
    }
    if (word == "uc") {
        // Clamped to 0..16. It lives in the group state, so it ends with the group.
        state_.unicodeSkip = std::clamp(token.parameter, 0, 16);
        return;
    }
    // Each special destination takes only the words it needs. Body text and field instructions go
    // on to the full handlers.
    switch (state_.destination) {
        case Destination::Skip:
            return;
        case Destination::Object:
            // An object's content is skipped until its \result group, which is read as body text.
            if (word == "result") state_.destination = Destination::Normal;
            return;
        case Destination::FontTable:
            // \fN starts a new entry and drops any unfinished name. Other words are ignored, and a
            // starred one makes its group skipped, so its text stays out of the name.
            if (word == "f" && token.hasParameter) {
                fontEntry_ = token.parameter;
                fontName_.clear();
            } else if (starred) {
                state_.destination = Destination::Skip;
            }
            return;
        case Destination::ColorTable:
            if (word == "red" || word == "green" || word == "blue") {
                // Components are clamped to 0..255. Any of them marks the slot as set, even at 0,
                // so \red0\green0\blue0; is black rather than no color.
                const auto value = static_cast<std::uint8_t>(std::clamp(token.parameter, 0, 255));
                if (word == "red") colorEntry_.red = value;
                if (word == "green") colorEntry_.green = value;
                if (word == "blue") colorEntry_.blue = value;
                colorEntrySet_ = true;
            }
            return;
        case Destination::Picture:
            // Starred groups inside a picture are skipped, so their text is not read as hex.
            if (starred) {
                state_.destination = Destination::Skip;
                return;
            }
            PictureWord(word, token.hasParameter, token.parameter);
            return;
        case Destination::Normal:
        case Destination::FieldInstruction:
            break;
    }
    // Destination words come first, so a starred word known here, such as \*\fldinst, is read
    // rather than skipped.
    if (DestinationWord(word, starred)) return;
    // An unknown starred word marks its whole group as skipped.
    if (starred) {
        state_.destination = Destination::Skip;
        return;
    }
    // In a field instruction, character words still change the format and break characters go into
    // the instruction text.
    if (CharacterWord(word, token.hasParameter, token.parameter)) return;
    if (BreakWord(word, token.parameter, token.hasParameter)) return;
    // Paragraph, table and document words act only in body text.
    if (state_.destination != Destination::Normal) return;
    if (ParagraphWord(word, token.hasParameter, token.parameter)) return;
    if (TableWord(word, token.hasParameter, token.parameter)) return;
    DocumentWord(word, token.parameter);
}

bool Reader::DestinationWord(std::string_view word, bool starred) {
    if (word == "fonttbl") {
        state_.destination = Destination::FontTable;
        // Clearing the entry keeps names read before the first \f from being stored.
        fontEntry_ = -1;
        fontName_.clear();
    } else if (word == "colortbl") {
        state_.destination = Destination::ColorTable;
        // A new color table replaces the old one, so indices refer to the latest table.
        colors_.clear();
    } else if (word == "pict") {
        state_.destination = Destination::Picture;
        // Clears any data left from an earlier picture.
        picture_ = Picture{};
        pictureType_.reset();
        pictureNibble_ = -1;
    } else if (word == "field") {
        // Records the stack size after the field's group was pushed; OnGroupEnd ends the field
        // when the stack drops below it.
        fields_.push_back(FieldContext{stack_.size(), {}, false, 0});
    } else if (word == "fldinst") {
        // An instruction outside any field is skipped.
        state_.destination = fields_.empty() ? Destination::Skip : Destination::FieldInstruction;
    } else if (word == "fldrslt") {
        StartFieldResult();
    } else if (word == "object") {
        state_.destination = Destination::Object;
    } else if (word == "shppict" || word == "shprslt" || word == "listtext" || word == "pntext") {
        // Their content is the document's: a picture, or the text of a list item's number.
    } else if (!starred && Contains(kSkippedDestinations, word)) {
        state_.destination = Destination::Skip;
    } else {
        return false;
    }
    return true;
}

bool Reader::CharacterWord(std::string_view word, bool hasParameter, int parameter) {
    CharFormat& chars = state_.chars;
    if (word == "plain") {
        // \plain resets the character format to its defaults with the default font and shows
        // hidden text again. It sets the font index too, so closing a font table later leaves the
        // name alone.
        chars = CharFormat{};
        chars.fontName = DefaultFontName();
        state_.fontIndex = defaultFont_;
        state_.hidden = false;
    } else if (word == "f") {
        state_.fontIndex = parameter;
        const auto it = fonts_.find(parameter);
        // An unknown font number falls back to the default font name.
        chars.fontName = it == fonts_.end() ? DefaultFontName() : it->second;
    } else if (word == "fs") {
        // Size is in half-points: no parameter gives 24, which is 12 pt. Other values are held to
        // 2..kMaxFontSize.
        chars.fontSize = hasParameter ? std::clamp(parameter, 2, kMaxFontSize) : 24;
    } else if (word == "b") {
        chars.bold = On(hasParameter, parameter);
    } else if (word == "i") {
        chars.italic = On(hasParameter, parameter);
    } else if (word == "ul") {
        chars.underline = On(hasParameter, parameter);
    } else if (word == "ulnone") {
        chars.underline = false;
    } else if (Contains(kUnderlineWords, word)) {
        // Every underline style reads as plain underline.
        chars.underline = On(hasParameter, parameter);
    } else if (word == "strike" || word == "striked") {
        chars.strikeOut = On(hasParameter, parameter);
    } else if (word == "cf" || word == "cb" || word == "highlight" || word == "chcbpat") {
        std::optional<Color> color;
        // Index 0 and indices outside the table give no color, which keeps the default.
        if (parameter > 0 && static_cast<std::size_t>(parameter) < colors_.size()) {
            color = colors_[static_cast<std::size_t>(parameter)];
        }
        (word == "cf" ? chars.color : chars.background) = color;
    } else if (word == "super") {
        chars.vertical = VerticalPosition::Superscript;
    } else if (word == "sub") {
        chars.vertical = VerticalPosition::Subscript;
    } else if (word == "nosupersub") {
        chars.vertical = VerticalPosition::Normal;
    } else if (word == "v") {
        // \v hides the text that follows until it is turned off or the group ends.
        state_.hidden = On(hasParameter, parameter);
    } else {
        return false;
    }
    return true;
}

bool Reader::BreakWord(std::string_view word, int parameter, bool hasParameter) {
    // These characters are written in any destination that holds text, including font names and
    // field instructions.
    static constexpr std::array<std::pair<std::string_view, char32_t>, 11> kCharacters = {{
        {"tab", U'\t'},
        {"line", 0x2028},
        {"emdash", 0x2014},
        {"endash", 0x2013},
        {"emspace", 0x2003},
        {"enspace", 0x2002},
        {"qmspace", 0x2005},
        {"bullet", 0x2022},
        {"lquote", 0x2018},
        {"rquote", 0x2019},
        {"ldblquote", 0x201C},
    }};
    for (const auto& [name, codePoint] : kCharacters) {
        if (word == name) {
            AppendCodePoint(codePoint);
            return true;
        }
    }
    if (word == "rdblquote") {
        AppendCodePoint(0x201D);
        return true;
    }
    // Words that end paragraphs, cells or rows act only in body text.
    if (state_.destination != Destination::Normal) return false;
    if (word == "par" || word == "sect" || word == "nestcell" || word == "nestrow") {
        // \sect ends a paragraph like \par does. The nested-table words end a paragraph marked as
        // in a table, so nested cells become paragraphs of the outer cell.
        content_.EndParagraph(CurrentParagraphFormat(), InTable() || word.starts_with("nest"));
    } else if (word == "page") {
        // A page break is handed to the assembler with the paragraph's format and table flag.
        content_.PageBreak(CurrentParagraphFormat(), InTable());
    } else if (word == "cell") {
        // \cell and \row take only the format; the table position is the assembler's.
        content_.EndCell(CurrentParagraphFormat());
    } else if (word == "row") {
        content_.EndRow(CurrentParagraphFormat());
    } else {
        (void)parameter;
        (void)hasParameter;
        return false;
    }
    return true;
}

bool Reader::ParagraphWord(std::string_view word, bool hasParameter, int parameter) {
    ParagraphFormat& paragraph = state_.paragraph;
    if (word == "pard") {
        // \pard resets the paragraph both in the group and in the assembler, including the table
        // flag. A paragraph after a table must repeat \intbl to stay in it.
        content_.ResetParagraph();
        paragraph = ParagraphFormat{};
        state_.lineSpacing = 0;
        state_.lineMultiple = false;
        state_.inTable = false;
        state_.tabKind = TabKind::Left;
        state_.borderTarget = BorderTarget::None;
    } else if (word == "ql") {
        paragraph.alignment = Alignment::Left;
    } else if (word == "qr") {
        paragraph.alignment = Alignment::Right;
    } else if (word == "qc") {
        paragraph.alignment = Alignment::Center;
    } else if (word == "qj" || word == "qd") {
        paragraph.alignment = Alignment::Justify;
    } else if (word == "li" || word == "lin") {
        // Indents may be negative, but space before and after may not.
        paragraph.leftIndent = Twips(parameter);
    } else if (word == "ri" || word == "rin") {
        paragraph.rightIndent = Twips(parameter);
    } else if (word == "fi") {
        paragraph.firstLineIndent = Twips(parameter);
    } else if (word == "sb") {
        paragraph.spaceBefore = PositiveTwips(parameter);
    } else if (word == "sa") {
        paragraph.spaceAfter = PositiveTwips(parameter);
    } else if (word == "sl") {
        // The raw \sl is kept, and CurrentParagraphFormat reads it together with \slmult when the
        // paragraph ends.
        state_.lineSpacing = Twips(parameter);
    } else if (word == "slmult") {
        state_.lineMultiple = On(hasParameter, parameter);
    } else if (word == "tqr" || word == "tqc" || word == "tqdec") {
        // A tab kind applies to the next \tx only: \tqr\tx5000\tx6000 gives a right tab at 5000
        // and a left tab at 6000.
        state_.tabKind = word == "tqr" ? TabKind::Right : word == "tqc" ? TabKind::Center : TabKind::Decimal;
    } else if (word == "tx") {
        // Stops beyond kMaxTabStops are dropped, but the kind still resets.
        if (paragraph.tabs.size() < static_cast<std::size_t>(kMaxTabStops)) {
            paragraph.tabs.push_back(TabStop{state_.tabKind, PositiveTwips(parameter)});
        }
        state_.tabKind = TabKind::Left;
    } else if (word == "intbl") {
        state_.inTable = On(hasParameter, parameter);
    } else if (word == "itap") {
        // Nested tables are read as paragraphs of the outer cell.
        if (parameter > 0) state_.inTable = true;
    } else if (word == "pagebb") {
        paragraph.pageBreakBefore = On(hasParameter, parameter);
    } else if (word.starts_with("brdr") || word == "box") {
        BorderWord(word, hasParameter, parameter);
    } else {
        return false;
    }
    return true;
}

void Reader::BorderWord(std::string_view word, bool hasParameter, int parameter) {
    static constexpr std::array<std::pair<std::string_view, unsigned>, 5> kSides = {{
        {"brdrt", kBorderTop},
        {"brdrb", kBorderBottom},
        {"brdrl", kBorderLeft},
        {"brdrr", kBorderRight},
        {"box", kBorderTop | kBorderBottom | kBorderLeft | kBorderRight},
    }};
    // A side word chooses the paragraph frame and turns that side on at once, so \brdrt alone
    // draws a top border. Later style and width words apply to this side.
    for (const auto& [name, side] : kSides) {
        if (word == name) {
            state_.borderTarget = BorderTarget::Paragraph;
            state_.borderSide = side;
            state_.paragraph.frame.sides |= side;
            return;
        }
    }
    // Style and width words apply to whatever the last side word chose: the paragraph frame or the
    // cell being defined. With no side chosen they are ignored.
    Borders* borders = state_.borderTarget == BorderTarget::Paragraph ? &state_.paragraph.frame
                       : state_.borderTarget == BorderTarget::Cell    ? &pendingCell_.borders
                                                                      : nullptr;
    if (borders == nullptr) return;
    if (word == "brdrw") {
        // Width is held to 0..300, and no parameter gives 0.
        borders->width = std::clamp(hasParameter ? parameter : 0, 0, 300);
    } else if (word == "brdrnone" || word == "brdrtbl") {
        // Both words remove the chosen side; a style word after them turns it on again.
        borders->sides &= ~state_.borderSide;
    } else if (Contains(kBorderStyles, word)) {
        borders->sides |= state_.borderSide;
    }
}

bool Reader::TableWord(std::string_view word, bool hasParameter, int parameter) {
    RowDefinition& row = content_.CurrentRow();
    if (word == "trowd") {
        // \trowd starts a new row definition and drops any half-defined cell.
        content_.StartRow();
        pendingCell_ = CellDefinition{};
        state_.borderTarget = BorderTarget::None;
    } else if (word == "cellx") {
        // \cellx closes a cell: everything read since the previous \cellx applies to it, and its
        // right edge is the parameter. Cells past kMaxTableColumns are dropped, but the pending
        // cell is still cleared.
        pendingCell_.rightEdge = Twips(parameter);
        if (row.cells.size() < static_cast<std::size_t>(kMaxTableColumns)) row.cells.push_back(pendingCell_);
        pendingCell_ = CellDefinition{};
        state_.borderTarget = BorderTarget::None;
    } else if (word == "trleft") {
        row.leftOffset = Twips(parameter);
    } else if (word == "trgaph") {
        // The gap between cells cannot be negative.
        row.cellGap = PositiveTwips(parameter);
    } else if (word == "trql" || word == "trqr" || word == "trqc") {
        row.alignment = word == "trqr" ? Alignment::Right : word == "trqc" ? Alignment::Center : Alignment::Left;
    } else if (word == "clcbpat") {
        // Index 0, or one outside the table, leaves the cell with no background.
        pendingCell_.background.reset();
        if (parameter > 0 && static_cast<std::size_t>(parameter) < colors_.size()) {
            pendingCell_.background = colors_[static_cast<std::size_t>(parameter)];
        }
    } else if (word == "clbrdrt" || word == "clbrdrb" || word == "clbrdrl" || word == "clbrdrr") {
        const unsigned side = word == "clbrdrt"   ? kBorderTop
                              : word == "clbrdrb" ? kBorderBottom
                              : word == "clbrdrl" ? kBorderLeft
                                                  : kBorderRight;
        // A cell border named without a line style is drawn as a single line.
        pendingCell_.borders.sides |= side;
        // Later \brdrw and style words now apply to this cell's border.
        state_.borderTarget = BorderTarget::Cell;
        state_.borderSide = side;
    } else if (word.starts_with("trbrdr")) {
        // Row borders are not read; clearing the target makes their style words do nothing.
        state_.borderTarget = BorderTarget::None;
    } else {
        (void)hasParameter;
        return false;
    }
    return true;
}

bool Reader::DocumentWord(std::string_view word, int parameter) {
    // The page setup is created at the first page word, so a document without any keeps none. Each
    // value is clamped to nonnegative twips.
    auto setPage = [&](int PageSetup::*member) {
        if (!document_.page) document_.page = PageSetup{};
        (*document_.page).*member = PositiveTwips(parameter);
    };
    if (word == "deff") {
        // Only the number is recorded. The name is resolved when the font table closes, or at
        // \plain or an \f.
        defaultFont_ = parameter;
    } else if (word == "paperw") {
        setPage(&PageSetup::width);
    } else if (word == "paperh") {
        setPage(&PageSetup::height);
    } else if (word == "margl") {
        setPage(&PageSetup::marginLeft);
    } else if (word == "margr") {
        setPage(&PageSetup::marginRight);
    } else if (word == "margt") {
        setPage(&PageSetup::marginTop);
    } else if (word == "margb") {
        setPage(&PageSetup::marginBottom);
    } else {
        return false;
    }
    return true;
}

void Reader::PictureWord(std::string_view word, bool hasParameter, int parameter) {
    if (word == "pngblip") {
        // Only PNG and JPEG get a type, and EndPicture drops pictures without one.
        pictureType_ = PictureType::Png;
    } else if (word == "jpegblip") {
        pictureType_ = PictureType::Jpeg;
    } else if (word == "picw") {
        // Pixel sizes are held to 0..65535, and goal sizes to nonnegative twips.
        picture_.pixelWidth = std::clamp(parameter, 0, 65535);
    } else if (word == "pich") {
        picture_.pixelHeight = std::clamp(parameter, 0, 65535);
    } else if (word == "picwgoal") {
        picture_.goalWidth = PositiveTwips(parameter);
    } else if (word == "pichgoal") {
        picture_.goalHeight = PositiveTwips(parameter);
    } else if (word == "picscalex") {
        // Scale is a percent. A missing, zero or negative value gives 100, and the value is capped
        // at kMaxScale.
        picture_.scaleX = hasParameter && parameter > 0 ? std::min(parameter, kMaxScale) : 100;
    } else if (word == "picscaley") {
        picture_.scaleY = hasParameter && parameter > 0 ? std::min(parameter, kMaxScale) : 100;
    } else if (word == "emfblip" || word == "wmetafile" || word == "dibitmap" || word == "wbitmap" ||
               word == "macpict" || word == "pmmetafile") {
        // A type set earlier in the same picture is cleared too, so the last kind word read
        // decides.
        pictureType_.reset();  // a picture kind we cannot show
    }
}

}  // namespace cindral::rtf::detail
