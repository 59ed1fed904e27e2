#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cindral {

// One element of an XML document read from outside: its name, attributes, its own text and
// child elements, in document order. Names compare exactly, with case.
struct XmlElement {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::string OwnText;  // character data directly inside the element
    std::vector<XmlElement> Children;

    // The attribute's value, or nothing when the element has none of that name.
    std::optional<std::string> Attribute(std::string_view name) const;
    // The element's text: all character data inside it, nested elements' included.
    std::string Text() const;
};

// Limits of what is read from outside.
inline constexpr std::size_t kMaxXmlDepth = 64;

// Reads a whole document. Nothing when it is empty, not well-formed, larger than maxBytes,
// nested deeper than kMaxXmlDepth, or holds a document type declaration: no DTD and no entity
// of one is ever read, so no outside file is opened and no entity is expanded.
std::optional<XmlElement> ReadXmlDocument(std::string_view text, std::size_t maxBytes);

// Every element of the tree of this name, the root included, in document order.
std::vector<const XmlElement*> ElementsByTagName(const XmlElement& root, std::string_view name);

}  // namespace cindral
