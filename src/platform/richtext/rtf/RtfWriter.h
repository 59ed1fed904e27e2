#pragma once

#include "platform/richtext/rtf/RtfDocument.h"

#include <string>

namespace cindral::rtf {

// Writes a document as RTF that ReadRtf reads back to the same document (up to what RTF
// cannot tell apart), so that writing what was read gives the same bytes again. Backslashes
// and braces are escaped; every character outside ASCII is written as \uN with a hex-byte
// fallback for readers that do not know \u (its Windows-1252 byte, else \'3f, "?"). Fields of the program are written
// as fields whose instruction keeps the field's data (RtfFieldCode.h). A page break is written as \pagebb on the
// paragraph that starts the new page; every cell gets a right edge beyond the one before it,
// cells without a width sharing the page's width (RtfTableLayout.h). The document's sections
// (written only) each begin a page with their own paper, margins, page numbering and running
// header; the paragraph starting a section writes no page break of its own.
std::string WriteRtf(const Document& document);

}  // namespace cindral::rtf
