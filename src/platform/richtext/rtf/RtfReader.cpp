/*
 * Turns the token stream of one RTF input into a Document in a single pass. Read drives the loop
 * and hands each token to a handler. A group start pushes the current GroupState onto stack_ and a
 * group end pops it, so formatting and destination last only until the matching brace. Body text
 * gathers in pendingText_ and goes to the ContentAssembler before any non-text token is handled,
 * so each run carries the format that was in force while it was read. Font table entries, color
 * slots, picture bytes and field instructions are collected in reader members and finished when
 * their group closes.
 */
#include "platform/richtext/rtf/RtfReader.h"

#include "model/Codepage.h"
#include "model/Error.h"
#include "platform/richtext/rtf/RtfFieldCode.h"
#include "platform/richtext/rtf/RtfReaderImpl.h"
#include "platform/richtext/rtf/RtfSymbolFonts.h"

#include <algorithm>
#include <utility>

namespace cindral::rtf {

namespace detail {

namespace {

// Deeper nesting than this is no document a word processor writes.
constexpr std::size_t kMaxGroupDepth = 512;

// Written for an unpaired surrogate or a code point beyond U+10FFFF.
constexpr char32_t kReplacement = 0xFFFD;

// A leading UTF-8 byte order mark is allowed, so a file saved with one still passes the
// opening-brace check. Empty text also counts as space.
bool IsSpaceText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

Document Reader::Read() {
    Token token = tokens_.Next();
    while (token.kind == TokenKind::Text && IsSpaceText(token.text)) token = tokens_.Next();
    if (token.kind != TokenKind::GroupStart) throw Error("This is not a rich-text file.");
    const Token first = tokens_.Next();
    // The first token after the brace must be the rtf word; its parameter is not checked.
    if (first.kind != TokenKind::ControlWord || first.word != "rtf") throw Error("This is not a rich-text file.");
    // The opening brace was consumed here instead of through OnGroupStart, so the outer state is
    // pushed by hand. A stack_ size of 1 then means only the document's own group is open.
    stack_.push_back(state_);

    for (token = tokens_.Next(); token.kind != TokenKind::End; token = tokens_.Next()) {
        // Flushing before every non-text token gives buffered text the format it was read in. In
        // "ab\b cd", "ab" is flushed unbolded before \b turns bold on.
        if (token.kind != TokenKind::Text) FlushText();
        switch (token.kind) {
            case TokenKind::GroupStart:
                OnGroupStart();
                break;
            case TokenKind::GroupEnd:
                OnGroupEnd();
                break;
            case TokenKind::ControlWord:
                OnWord(token);
                break;
            case TokenKind::ControlSymbol:
                OnSymbol(token.symbol);
                break;
            case TokenKind::HexByte:
                OnByte(token.byte);
                break;
            case TokenKind::Text:
                OnText(token.text);
                break;
            case TokenKind::Binary:
                OnBinary(token.text);
                break;
            case TokenKind::End:
                break;
        }
        // The stack empties only when the brace matching the opening one is popped.
        if (stack_.empty()) break;  // the document's own group has closed; what follows is not read
    }
    if (!stack_.empty()) {
        throw Error("The rich text ends before all of its groups are closed; the file may be incomplete.");
    }
    // With no font table, DefaultFontName is still tried; the name stays empty if \deff names no
    // known font.
    if (document_.defaultFontName.empty()) document_.defaultFontName = DefaultFontName();
    return std::move(document_);
}

void Reader::OnGroupStart() {
    // The limit counts the outer group too, and bounds how far stack_ can grow.
    if (stack_.size() >= kMaxGroupDepth) throw Error("The rich text nests its groups too deeply.");
    fallbackToSkip_ = 0;
    starPending_ = false;
    stack_.push_back(state_);
}

void Reader::OnGroupEnd() {
    fallbackToSkip_ = 0;
    starPending_ = false;
    // The paragraph is finished with the state of the group being closed, before that state is
    // popped.
    if (stack_.size() == 1) {
        // The document's own group closes: what was read last ends here, in the state it had.
        content_.Finish(CurrentParagraphFormat(), InTable());
    }
    // The closed state shows which destination just ended; the restored state is the one saved at
    // the matching opening brace.
    const GroupState closed = std::move(state_);
    state_ = std::move(stack_.back());
    stack_.pop_back();

    // On leaving the font table, the last entry is stored even without a closing semicolon. The
    // default name is then resolved now that names are known, and given to current text that no \f
    // has chosen a font for.
    if (closed.destination == Destination::FontTable && state_.destination != Destination::FontTable) {
        if (fontEntry_ >= 0 && !fontName_.empty()) fonts_[fontEntry_] = fontName_;
        fontName_.clear();
        document_.defaultFontName = DefaultFontName();
        if (state_.fontIndex < 0) state_.chars.fontName = DefaultFontName();
    } else if (closed.destination == Destination::FontTable) {
        // The end of one font's own group ends its entry too.
        if (fontEntry_ >= 0 && !fontName_.empty()) fonts_[fontEntry_] = fontName_;
        fontName_.clear();
    }
    // Closing a group nested inside \pict returns to Picture, so only the brace that leaves the
    // picture finishes it.
    if (closed.destination == Destination::Picture && state_.destination != Destination::Picture) {
        EndPicture(closed.field);
    }
    // A field's depth is the stack size recorded after its group was pushed, so the field ends
    // when that group pops. It is a loop because two \field words in one group share a depth and
    // end together.
    while (!fields_.empty() && fields_.back().depth > stack_.size()) {
        const FieldContext field = std::move(fields_.back());
        fields_.pop_back();
        EndField(field);
    }
}

void Reader::OnSymbol(char symbol) {
    // \* only marks the next control word; OnWord reads and clears the mark.
    if (symbol == '*') {
        starPending_ = true;
        return;
    }
    if (fallbackToSkip_ > 0) {
        --fallbackToSkip_;
        return;
    }
    switch (symbol) {
        case '\\':
        case '{':
        case '}':
            // Escaped braces and backslash become literal characters.
            AppendCodePoint(static_cast<unsigned char>(symbol));
            break;
        case '~':
            // \~ is a no-break space and \_ a non-breaking hyphen.
            AppendCodePoint(0x00A0);
            break;
        case '_':
            AppendCodePoint(0x2011);
            break;
        case '\n':
            // An escaped line break acts as \par, but only in body text.
            if (state_.destination == Destination::Normal) content_.EndParagraph(CurrentParagraphFormat(), InTable());
            break;
        default:
            break;  // optional hyphens, index marks
    }
}

void Reader::OnText(std::string_view text) {
    for (const char c : text) {
        if (fallbackToSkip_ > 0) {
            --fallbackToSkip_;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        // Picture hex is read two digits per byte, high digit first. Non-hex characters such as
        // line breaks are passed over. A half byte survives across text tokens: "8" then "9" gives
        // 0x89.
        if (state_.destination == Destination::Picture) {
            const int nibble = HexDigitValue(c);
            if (nibble < 0) continue;
            if (pictureNibble_ < 0) {
                pictureNibble_ = nibble;
            } else {
                picture_.data.push_back(static_cast<std::uint8_t>(pictureNibble_ * 16 + nibble));
                pictureNibble_ = -1;
            }
            continue;
        }
        // A semicolon ends one font entry, and the name is stored under the last \f number. A
        // later entry with the same number replaces it.
        if (state_.destination == Destination::FontTable && c == ';') {
            if (fontEntry_ >= 0) fonts_[fontEntry_] = fontName_;
            fontName_.clear();
            continue;
        }
        if (state_.destination == Destination::ColorTable) {
            // Each semicolon closes one color slot. A slot without any \red, \green or \blue word
            // is stored as no color, so indices stay aligned with the table.
            if (c == ';') {
                colors_.push_back(colorEntrySet_ ? std::optional<Color>(colorEntry_) : std::nullopt);
                colorEntry_ = Color{};
                colorEntrySet_ = false;
            }
            continue;
        }
        AppendCodePoint(ByteCodePoint(byte));
    }
}

void Reader::OnByte(unsigned char byte) {
    if (fallbackToSkip_ > 0) {
        --fallbackToSkip_;
        return;
    }
    // \'hh inside picture data is ignored; only hex text and \bin data fill the picture.
    if (state_.destination == Destination::Picture) return;
    AppendCodePoint(ByteCodePoint(byte));
}

void Reader::OnBinary(std::string_view bytes) {
    // Binary data clears any pending fallback count instead of being counted against it.
    fallbackToSkip_ = 0;
    if (state_.destination != Destination::Picture) return;
    picture_.data.insert(picture_.data.end(), bytes.begin(), bytes.end());
}

void Reader::AppendCodePoint(char32_t codePoint) {
    // A high surrogate waits for the next code point. With a low surrogate, D83D then DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Otherwise the lone high half becomes a
    // replacement, and the new code point is handled as usual.
    if (highSurrogate_ != 0) {
        const char32_t high = highSurrogate_;
        highSurrogate_ = 0;
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
            codePoint = 0x10000 + ((high - 0xD800) << 10) + (codePoint - 0xDC00);
        } else {
            AppendCodePoint(kReplacement);
        }
    } else if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        highSurrogate_ = codePoint;
        return;
    }
    // A lone low surrogate, or a value past U+10FFFF, becomes the replacement.
    if ((codePoint >= 0xDC00 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) codePoint = kReplacement;

    // Color table, picture, object and skipped groups drop characters here.
    switch (state_.destination) {
        case Destination::Normal:
            // Hidden text is dropped as it is read, so it never reaches pendingText_.
            if (state_.hidden) return;
            // Text holds no control characters but the tab, and not the character that stands
            // for a picture in the document (a picture is read from its own group).
            if ((codePoint < 0x20 && codePoint != '\t') || codePoint == 0xFFFC) return;
            // A symbol-font character is written at once as its own run.
            if (AppendSymbol(codePoint)) return;
            AppendUtf8(pendingText_, codePoint);
            return;
        case Destination::FontTable:
            AppendUtf8(fontName_, codePoint);
            return;
        case Destination::FieldInstruction:
            // Instruction text goes to the innermost open field.
            if (!fields_.empty()) AppendUtf8(fields_.back().instruction, codePoint);
            return;
        default:
            return;
    }
}

char32_t Reader::ByteCodePoint(unsigned char byte) const {
    // Text in a symbol font holds that font's characters, which the private-use area stands for.
    const std::string& font = state_.chars.fontName;
    // Symbol-font bytes that the table knows map to U+F000 plus the byte: 0x61 gives U+F061. Any
    // other byte is read as Windows-1252.
    if (state_.destination == Destination::Normal && IsSymbolFont(font) && SymbolCharacter(font, byte) != 0) {
        return 0xF000 + byte;
    }
    return Windows1252ToCodePoint(byte);
}

bool Reader::AppendSymbol(char32_t codePoint) {
    // Returns false when the current font maps nothing, and the caller then keeps the code point
    // as ordinary text.
    const char32_t shown = SymbolCharacter(state_.chars.fontName, codePoint);
    if (shown == 0) return false;
    // The character it shows, in a font that has it.
    FlushText();
    CharFormat format = state_.chars;
    // The shown character is written in the default font instead of the symbol font.
    if (IsSymbolFont(format.fontName)) format.fontName = DefaultFontName();
    std::string text;
    AppendUtf8(text, shown);
    content_.AppendText(text, format, state_.field);
    return true;
}

void Reader::FlushText() {
    // A run is attached to the field current at flush time, which is why flushes happen before
    // each control token.
    if (pendingText_.empty()) return;
    content_.AppendText(pendingText_, state_.chars, state_.field);
    pendingText_.clear();
}

std::string Reader::DefaultFontName() const {
    // Empty when \deff names a font that the table did not define.
    const auto it = fonts_.find(defaultFont_);
    return it == fonts_.end() ? std::string() : it->second;
}

ParagraphFormat Reader::CurrentParagraphFormat() const {
    ParagraphFormat format = state_.paragraph;
    // A raw \sl of 0 keeps default spacing, and a negative value means exactly that many twips.
    // With \slmult the value is in 240ths of a line, rounded to a percent: \sl360 gives
    // (36000+120)/240 = 150. Otherwise it means at least that many twips.
    if (state_.lineSpacing == 0) {
        format.lineSpacing = LineSpacing{};
    } else if (state_.lineSpacing < 0) {
        format.lineSpacing = LineSpacing{LineSpacingRule::Exactly, -state_.lineSpacing};
    } else if (state_.lineMultiple) {
        const int percent = (state_.lineSpacing * 100 + 120) / 240;
        format.lineSpacing = LineSpacing{LineSpacingRule::Proportional, std::clamp(percent, 1, kMaxScale)};
    } else {
        format.lineSpacing = LineSpacing{LineSpacingRule::AtLeast, state_.lineSpacing};
    }
    // Tabs are sorted by position; a stable sort keeps tabs at the same position in the order they
    // were read.
    std::stable_sort(format.tabs.begin(), format.tabs.end(),
                     [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
    return format;
}

void Reader::StartFieldResult() {
    // \fldrslt outside a field changes nothing, not even the destination.
    if (fields_.empty()) return;
    FieldContext& field = fields_.back();
    // The result is read as body text even inside an object or instruction.
    state_.destination = Destination::Normal;
    // Only the first result group of a field records the mark and takes a field number.
    if (field.resultStarted) return;
    field.resultStarted = true;
    // The inline count lets EndField tell whether the result added anything.
    field.inlineMark = content_.InlineCount();
    const std::optional<FieldCode> code = ParseOwnFieldCode(field.instruction);
    if (!code) return;
    // Field numbers are 1-based positions in document_.fields, and 0 means none. A continuing
    // piece reuses the last number, so a field split across paragraphs stays one field.
    if (code->continues && lastField_ > 0) {
        state_.field = lastField_;
    } else {
        document_.fields.push_back(Field{code->data, code->editable});
        state_.field = static_cast<int>(document_.fields.size());
    }
    lastField_ = state_.field;
}

void Reader::EndField(const FieldContext& field) {
    // When the result added inline content, that content stands for the field and no linked
    // picture is made. A field with no result, or an empty one, falls back to its instruction.
    if (field.resultStarted && content_.InlineCount() != field.inlineMark) return;
    const std::optional<std::string> path = ParseIncludePicture(field.instruction);
    // Only an INCLUDEPICTURE instruction ending in body text gives a linked picture, attached to
    // the enclosing group's field.
    if (!path || state_.destination != Destination::Normal) return;
    Picture picture;
    picture.type = PictureType::Linked;
    picture.path = *path;
    content_.AppendPicture(std::move(picture), state_.field);
}

void Reader::EndPicture(int field) {
    // Only PNG and JPEG set pictureType_, so other kinds, empty data and hidden or non-body
    // targets are all dropped.
    const bool usable = pictureType_.has_value() && !picture_.data.empty() && !state_.hidden &&
                        state_.destination == Destination::Normal;
    if (usable) {
        picture_.type = *pictureType_;
        content_.AppendPicture(std::move(picture_), field);
    }
    // The picture state is cleared whether or not the picture was kept, so nothing carries into
    // the next \pict.
    picture_ = Picture{};
    pictureType_.reset();
    pictureNibble_ = -1;
}

}  // namespace detail

Document ReadRtf(std::string_view input) {
    // The size is checked before any token is read.
    if (input.size() > kMaxRtfBytes) throw Error("The rich text is too large to open.");
    detail::Reader reader(input);
    return reader.Read();
}

}  // namespace cindral::rtf
