#pragma once

#include "model/ByteIO.h"
#include "model/FixedText.h"
#include "model/IndexedArray.h"
#include "model/PlanRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace cindral {

// The entries of a plan file's outline block: each a 46-byte PlanChunk header followed by
// ChunkLength bytes of payload, up to and including an EndChunk.

enum PlanChunkType : Long {
    NodeChunk = 0,          // an outline node; payload: its caption
    TopicChunk = 1,         // payload: the whole topic file of the node with that key
    AppendixTextChunk = 5,  // payload: AppendixText
    TitlePageChunk = 6,     // payload: TitlePageInfo
    EndChunk = 999,         // no payload
};

struct PlanChunk {
    Long ChunkType = 0;
    FixedText<8> ChunkKey;  // left-aligned, blank-padded; read back trimmed
    Integer PrintFlag = 0;  // -1 when the node is selected for printing
    Integer SpellFlag = 0;  // -1 when the node's text waits for a spelling check
    IndexedArray<Byte, 1, 6> Reserved{};
    IndexedArray<Long, 1, 5> ChunkAttr{};  // ChunkAttr(1): the node's OutlineImage
    Long ChunkLength = 0;

    template <class V>
    void Fields(V& v) {
        v(ChunkType);
        v(ChunkKey);
        v(PrintFlag);
        v(SpellFlag);
        v(Reserved);
        v(ChunkAttr);
        v(ChunkLength);
    }
    template <class V>
    void Fields(V& v) const {
        const_cast<PlanChunk*>(this)->Fields(v);
    }
    bool operator==(const PlanChunk&) const = default;
    static constexpr std::size_t FileSize = 46;
};

// One entry as read: the header and its payload bytes.
struct PlanChunkEntry {
    PlanChunk Header;
    std::string Payload;

    // The key with its blanks trimmed.
    std::string Key() const { return Header.ChunkKey.Trimmed(); }
};

// Writes a header (ChunkLength set from the payload) and the payload. Throws cindral::Error for a
// payload too long for a chunk.
void WritePlanChunk(ByteWriter& out, PlanChunk header, std::string_view payload);

// Reads the entries of an outline block up to and including its EndChunk; bytes after it are
// ignored. Everything is checked before use: a header cut short, a missing EndChunk, a length
// below 0 or beyond the bytes left, and a node or topic key other than "R"/"I" and digits
// throw cindral::Error saying what is wrong. Entries of unknown types are kept as read.
std::vector<PlanChunkEntry> DecodePlanChunks(std::string_view block);

// The flags of a node's SectionTag: -1 when the digit at that place is not 0.
void ParseSectionTag(std::string_view tag, PlanChunk& header);
// "00000" with character 1 "1" when the print flag is set (not 0), character 2 "1" when the
// spelling flag is.
std::string BuildSectionTag(const PlanChunk& header);
// The tag of a new node: selected for printing, no spell check pending ("10000").
std::string DefaultSectionTag();
// Character 1 of a tag is "1": the node goes into the bound plan.
bool IsSectionPrinted(std::string_view tag);
// Character 2 of a tag is "1": the node's text changed since its last spell check.
bool IsSpellCheckPending(std::string_view tag);

}  // namespace cindral
