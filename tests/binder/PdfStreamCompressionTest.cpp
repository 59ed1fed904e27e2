/*
 * Checks that while a FastPdfStreams object lives, a stream deflated at zlib's default level comes
 * out byte for byte as at level 3 instead of level 6, and that this holds only on the thread that
 * made it. The helpers build a repetitive content stream and deflate it two ways: through
 * deflateInit, as the writer does, or through deflateInit2 at a stated level. The results are
 * compared and inflated back to check the round trip.
 */
#include "binder/PdfStreamCompression.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <thread>

namespace cindral {
namespace {

// Page content as the PDF writer makes it: text placed glyph by glyph.
std::string PageContent() {
    std::string content;
    for (int i = 0; i < 20000; ++i) {
        // With i = 1 this appends "7.812500 0 Td <0011> Tj\n"; the repeating pattern keeps the
        // output under a third of the input.
        content += std::to_string(i % 97 * 7.8125) + " 0 Td <00" + std::to_string(10 + i % 80) + "> Tj\n";
    }
    return content;
}

std::string Deflated(const std::string& data, z_stream& stream) {
    // deflateBound sizes the buffer so a single Z_FINISH call ends the stream; total_out then
    // trims it.
    std::string out(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// As the PDF writer starts a stream.
std::string AsTheWriterDeflates(const std::string& data, int level = Z_DEFAULT_COMPRESSION) {
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, level), Z_OK);
    return Deflated(data, stream);
}

// At a level, past the program's entry point.
std::string DeflatedAt(const std::string& data, int level) {
    z_stream stream{};
    // Window bits, memory level and strategy match deflateInit's defaults, so only the level can
    // change the bytes.
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    return Deflated(data, stream);
}

std::string Inflated(const std::string& data, std::size_t size) {
    std::string out(size, '\0');
    uLongf length = out.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(data.data()),
                         data.size()),
              Z_OK);
    out.resize(length);
    return out;
}

TEST(PdfStreamCompressionTest, TheDefaultLevelIsQuickOnlyInsideTheScopeAndOnlyOnItsThread) {
    const std::string content = PageContent();
    const std::string atDefault = DeflatedAt(content, 6);
    const std::string quick = DeflatedAt(content, 3);
    // If levels 3 and 6 gave the same bytes, the checks below could not tell them apart.
    ASSERT_NE(quick, atDefault);

    EXPECT_EQ(AsTheWriterDeflates(content), atDefault);
    {
        const FastPdfStreams fast;
        { const FastPdfStreams nested; }
        const std::string inside = AsTheWriterDeflates(content);
        EXPECT_EQ(inside, quick);
        EXPECT_EQ(Inflated(inside, content.size()), content);
        EXPECT_LT(inside.size(), content.size() / 3);
        // A level asked for expressly is kept.
        EXPECT_EQ(AsTheWriterDeflates(content, 9), DeflatedAt(content, 9));
        std::string onAnotherThread;
        // A new thread still gets level 6.
        std::thread([&] { onAnotherThread = AsTheWriterDeflates(content); }).join();
        EXPECT_EQ(onAnotherThread, atDefault);
    }
    EXPECT_EQ(AsTheWriterDeflates(content), atDefault);
}

}  // namespace
}  // namespace cindral
