#pragma once

#include <cstddef>
#include <string_view>

namespace cindral::rtf {

enum class TokenKind {
    GroupStart,     // {
    GroupEnd,       // }
    ControlWord,    // \word or \wordN
    ControlSymbol,  // \ followed by one character that is not a letter (\\, \{, \~, \*, ...)
    HexByte,        // \'hh
    Text,           // a run of literal characters, never holding a line end
    Binary,         // the bytes that follow \binN
    End,            // no more input
};

// The value of a hexadecimal digit, -1 for any other character.
int HexDigitValue(char c);

struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view word;  // ControlWord: its name
    bool hasParameter = false;
    int parameter = 0;       // ControlWord with a parameter, kept within the 32-bit range
    char symbol = 0;         // ControlSymbol
    unsigned char byte = 0;  // HexByte
    std::string_view text;   // Text; Binary: the raw bytes
};

// Cuts RTF input into tokens. It never reads past the input; malformed input that cannot be
// read on (a number too long to be one, binary data running past the end) throws
// cindral::Error with a message for the user.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view input) : input_(input) {}

    Token Next();
    std::size_t Offset() const { return pos_; }

private:
    Token ReadControl();

    std::string_view input_;
    std::size_t pos_ = 0;
};

}  // namespace cindral::rtf
