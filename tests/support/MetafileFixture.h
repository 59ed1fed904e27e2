// A small Windows metafile for the tests of the pictures users choose.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace cindral::testing {

// A placeable Windows metafile of 1 x 0.5 inch holding one red filled rectangle.
inline QByteArray RedRectangleMetafile() {
    QByteArray bytes;
    const auto word = [&bytes](int value) {
        bytes.append(static_cast<char>(value & 0xFF));
        bytes.append(static_cast<char>((value >> 8) & 0xFF));
    };
    const auto dword = [&word](std::uint32_t value) {
        word(static_cast<int>(value & 0xFFFF));
        word(static_cast<int>(value >> 16));
    };
    // Placeable header: key, handle, box 0,0 to 1440,720, 1440 units an inch, reserved, checksum.
    const int header[] = {0xCDD7, 0x9AC6, 0, 0, 0, 1440, 720, 1440, 0, 0};
    int checksum = 0;
    for (int value : header) {
        word(value);
        checksum ^= value;
    }
    word(checksum);
    const std::initializer_list<std::initializer_list<int>> records = {
        {0x020B, 0, 0},                  // SetWindowOrg
        {0x020C, 720, 1440},             // SetWindowExt (y, x)
        {0x02FC, 0, 0x00FF, 0x0000, 0},  // CreateBrushIndirect: solid, red
        {0x012D, 0},                     // SelectObject
        {0x041B, 720, 1440, 0, 0},       // Rectangle (bottom, right, top, left)
        {0x0000},                        // end
    };
    int words = 9;
    int largest = 0;
    for (const auto& record : records) {
        const int size = 2 + static_cast<int>(record.size());
        words += size;
        largest = std::max(largest, size);
    }
    word(1);
    word(9);
    word(0x0300);
    dword(static_cast<std::uint32_t>(words));
    word(1);
    dword(static_cast<std::uint32_t>(largest));
    word(0);
    for (const auto& record : records) {
        dword(static_cast<std::uint32_t>(2 + record.size()));
        for (int value : record) word(value);
    }
    return bytes;
}

}  // namespace cindral::testing
