#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cindral {

// A fixed-length text field of a record: N bytes of Windows-1252. Assigning pads with blanks
// on the right and cuts to N; a field never assigned holds NUL bytes.
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t Size = N;

    FixedText() { bytes_.fill('\0'); }

    // Assigns Windows-1252 bytes.
    void AssignBytes(std::string_view cp1252) {
        const std::size_t n = std::min(N, cp1252.size());
        std::copy_n(cp1252.begin(), n, bytes_.begin());
        std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(n), bytes_.end(), ' ');
    }
    FixedText& operator=(std::string_view cp1252) {
        AssignBytes(cp1252);
        return *this;
    }
    // Sets the raw bytes as read from a file.
    void SetRaw(const char* data) { std::copy_n(data, N, bytes_.begin()); }

    // All N bytes, trailing blanks and NULs included.
    std::string Bytes() const { return std::string(bytes_.data(), N); }
    // Without trailing blanks and NULs (and leading blanks), as consumers trim.
    std::string Trimmed() const {
        std::size_t end = N;
        while (end > 0 && (bytes_[end - 1] == ' ' || bytes_[end - 1] == '\0')) --end;
        std::size_t begin = 0;
        while (begin < end && bytes_[begin] == ' ') ++begin;
        return std::string(bytes_.data() + begin, end - begin);
    }
    bool IsBlank() const { return Trimmed().empty(); }
    const char* Data() const { return bytes_.data(); }

    bool operator==(const FixedText&) const = default;

private:
    std::array<char, N> bytes_;
};

}  // namespace cindral
