#pragma once

#include "platform/richtext/rtf/RtfContent.h"
#include "platform/richtext/rtf/RtfDocument.h"
#include "platform/richtext/rtf/RtfTokenizer.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cindral::rtf::detail {

enum class Destination : std::uint8_t {
    Normal,
    Skip,
    Object,  // an embedded object: skipped except for its \result
    FontTable,
    ColorTable,
    Picture,
    FieldInstruction,
};

enum class BorderTarget : std::uint8_t { None, Paragraph, Cell };

// What a group saves and its closing brace restores.
struct GroupState {
    Destination destination = Destination::Normal;
    CharFormat chars;
    int fontIndex = -1;
    bool hidden = false;
    ParagraphFormat paragraph;
    int lineSpacing = 0;  // \sl as read
    bool lineMultiple = false;
    bool inTable = false;
    TabKind tabKind = TabKind::Left;
    BorderTarget borderTarget = BorderTarget::None;
    unsigned borderSide = 0;
    int unicodeSkip = 1;
    int field = 0;
};

// A \field group being read.
struct FieldContext {
    std::size_t depth = 0;  // groups open around the \field group
    std::string instruction;
    bool resultStarted = false;
    std::size_t inlineMark = 0;
};

class Reader {
public:
    explicit Reader(std::string_view input) : tokens_(input) {}
    Document Read();

private:
    void OnGroupStart();
    void OnGroupEnd();
    void OnWord(const Token& token);
    void OnSymbol(char symbol);
    void OnText(std::string_view text);
    void OnByte(unsigned char byte);
    void OnBinary(std::string_view bytes);

    void AppendCodePoint(char32_t codePoint);
    // A byte of text as a character: through the symbol font's own characters when it has one.
    char32_t ByteCodePoint(unsigned char byte) const;
    // A character of a symbol font (Normal text only) as the one it shows; false when unknown.
    bool AppendSymbol(char32_t codePoint);
    void FlushText();
    ParagraphFormat CurrentParagraphFormat() const;
    bool InTable() const { return state_.inTable || content_.RowOpen(); }
    std::string DefaultFontName() const;

    // Word handlers; each returns whether it knew the word.
    bool DestinationWord(std::string_view word, bool starred);
    bool CharacterWord(std::string_view word, bool hasParameter, int parameter);
    bool ParagraphWord(std::string_view word, bool hasParameter, int parameter);
    bool TableWord(std::string_view word, bool hasParameter, int parameter);
    bool BreakWord(std::string_view word, int parameter, bool hasParameter);
    bool DocumentWord(std::string_view word, int parameter);
    void PictureWord(std::string_view word, bool hasParameter, int parameter);
    void BorderWord(std::string_view word, bool hasParameter, int parameter);

    void StartFieldResult();
    void EndField(const FieldContext& field);
    void EndPicture(int field);

    Tokenizer tokens_;
    Document document_;
    ContentAssembler content_{document_};
    std::vector<GroupState> stack_;
    GroupState state_;
    bool starPending_ = false;
    int fallbackToSkip_ = 0;
    char32_t highSurrogate_ = 0;
    std::string pendingText_;

    std::map<int, std::string> fonts_;
    int defaultFont_ = 0;
    int fontEntry_ = -1;
    std::string fontName_;

    std::vector<std::optional<Color>> colors_;
    Color colorEntry_;
    bool colorEntrySet_ = false;

    std::optional<PictureType> pictureType_;
    Picture picture_;
    int pictureNibble_ = -1;

    CellDefinition pendingCell_;
    std::vector<FieldContext> fields_;
    int lastField_ = 0;  // the field of ours read last, for a field continued after a break
};

}  // namespace cindral::rtf::detail
