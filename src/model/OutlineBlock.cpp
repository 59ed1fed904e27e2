/*
 * Converts between the bytes of a plan file's outline block and an OutlineBlock, and moves topic
 * texts between that structure and the temporary folder's topic files. Parsing walks the decoded
 * entries once: each "R" node starts a new section, and any other node joins the last section
 * started. Encoding writes the topic texts, then each section followed by its topics, then the two
 * texts and the end mark. Captions and the two texts are stored as Windows-1252 and held in memory
 * as UTF-8, while topic payloads are kept byte for byte. WritePlanChunks joins these steps for a
 * save.
 */
#include "model/OutlineBlock.h"

#include "model/ByteIO.h"
#include "model/Codepage.h"
#include "model/Error.h"
#include "model/FileNames.h"
#include "model/PlanChunk.h"

#include <array>
#include <fstream>
#include <optional>
#include <set>
#include <system_error>

namespace cindral {

namespace fs = std::filesystem;

namespace {

// Pieces in which a topic file is copied.
constexpr std::size_t TopicPieceSize = 4096;

// The key is checked before any byte is written, so an encode throws rather than writing an entry
// that DecodePlanChunks would later reject as damaged.
PlanChunk KeyedHeader(PlanChunkType type, std::string_view key) {
    if (!IsOutlineKey(key)) throw Error("The outline key \"" + std::string(key) + "\" cannot be saved.");
    PlanChunk header;
    header.ChunkType = type;
    header.ChunkKey = key;
    return header;
}

void WriteNode(ByteWriter& out, const OutlineNode& node) {
    PlanChunk header = KeyedHeader(NodeChunk, node.Key);
    // ChunkAttr is indexed from 1, so [1] is its first slot; NodeOf reads the image back from the
    // same slot.
    header.ChunkAttr[1] = node.Image;
    // Only the first two tag characters reach the file, so characters 3 to 5 of any tag come back
    // as "0" after a save and read.
    ParseSectionTag(node.Tag, header);
    WritePlanChunk(out, header, Utf8ToWindows1252(node.Text));
}

void WriteText(ByteWriter& out, PlanChunkType type, const std::string& utf8) {
    // An empty text writes no entry at all, and parsing then leaves the field at its empty
    // default, so an empty text reads back as empty.
    if (utf8.empty()) return;
    PlanChunk header;
    header.ChunkType = type;
    // These entries are not outline nodes, so they carry a fixed key; DecodePlanChunks checks keys
    // only on node and topic entries.
    header.ChunkKey = "0";
    WritePlanChunk(out, header, Utf8ToWindows1252(utf8));
}

OutlineNode NodeOf(const PlanChunkEntry& entry) {
    OutlineNode node;
    node.Key = entry.Key();
    node.Text = Windows1252ToUtf8(entry.Payload);
    node.Image = entry.Header.ChunkAttr[1];
    // The tag is rebuilt from the two flags: PrintFlag -1 with SpellFlag 0 gives "10000".
    node.Tag = BuildSectionTag(entry.Header);
    return node;
}

std::string ReadTopicFile(const fs::path& file) {
    const auto failed = [&](const std::string& why) {
        return Error("The plan text \"" + file.filename().string() + "\" cannot be read: " + why + ".");
    };
    std::error_code ec;
    // The size taken before reading is the length the read must reach; a file that grows or
    // shrinks meanwhile fails the check after the loop.
    const std::uintmax_t length = fs::file_size(file, ec);
    if (ec) throw failed(ec.message());
    std::ifstream in(file, std::ios::binary);
    if (!in) throw failed("it cannot be opened");
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(length));
    std::array<char, TopicPieceSize> piece{};
    // A short last read sets eof and fail and ends the loop, but gcount still counts its bytes, so
    // they are appended first; an empty file appends nothing.
    while (in) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        bytes.append(piece.data(), static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end of the file sets failbit, so only badbit marks a read error; the length
    // comparison catches a file changed while it was read.
    if (in.bad() || bytes.size() != length) throw failed("it changed or could not be read to its end");
    return bytes;
}

}  // namespace

OutlineBlock ParseOutlineBlock(std::string_view block) {
    OutlineBlock outline;
    std::set<std::string> keys;
    for (PlanChunkEntry& entry : DecodePlanChunks(block)) {
        switch (entry.Header.ChunkType) {
            case NodeChunk:
                // One set holds the keys of sections and topics alike, so "R1" and "I1" may both
                // appear, but a second "I1" fails.
                if (!keys.insert(entry.Key()).second) {
                    throw Error("The plan document's outline in this file is damaged: the key \"" + entry.Key() +
                                "\" is used twice.");
                }
                if (entry.Key()[0] == 'R') {
                    outline.Sections.push_back(OutlineSection{NodeOf(entry), {}});
                } else if (outline.Sections.empty()) {
                    throw Error("The plan document's outline in this file is damaged: the topic \"" + entry.Key() +
                                "\" comes before any section.");
                } else {
                    outline.Sections.back().Topics.push_back(NodeOf(entry));
                }
                break;
            case TopicChunk:
                // The payload is moved because the entry is not used again; topic bytes get no
                // codepage conversion.
                outline.Topics.push_back(TopicText{entry.Key(), std::move(entry.Payload)});
                break;
            case AppendixTextChunk:
                outline.AppendixText = Windows1252ToUtf8(entry.Payload);
                break;
            case TitlePageChunk:
                outline.TitlePageInfo = Windows1252ToUtf8(entry.Payload);
                break;
            default:
                break;  // the end mark, or an entry this program does not use
        }
    }
    return outline;
}

std::string EncodeOutlineBlock(const OutlineBlock& outline) {
    ByteWriter out;
    // All topic texts go before any node, the order the block is written in.
    for (const TopicText& topic : outline.Topics) WritePlanChunk(out, KeyedHeader(TopicChunk, topic.Key), topic.Rtf);
    for (const OutlineSection& section : outline.Sections) {
        WriteNode(out, section.Node);
        for (const OutlineNode& topic : section.Topics) WriteNode(out, topic);
    }
    WriteText(out, AppendixTextChunk, outline.AppendixText);
    WriteText(out, TitlePageChunk, outline.TitlePageInfo);
    PlanChunk end;
    end.ChunkType = EndChunk;
    // The end entry has no payload, and WritePlanChunk sets its length to 0; without it
    // DecodePlanChunks rejects the whole block.
    WritePlanChunk(out, end, {});
    return out.Take();
}

std::vector<TopicText> ReadTopicFiles(const TempFolder& temp) {
    std::vector<TopicText> topics;
    for (const std::string& key : temp.TopicKeys()) {
        const fs::path file = temp.TopicFile(key);
        // While the cache still holds the bytes StoreTopicFiles wrote for this file, they are
        // taken from memory; otherwise the file is read from disk.
        std::optional<std::string> bytes = temp.Topics().Recall(file);
        topics.push_back(TopicText{key, bytes ? std::move(*bytes) : ReadTopicFile(file)});
    }
    return topics;
}

void StoreTopicFiles(const OutlineBlock& outline, const TempFolder& temp) {
    for (const TopicText& topic : outline.Topics) {
        const fs::path file = temp.TopicFile(topic.Key);
        // Truncation lets a shorter text replace a longer one completely.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(topic.Rtf.data(), static_cast<std::streamsize>(topic.Rtf.size()));
        // Closing before the check makes a failed flush show up in the stream state.
        out.close();
        if (!out) throw Error("The plan text \"" + file.filename().string() + "\" cannot be written.");
        // The text is remembered only after a successful write, so the cache never holds bytes the
        // file lacks.
        temp.Topics().Remember(file, topic.Rtf);
    }
}

std::string WritePlanChunks(PlanEditorLink& editor, const TempFolder& temp, const PlanState& state) {
    // This must come before ReadTopicFiles so that the text shown in the editor is in its topic
    // file when the files are read.
    editor.SaveCurrentRTF();
    OutlineBlock outline;
    outline.Topics = ReadTopicFiles(temp);
    // Sections come from the editor's tree, so captions, images and flags edited on screen are
    // what get saved.
    outline.Sections = editor.Outline();
    outline.AppendixText = state.AppendixText;
    outline.TitlePageInfo = state.TitlePageInfo;
    return EncodeOutlineBlock(outline);
}

}  // namespace cindral
