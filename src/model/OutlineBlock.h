#pragma once

#include "model/Outline.h"
#include "model/PlanState.h"
#include "model/TempFolder.h"
#include "model/Workspace.h"

#include <string>
#include <string_view>

namespace cindral {

// Block 3 of the plan file, the plan document's outline: reading it into an OutlineBlock and
// writing one back.

// Builds the outline from the entries of a block (see DecodePlanChunks): a NodeChunk whose
// key begins with "R" is a section, any other NodeChunk a topic of the section before it;
// TopicChunk payloads become topic texts; the appendix and title page texts are converted to
// UTF-8. Throws cindral::Error for a damaged block, also for a topic before any section and for
// two nodes with the same key.
OutlineBlock ParseOutlineBlock(std::string_view block);

// The bytes of an outline block: all topic texts first, then each section followed by its
// topics, the appendix and title page texts when not empty, and the end mark. Throws
// cindral::Error for a key that is not an outline key.
std::string EncodeOutlineBlock(const OutlineBlock& outline);

// The topic files of the temporary folder, by key in sorted order, each read whole in pieces of
// 4,096 bytes, or copied from memory while it is the file StoreTopicFiles wrote. A file that cannot be read completely
// throws cindral::Error: a save never writes a topic whose length and bytes disagree.
std::vector<TopicText> ReadTopicFiles(const TempFolder& temp);

// Writes every topic text of the outline into its topic file (what the plan editor does when
// it builds its outline from a plan file) and remembers each in the folder's topic cache. Throws cindral::Error when a
// file cannot be written.
void StoreTopicFiles(const OutlineBlock& outline, const TempFolder& temp);

// Block 3 as the plan save writes it: lets the editor store the text it shows, then encodes the
// topic files, the editor's outline and the plan document's texts.
std::string WritePlanChunks(PlanEditorLink& editor, const TempFolder& temp, const PlanState& state);

}  // namespace cindral
