#pragma once

#include "platform/richtext/rtf/RtfDocument.h"

#include <string>

namespace cindral::rtf {

// Writes a document as RTF that ReadRtf reads back to the same document (up to what RTF
// cannot tell apart), so that writing what was read gives the same bytes again. Backslashes
// and braces are escaped; characters outside Windows-1252 are written as \uN with \'3f ("?")
// for readers that do not know \u. Fields of the program are written as fields whose
// instruction keeps the field's data (RtfFieldCode.h). A page break is written as \pagebb on the
// paragraph that starts the new page; every cell gets a right edge beyond the one before it,
// cells without a width sharing the page's width (RtfTableLayout.h).
std::string WriteRtf(const Document& document);

}  // namespace cindral::rtf
