#pragma once

#include "import/XmlTree.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace cindral {

// The two readers behind ReadXmlDocument.
//
// The plain reader reads straight from the UTF-8 bytes, without Qt's reader, and only the plain
// form our processor writes and company files are written in: an optional declaration
// <?xml version="1.0"?> (with encoding="UTF-8" at most), then one element of elements,
// attributes, text and the five predefined entity references, names of ASCII letters, digits,
// '_', '-' and '.', no more than kMaxXmlDepth levels and kMaxXmlAttributes attributes on an
// element. Anything else - a comment, a processing instruction, CDATA, a document type, a
// character reference, a carriage return, a tab or line feed inside an attribute value, a
// prefixed or reserved name, a byte that is not UTF-8, and every fault - makes it give up
// (nothing), and the general reader on Qt's reader then decides, with its own refusals and
// their messages. What the plain reader reads, the general reader reads the same.
//
// Both read elements for which `keep` says no (see XmlTree.h) without storing them, and both
// stop at the start of the first element named stopAt when one is given: what follows is read by
// neither. The plain reader then sets `rest` to where it stopped; the caller checks what follows
// for crowded start tags, as the general reader checks the whole text before it starts.
std::optional<XmlElement> ReadPlainXml(std::string_view text, XmlKeep keep, std::string_view stopAt, std::size_t& rest);

// The general reader: the size, crowded start tag and XML checks of ReadXmlDocument on Qt's
// reader, for any text.
std::optional<XmlElement> ReadGeneralXml(std::string_view text, std::size_t maxBytes, XmlReadFailure* failure,
                                         XmlKeep keep, std::string_view stopAt);

}  // namespace cindral
