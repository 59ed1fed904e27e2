/*
 * ByteWriter appends fixed-width little-endian integers, Currency raw values and fixed-width text
 * to a growing string. ByteReader walks a string_view in the same order, keeping a position. It
 * throws Error with its stored message whenever a read or seek would pass the end. A record reads
 * back correctly only when the reads repeat the writes' order and widths. The reader holds a view,
 * so the bytes it reads must outlive it.
 */
#pragma once

#include "model/Currency.h"
#include "model/Error.h"
#include "model/FixedText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace cindral {

// Little-endian, field-by-field writing of fixed-layout records. Nothing is ever memcpy'd from
// a struct: each field is written in declaration order with its file width.
class ByteWriter {
public:
    void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void I16(std::int16_t v) { Put(static_cast<std::uint16_t>(v), 2); }
    void I32(std::int32_t v) { Put(static_cast<std::uint32_t>(v), 4); }
    void I64(std::int64_t v) { Put(static_cast<std::uint64_t>(v), 8); }
    void Money(Currency v) { I64(v.Raw()); }
    template <std::size_t N>
    void Text(const FixedText<N>& t) {
        // Exactly N bytes of the text's storage are written, with no length prefix and no
        // terminator.
        out_.append(t.Data(), N);
    }
    void Raw(std::string_view bytes) { out_.append(bytes); }

    const std::string& Bytes() const { return out_; }
    // Moves the buffer out; Bytes and Size then describe a moved-from string until more is
    // written.
    std::string Take() { return std::move(out_); }
    std::size_t Size() const { return out_.size(); }

private:
    void Put(std::uint64_t v, int width) {
        // The low byte goes first. I16(-2) becomes 0xFFFE and is written as FE FF.
        for (int i = 0; i < width; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    std::string out_;
};

// Reads what ByteWriter writes. Reading past the end throws cindral::Error with the message
// given at construction (e.g. "The plan file is damaged.").
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, std::string truncatedMessage = "The file is damaged.")
        : in_(bytes), message_(std::move(truncatedMessage)) {}

    std::uint8_t U8() { return static_cast<std::uint8_t>(Get(1)); }
    // Casting through the unsigned type of the same width restores the sign: FE FF reads back as
    // 0xFFFE, which is -2.
    std::int16_t I16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(Get(2))); }
    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Get(4))); }
    std::int64_t I64() { return static_cast<std::int64_t>(Get(8)); }
    Currency Money() { return Currency::FromRaw(I64()); }
    template <std::size_t N>
    void Text(FixedText<N>& t) {
        Need(N);
        t.SetRaw(in_.data() + pos_);
        pos_ += N;
    }
    std::string_view Raw(std::size_t n) {
        Need(n);
        auto s = in_.substr(pos_, n);
        pos_ += n;
        return s;
    }

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return in_.size() - pos_; }
    void Seek(std::size_t pos) {
        // Seeking to exactly the end is allowed; any position beyond it throws.
        if (pos > in_.size()) throw Error(message_);
        pos_ = pos;
    }

private:
    void Need(std::size_t n) const {
        // This compares against what remains rather than computing pos_ + n, so a huge n cannot
        // wrap the addition.
        if (n > in_.size() - pos_) throw Error(message_);
    }
    std::uint64_t Get(int width) {
        Need(static_cast<std::size_t>(width));
        std::uint64_t v = 0;
        for (int i = 0; i < width; ++i) {
            // The cast to unsigned char stops sign extension of bytes 0x80 and above before they
            // are shifted into place.
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_[pos_ + static_cast<std::size_t>(i)]))
                 << (8 * i);
        }
        pos_ += static_cast<std::size_t>(width);
        return v;
    }
    std::string_view in_;
    std::size_t pos_ = 0;
    std::string message_;
};

}  // namespace cindral
