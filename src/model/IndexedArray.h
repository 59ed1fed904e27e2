#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace cindral {

// A fixed-bound array indexed from Lo to Hi inclusive, as the plan's records declare them
// (most are 1-based). Every access is bound-checked: an index read from a damaged file can
// never reach outside the array.
template <typename T, int Lo, int Hi>
class IndexedArray {
    static_assert(Hi >= Lo);

public:
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

    static constexpr bool InRange(long long i) { return i >= Lo && i <= Hi; }

    T& operator[](long long i) { return items_[Slot(i)]; }
    const T& operator[](long long i) const { return items_[Slot(i)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void Fill(const T& value) { items_.fill(value); }

    bool operator==(const IndexedArray&) const = default;

private:
    // The check is all that is inlined into every access; the message is built out of line.
    static std::size_t Slot(long long i) {
        if (!InRange(i)) [[unlikely]]
            ThrowOutOfRange(i);
        return static_cast<std::size_t>(i - Lo);
    }
    [[noreturn]] __attribute__((noinline, cold)) static void ThrowOutOfRange(long long i) {
        throw std::out_of_range("index " + std::to_string(i) + " outside " + std::to_string(Lo) + ".." +
                                std::to_string(Hi));
    }
    std::array<T, Count> items_{};
};

}  // namespace cindral
