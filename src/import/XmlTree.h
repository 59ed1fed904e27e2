#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cindral {

// One element of an XML document read from outside: its name, attributes, its own text and
// child elements, in document order. Names compare exactly, with case.
struct XmlElement {
    std::string Name;
    std::size_t Line = 0;  // where the element starts, from 1
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::string OwnText;  // character data directly inside the element
    std::vector<XmlElement> Children;

    // The attribute's value, or nothing when the element has none of that name.
    std::optional<std::string> Attribute(std::string_view name) const;
    // The element's text: all character data inside it, nested elements' included.
    std::string Text() const;
};

// Limits of what is read from outside. No document we read needs more than a handful of
// attributes on one element; an element with more is refused before the XML reader sees it
// (the reader's check for repeated attributes takes time with the square of their number).
inline constexpr std::size_t kMaxXmlDepth = 64;
inline constexpr std::size_t kMaxXmlAttributes = 64;

// Why a document was refused: the line (from 1; 0 when the document as a whole is) and what
// is wrong there, in words for the user.
struct XmlReadFailure {
    std::size_t Line = 0;
    std::string What;
};

// Which elements a reading stores, asked for each element below the root with the stored
// elements open around it (the root first) and its name. An element not kept is read and
// refused as any other, but neither it nor anything inside it is stored. No filter keeps all.
using XmlKeep = bool (*)(std::span<const XmlElement* const> open, std::string_view name);

// Reads a whole document. Nothing when it is empty, not well-formed, larger than maxBytes,
// nested deeper than kMaxXmlDepth, has an element with more than kMaxXmlAttributes
// attributes, or holds a document type declaration: no DTD and no entity of one is ever read,
// so no outside file is opened and no entity is expanded. The reason goes into failure when
// one is given.
std::optional<XmlElement> ReadXmlDocument(std::string_view text, std::size_t maxBytes,
                                          XmlReadFailure* failure = nullptr, XmlKeep keep = nullptr);

// Reads a document as ReadXmlDocument does, but stops at the start of the first element named
// stopAt (a Latin-1 name): the tree then holds everything before it, and what follows is not
// read. For a large report when only its head is wanted.
std::optional<XmlElement> ReadXmlDocumentHead(std::string_view text, std::size_t maxBytes, const char* stopAt);

// Every element of the tree of this name, the root included, in document order.
std::vector<const XmlElement*> ElementsByTagName(const XmlElement& root, std::string_view name);

}  // namespace cindral
