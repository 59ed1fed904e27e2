#pragma once

namespace cindral {

// The PDF writer compresses every page's content when the next page starts or the document
// ends, at zlib's default level (6); most of a published page is text, placed glyph by glyph,
// so that compressing it costs as much as writing it. While a FastPdfStreams lives on a thread,
// a stream compressed there at the default level is compressed at level 3 instead: the same
// content, 40 % of the work, a PDF some 8 to 15 % larger. A level asked for expressly, and
// every other thread, are left alone. Scopes nest.
class FastPdfStreams {
public:
    FastPdfStreams();
    ~FastPdfStreams();
    FastPdfStreams(const FastPdfStreams&) = delete;
    FastPdfStreams& operator=(const FastPdfStreams&) = delete;
};

}  // namespace cindral
