#include "binder/PdfStreamCompression.h"

#include <zlib.h>

namespace cindral {

namespace {

// Levels 1 to 3 are zlib's quick ones: on published pages they cost about the same, and 3
// compresses best of them.
constexpr int kFastLevel = 3;

thread_local int fastScopes = 0;

}  // namespace

FastPdfStreams::FastPdfStreams() {
    ++fastScopes;
}

FastPdfStreams::~FastPdfStreams() {
    --fastScopes;
}

// The level a stream asked for at `level` is compressed at on this thread now.
int PdfStreamLevel(int level) {
    return fastScopes > 0 && level == Z_DEFAULT_COMPRESSION ? kFastLevel : level;
}

}  // namespace cindral

// The PDF writer starts each stream with zlib's deflateInit(), which calls this entry point with
// the level asked for. Defined in the program, it is the one every library of the process calls.
// It starts the stream as zlib's own does, with deflateInit2() and zlib's defaults for the rest
// (a 32 KB window, memory level 8, the default strategy), at the level PdfStreamLevel gives.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
    return deflateInit2_(stream, cindral::PdfStreamLevel(level), Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version,
                         streamSize);
}
