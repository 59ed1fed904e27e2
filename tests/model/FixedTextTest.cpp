/*
 * Checks fixed-width text, the Windows-1252 conversion, and the byte writer and reader that store
 * such text and numbers.
 */
#include "model/ByteIO.h"
#include "model/Codepage.h"
#include "model/FixedText.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// A never-assigned value is all NULs. Assignment pads with blanks to the width and cuts longer
// text, so an empty string leaves the value all blanks.
TEST(FixedText, NeverAssignedHoldsNulsAssignedPadsAndCuts) {
    FixedText<5> t;
    EXPECT_EQ(t.Bytes(), std::string(5, '\0'));
    t = "ab";
    EXPECT_EQ(t.Bytes(), "ab   ");
    EXPECT_EQ(t.Trimmed(), "ab");
    t = "abcdefgh";
    EXPECT_EQ(t.Bytes(), "abcde");
    t = "";
    EXPECT_EQ(t.Bytes(), "     ");
    EXPECT_TRUE(t.IsBlank());

    FixedText<30> description;
    description = std::string(31, 'x');
    EXPECT_EQ(description.Bytes(), std::string(30, 'x'));
}

// Equality compares the raw bytes, so case matters and a NUL-filled value differs from a blank
// one.
TEST(FixedText, ComparesAllBytesCaseAndBlanksIncluded) {
    FixedText<8> a, b;
    EXPECT_EQ(a, b);
    a = "Acme";
    b = "Acme";
    EXPECT_EQ(a, b);
    b = "ACME";
    EXPECT_NE(a, b);
    FixedText<8> never;
    FixedText<8> blank;
    blank = "";
    EXPECT_NE(never, blank);  // NULs are not blanks
}

// Text is written as its raw bytes, NULs included, and reading overwrites whatever the target
// held, as back2's "zzz" shows.
TEST(FixedText, RoundTripsThroughBytesIncludingNuls) {
    FixedText<6> t;
    t = "x";
    FixedText<6> never;
    ByteWriter w;
    w.Text(t);
    w.Text(never);
    ByteReader r(w.Bytes());
    FixedText<6> back1, back2;
    back2 = "zzz";
    r.Text(back1);
    r.Text(back2);
    EXPECT_EQ(back1, t);
    EXPECT_EQ(back2, never);
}

TEST(Codepage, Windows1252RoundTripsAndUnknownBecomesQuestionMark) {
    // Every defined byte survives the trip through UTF-8.
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(one)), one) << b;
    }
    EXPECT_EQ(Windows1252ToUtf8("Caf\xE9 \x80"
                                "5 \x93q\x94"),
              "Café €5 “q”");
    EXPECT_EQ(Utf8ToWindows1252("Café €5 “q”"),
              "Caf\xE9 \x80"
              "5 \x93q\x94");
    // Each character with no Windows-1252 byte becomes one question mark, whatever its UTF-8
    // length.
    EXPECT_EQ(Utf8ToWindows1252("Straße Ω 日本"),
              "Stra\xDF"
              "e ? ??");
    EXPECT_EQ(Utf8ToWindows1252("ok\xC3"), "ok?");  // truncated sequence
    EXPECT_EQ(Utf8ToWindows1252("\xFF"
                                "a"),
              "?a");  // invalid lead byte
    // A four-byte sequence also becomes a single question mark.
    EXPECT_EQ(Utf8ToWindows1252("😀"), "?");
}

TEST(ByteIO, LittleEndianFieldsAndTruncation) {
    ByteWriter w;
    w.U8(0xAB);
    w.I16(-2);
    w.I32(0x01020304);
    w.Money(Currency::FromRaw(-10000));
    // Each field is written low byte first, and the money as its raw 8-byte count, so 1 + 2 + 4 +
    // 8 = 15 bytes.
    EXPECT_EQ(w.Bytes(), std::string("\xAB\xFE\xFF\x04\x03\x02\x01\xF0\xD8\xFF\xFF\xFF\xFF\xFF\xFF", 15));
    // The second argument is the message thrown once a read runs past the end.
    ByteReader r(w.Bytes(), "damaged");
    EXPECT_EQ(r.U8(), 0xAB);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.I32(), 0x01020304);
    EXPECT_EQ(r.Money().Raw(), -10000);
    EXPECT_EQ(r.Remaining(), 0u);
    try {
        r.U8();
        FAIL() << "reading past the end must throw";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "damaged");
    }
}

}  // namespace
}  // namespace cindral
