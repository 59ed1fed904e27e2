/*
 * Small accessors shared by the RTF tests for reaching into a Document's blocks and runs and
 * turning paragraphs into comparable text.
 */
#pragma once

#include "platform/richtext/rtf/RtfDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace cindral::rtf::testing {

inline const Paragraph& ParagraphAt(const Document& document, std::size_t index) {
    // The block at index must be a paragraph. at() throws for an index out of range, and a table
    // throws with a message that names the mismatch.
    const auto* paragraph = std::get_if<Paragraph>(&document.blocks.at(index));
    if (paragraph == nullptr) throw std::runtime_error("block is not a paragraph");
    return *paragraph;
}

inline const Table& TableAt(const Document& document, std::size_t index) {
    const auto* table = std::get_if<Table>(&document.blocks.at(index));
    if (table == nullptr) throw std::runtime_error("block is not a table");
    return *table;
}

// The text of a paragraph, pictures as "[picture]".
inline std::string TextOf(const Paragraph& paragraph) {
    std::string text;
    // Any content that is not a string counts as a picture, so a paragraph with a picture and then
    // "a" gives "[picture]a".
    for (const Inline& piece : paragraph.content) {
        if (const auto* run = std::get_if<std::string>(&piece.content)) {
            text += *run;
        } else {
            text += "[picture]";
        }
    }
    return text;
}

// This throws std::bad_variant_access when the run holds a picture.
inline const std::string& RunText(const Inline& piece) {
    return std::get<std::string>(piece.content);
}

}  // namespace cindral::rtf::testing
