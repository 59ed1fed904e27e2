/*
 * Reads and writes the entries of an outline block, and converts a node's two flags to and from
 * the tag string the editor uses. DecodePlanChunks checks each header's length and key before
 * taking its payload, so a damaged block throws instead of being read past its end. Flags are
 * stored as -1 or 0, and the tag holds them as "1" or "0" in its first two characters.
 */
#include "model/PlanChunk.h"

#include "model/Codepage.h"
#include "model/Error.h"
#include "model/FileNames.h"
#include "model/RecordIO.h"

#include <limits>

namespace cindral {

namespace {

[[noreturn]] void Damaged(const std::string& what) {
    throw Error("The plan document's outline in this file is damaged: " + what + ".");
}

// A stored flag is -1 when set; any other value but 0 (a 1 written by hand, say) reads as set
// too, so that the tag and the save agree on it.
char FlagDigit(Integer flag) {
    return flag != 0 ? '1' : '0';
}

Integer FlagOf(std::string_view tag, std::size_t place) {
    // A tag too short for this place reads as clear, so an empty tag gives both flags 0.
    if (tag.size() <= place) return 0;
    const char c = tag[place];
    // Any digit 1 to 9 reads as set, while "0", a blank or any other character reads as clear: the
    // tag "01000" gives PrintFlag 0 and SpellFlag -1.
    return (c >= '1' && c <= '9') ? Integer{-1} : Integer{0};
}

}  // namespace

void WritePlanChunk(ByteWriter& out, PlanChunk header, std::string_view payload) {
    // ChunkLength is a Long, so a longer payload could not be recorded in its header.
    if (payload.size() > static_cast<std::size_t>(std::numeric_limits<Long>::max())) {
        throw Error("A text of the plan document is too long to be saved.");
    }
    // The end entry always records length 0, whatever payload is passed.
    header.ChunkLength = header.ChunkType == EndChunk ? 0 : static_cast<Long>(payload.size());
    WriteRecord(out, header);
    out.Raw(payload);
}

std::vector<PlanChunkEntry> DecodePlanChunks(std::string_view block) {
    std::vector<PlanChunkEntry> entries;
    ByteReader in(block);
    for (;;) {
        const std::size_t at = in.Position();
        // A block shorter than one header, the empty block included, fails here.
        if (in.Remaining() < PlanChunk::FileSize) Damaged("it ends without its end mark");
        PlanChunkEntry entry;
        ReadRecord(in, entry.Header);
        const PlanChunk& h = entry.Header;
        if (h.ChunkType == EndChunk) {
            entries.push_back(std::move(entry));
            return entries;
        }
        // The sign is checked before the cast, because a negative Long cast to size_t would pass
        // the comparison with the bytes left.
        if (h.ChunkLength < 0 || static_cast<std::size_t>(h.ChunkLength) > in.Remaining()) {
            Damaged("the entry at byte " + std::to_string(at) + " claims " + std::to_string(h.ChunkLength) +
                    " bytes where " + std::to_string(in.Remaining()) + " are left");
        }
        if ((h.ChunkType == NodeChunk || h.ChunkType == TopicChunk) && !IsOutlineKey(entry.Key())) {
            Damaged("the entry at byte " + std::to_string(at) + " has the key \"" + Windows1252ToUtf8(entry.Key()) +
                    "\", which is not an outline key");
        }
        // The payload is copied out of the block because the block is only a view.
        entry.Payload = std::string(in.Raw(static_cast<std::size_t>(h.ChunkLength)));
        entries.push_back(std::move(entry));
    }
}

void ParseSectionTag(std::string_view tag, PlanChunk& header) {
    header.PrintFlag = FlagOf(tag, 0);
    header.SpellFlag = FlagOf(tag, 1);
}

std::string DefaultSectionTag() {
    return "10000";
}

bool IsSectionPrinted(std::string_view tag) {
    return !tag.empty() && tag[0] == '1';
}

bool IsSpellCheckPending(std::string_view tag) {
    return tag.size() > 1 && tag[1] == '1';
}

std::string BuildSectionTag(const PlanChunk& header) {
    std::string tag = "00000";
    tag[0] = FlagDigit(header.PrintFlag);
    tag[1] = FlagDigit(header.SpellFlag);
    return tag;
}

}  // namespace cindral
