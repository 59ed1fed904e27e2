/*
 * Cuts RTF input into tokens one call at a time. Next skips line ends, returns braces and runs of
 * literal text, and hands each backslash to ReadControl, which reads a control symbol, a \'hh
 * byte, or a control word with an optional signed parameter. pos_ only moves forward and is
 * checked against the input's end before every read, so each call resumes where the last stopped.
 * After \binN, ReadControl takes the next N bytes raw as one Binary token, so they are never read
 * as RTF.
 */
#include "platform/richtext/rtf/RtfTokenizer.h"

#include "model/Error.h"

#include <cstdint>
#include <limits>

namespace cindral::rtf {

namespace {

// A parameter of more digits than this is no number any RTF writer produces.
constexpr std::size_t kMaxParameterDigits = 10;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Both cases count, so 'B' and 'b' each give 11.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Token Tokenizer::Next() {
    Token token;
    while (pos_ < input_.size()) {
        const char c = input_[pos_];
        // Line ends carry no text here: "ab\r\ncd" comes back as two Text tokens, "ab" and "cd".
        if (c == '\r' || c == '\n') {
            ++pos_;
            continue;
        }
        if (c == '{') {
            ++pos_;
            token.kind = TokenKind::GroupStart;
            return token;
        }
        if (c == '}') {
            ++pos_;
            token.kind = TokenKind::GroupEnd;
            return token;
        }
        if (c == '\\') return ReadControl();
        // A run ends at any character that starts another token or is dropped.
        const std::size_t start = pos_;
        while (pos_ < input_.size()) {
            const char t = input_[pos_];
            if (t == '{' || t == '}' || t == '\\' || t == '\r' || t == '\n') break;
            ++pos_;
        }
        token.kind = TokenKind::Text;
        token.text = input_.substr(start, pos_ - start);
        return token;
    }
    token.kind = TokenKind::End;
    return token;
}

Token Tokenizer::ReadControl() {
    Token token;
    ++pos_;  // the backslash
    if (pos_ >= input_.size()) {
        // A lone backslash at the very end: nothing follows it to read.
        token.kind = TokenKind::End;
        return token;
    }
    const char c = input_[pos_];
    if (!IsLetter(c)) {
        ++pos_;
        if (c == '\'') {
            // Each digit is checked against the input's end first. "\'4" at the very end gives low
            // -1, so only the quote is taken and "4" is read next as text.
            const int high = pos_ < input_.size() ? HexDigitValue(input_[pos_]) : -1;
            const int low = pos_ + 1 < input_.size() ? HexDigitValue(input_[pos_ + 1]) : -1;
            if (high >= 0 && low >= 0) {
                pos_ += 2;
                token.kind = TokenKind::HexByte;
                // For example, "\'e9" gives 14 * 16 + 9 = 233.
                token.byte = static_cast<unsigned char>(high * 16 + low);
                return token;
            }
            // A broken \' escape stands for nothing.
            token.kind = TokenKind::ControlSymbol;
            token.symbol = '\'';
            return token;
        }
        token.kind = TokenKind::ControlSymbol;
        // A backslash before a line end is a paragraph mark.
        token.symbol = (c == '\r' || c == '\n') ? '\n' : c;
        return token;
    }
    const std::size_t start = pos_;
    while (pos_ < input_.size() && IsLetter(input_[pos_])) ++pos_;
    token.kind = TokenKind::ControlWord;
    token.word = input_.substr(start, pos_ - start);
    bool negative = false;
    // A minus counts only when a digit follows it, so in "\li-x" the "-x" is left to be read as
    // text.
    if (pos_ < input_.size() && input_[pos_] == '-' && pos_ + 1 < input_.size() && IsDigit(input_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ < input_.size() && IsDigit(input_[pos_])) {
        std::int64_t value = 0;
        std::size_t digits = 0;
        while (pos_ < input_.size() && IsDigit(input_[pos_])) {
            // Digits are counted, not the value: ten digits cannot overflow 64 bits, and clamping
            // then keeps the value within int. For example, 9999999999 becomes 2147483647. Leading
            // zeros count too.
            if (++digits > kMaxParameterDigits) throw Error("The rich text holds a number that is too large.");
            value = value * 10 + (input_[pos_] - '0');
            ++pos_;
        }
        if (negative) value = -value;
        if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
        if (value < std::numeric_limits<int>::min()) value = std::numeric_limits<int>::min();
        token.hasParameter = true;
        token.parameter = static_cast<int>(value);
    }
    // One space after a control word only ends it.
    if (pos_ < input_.size() && input_[pos_] == ' ') ++pos_;

    // \bin without a parameter stays a ControlWord. The space after N is consumed above, so the
    // data starts after it. A count longer than what remains throws before substr is reached.
    if (token.word == "bin" && token.hasParameter) {
        if (token.parameter < 0 || static_cast<std::size_t>(token.parameter) > input_.size() - pos_) {
            throw Error("The rich text holds binary data that runs past its end; the file may be incomplete.");
        }
        token.kind = TokenKind::Binary;
        token.text = input_.substr(pos_, static_cast<std::size_t>(token.parameter));
        pos_ += static_cast<std::size_t>(token.parameter);
    }
    return token;
}

}  // namespace cindral::rtf
