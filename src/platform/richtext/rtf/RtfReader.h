#pragma once

#include "platform/richtext/rtf/RtfDocument.h"

#include <cstddef>
#include <string_view>

namespace cindral::rtf {

// The largest input the reader takes.
inline constexpr std::size_t kMaxRtfBytes = 256u * 1024u * 1024u;

// Reads RTF: the RTF our writer writes and what common word processors write. Unknown control
// words and groups are skipped. Input that is not RTF, is incomplete, nests groups too deeply
// or holds numbers too large throws cindral::Error with a message for the user; no input
// makes it crash. Text in \'hh escapes and 8-bit bytes is read as Windows-1252.
Document ReadRtf(std::string_view input);

}  // namespace cindral::rtf
