#include "import/XmlPlainReader.h"

#include "platform/memory/LargePages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

namespace cindral {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Name bytes: kNameStart for letters and '_', kNameChar for those, digits, '-' and '.'.
constexpr unsigned char kNameStart = 1;
constexpr unsigned char kNameChar = 2;

constexpr std::array<unsigned char, 256> NameBytes() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool inside = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
        table[static_cast<std::size_t>(c)] =
            static_cast<unsigned char>((start ? kNameStart : 0) | (inside ? kNameChar : 0));
    }
    return table;
}

constexpr std::array<unsigned char, 256> kNameBytes = NameBytes();

bool IsNameStart(char c) {
    return (kNameBytes[static_cast<unsigned char>(c)] & kNameStart) != 0;
}

bool IsNameChar(char c) {
    return (kNameBytes[static_cast<unsigned char>(c)] & kNameChar) != 0;
}

// The length of the UTF-8 sequence of an XML character that starts at i (its lead byte 0x80 or
// above), 0 when the bytes there are not one: malformed, overlong, a surrogate, beyond U+10FFFF,
// or U+FFFE and U+FFFF, which are no XML characters.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto at = [&text, i](std::size_t k) {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
    };
    const auto follows = [&at](std::size_t k, unsigned low = 0x80, unsigned high = 0xBF) {
        return at(k) >= low && at(k) <= high;
    };
    const unsigned lead = at(0);
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead == 0xE0) return follows(1, 0xA0) && follows(2) ? 3 : 0;
    if (lead == 0xED) return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;
    if (lead == 0xEF) return follows(1) && follows(2) && !(at(1) == 0xBF && at(2) >= 0xBE) ? 3 : 0;
    if (lead >= 0xE1 && lead <= 0xEE) return follows(1) && follows(2) ? 3 : 0;
    if (lead == 0xF0) return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return follows(1) && follows(2) && follows(3) ? 4 : 0;
    if (lead == 0xF4) return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
    return 0;
}

// Bytes that end a run of plain characters in text (kInText) and in attribute values
// (kInValue): markup, references, control characters and the start of a multi-byte character.
constexpr unsigned char kInText = 1;
constexpr unsigned char kInValue = 2;

constexpr std::array<unsigned char, 256> SpecialBytes() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[static_cast<std::size_t>(c)] = kInText | kInValue;
    table['\n'] = kInValue;
    table['\t'] = kInValue;
    for (int c = 0x80; c < 0x100; ++c) table[static_cast<std::size_t>(c)] = kInText | kInValue;
    table['<'] = kInText | kInValue;
    table['&'] = kInText | kInValue;
    table[']'] = kInText;
    table['"'] = kInValue;
    table['\''] = kInValue;
    return table;
}

constexpr std::array<unsigned char, 256> kSpecial = SpecialBytes();

bool Utf8Throughout(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (i + 8 <= text.size()) {  // ASCII is passed over eight bytes at a time
            std::uint64_t eight = 0;
            std::memcpy(&eight, text.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080u) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8Length(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

class PlainReader {
public:
    PlainReader(std::string_view text, XmlKeep keep, std::string_view stopAt)
        : text_(text), keep_(keep), stopAt_(stopAt) {}

    // False when the text is not of the plain form.
    bool Read(XmlElement& root) {
        if (!Declaration()) return false;
        SkipSpace();
        if (!Peek('<')) return false;
        bool empty = false;
        if (!StartTag(&root, empty)) return false;
        if (!empty) {
            open_.push_back(&root);
            const bool read = Content(&root, root.Name, 1);
            open_.pop_back();
            if (!read) return false;
            // Qt's reader decodes the whole text before it reads: bytes that are not UTF-8 after
            // the stop refuse the document as well.
            if (stopped_) return Utf8Throughout(text_.substr(i_));
        }
        SkipSpace();
        return i_ == text_.size();
    }

    std::size_t Position() const { return i_; }

private:
    bool Peek(char c) const { return i_ < text_.size() && text_[i_] == c; }
    bool Follows(std::string_view what) const { return text_.substr(i_).starts_with(what); }

    void SkipSpace() {
        while (i_ < text_.size() && IsSpace(text_[i_])) ++i_;
    }

    // The line of the byte at offset, counted on from the last one asked (offsets only grow).
    std::size_t LineAt(std::size_t offset) {
        line_ += static_cast<std::size_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(lineFrom_),
                                                     text_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
        lineFrom_ = offset;
        return line_;
    }

    // The '=' after an attribute's name and the quote that opens its value, read past.
    bool ValueStart(char& quote) {
        SkipSpace();
        if (!Peek('=')) return false;
        ++i_;
        SkipSpace();
        if (!Peek('"') && !Peek('\'')) return false;
        quote = text_[i_++];
        return true;
    }

    // <?xml version="1.0"?>, with encoding="UTF-8" at most; none at all is as good.
    bool Declaration() {
        if (!Follows("<?xml")) return true;
        i_ += 5;
        const auto pseudoAttribute = [this](std::string_view name, std::string_view value) {
            const std::size_t from = i_;
            SkipSpace();
            if (i_ == from || !Follows(name)) return false;
            i_ += name.size();
            char quote = 0;
            if (!ValueStart(quote) || !Follows(value)) return false;
            i_ += value.size();
            if (!Peek(quote)) return false;
            ++i_;
            return true;
        };
        if (!pseudoAttribute("version", "1.0")) return false;
        const std::size_t afterVersion = i_;
        if (!pseudoAttribute("encoding", "UTF-8")) i_ = afterVersion;
        SkipSpace();
        if (!Follows("?>")) return false;
        i_ += 2;
        return true;
    }

    bool Name(std::string_view& name) {
        const std::size_t from = i_;
        if (from >= text_.size() || !IsNameStart(text_[from])) return false;
        std::size_t end = from + 1;
        while (end < text_.size() && IsNameChar(text_[end])) ++end;
        i_ = end;
        name = text_.substr(from, end - from);
        // Names from "xml" on are reserved (xmlns declares a namespace, not an attribute).
        return !(name.size() >= 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l');
    }

    // One of the five predefined entity references at i_ (on its '&'), appended to out.
    bool Reference(std::string* out) {
        static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities = {
            {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
        for (const auto& [reference, c] : kEntities) {
            if (!Follows(reference)) continue;
            if (out != nullptr) out->push_back(c);
            i_ += reference.size();
            return true;
        }
        return false;
    }

    // Characters up to the next '<' (text) or the closing quote (an attribute value), appended
    // to out when one is given.
    bool Characters(unsigned char kind, char quote, std::string* out) {
        while (true) {
            std::size_t end = i_;
            while (end < text_.size() && (kSpecial[static_cast<unsigned char>(text_[end])] & kind) == 0) ++end;
            if (out != nullptr) out->append(text_.data() + i_, end - i_);
            i_ = end;
            if (i_ >= text_.size()) return false;
            const char c = text_[i_];
            if (c == '<') return kind == kInText;
            if (c == '&') {
                if (!Reference(out)) return false;
            } else if (c == ']') {
                if (Follows("]]>")) return false;
                if (out != nullptr) out->push_back(c);
                ++i_;
            } else if (c == '"' || c == '\'') {
                if (c == quote) return true;
                if (out != nullptr) out->push_back(c);
                ++i_;
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                const std::size_t length = Utf8Length(text_, i_);
                if (length == 0) return false;
                if (out != nullptr) out->append(text_.data() + i_, length);
                i_ += length;
            } else {
                return false;  // a control character, a carriage return, a tab or line feed in a value
            }
        }
    }

    // An attribute value read before, its references replaced.
    static std::string Decoded(std::string_view raw) {
        std::string out;
        out.reserve(raw.size());
        for (std::size_t at = 0; at < raw.size();) {
            const std::size_t reference = raw.find('&', at);
            out.append(raw.substr(at, reference - at));
            if (reference == std::string_view::npos) break;
            const std::size_t end = raw.find(';', reference);
            const std::string_view name = raw.substr(reference + 1, end - reference - 1);
            out.push_back(name == "amp" ? '&' : name == "lt" ? '<' : name == "gt" ? '>' : name == "quot" ? '"' : '\'');
            at = end + 1;
        }
        return out;
    }

    // The start tag at i_ (on its '<'); element is null for an element that is not stored.
    bool StartTag(XmlElement* element, bool& empty) {
        ++i_;
        std::string_view name;
        if (!Name(name)) return false;
        // Where each attribute's name and value (as written, between the quotes) stand; left
        // unset beyond the count.
        struct Span {
            std::size_t From;
            std::size_t Size;
        };
        Span names[kMaxXmlAttributes];
        Span values[kMaxXmlAttributes];
        const auto view = [this](Span span) { return text_.substr(span.From, span.Size); };
        std::size_t count = 0;
        while (true) {
            const std::size_t from = i_;
            SkipSpace();
            if (Follows("/>") || Peek('>')) break;
            std::string_view attribute;
            if (i_ == from || !Name(attribute)) return false;
            if (count == kMaxXmlAttributes) return false;
            for (std::size_t a = 0; a < count; ++a) {
                if (view(names[a]) == attribute) return false;
            }
            char quote = 0;
            if (!ValueStart(quote)) return false;
            const std::size_t start = i_;
            if (!Characters(kInValue, quote, nullptr)) return false;
            names[count] = Span{static_cast<std::size_t>(attribute.data() - text_.data()), attribute.size()};
            values[count++] = Span{start, i_ - start};
            ++i_;
        }
        empty = Peek('/');
        i_ += empty ? 2 : 1;
        if (element != nullptr) {
            element->Name = name;
            element->Line = LineAt(i_ - 1);
            element->Attributes.reserve(count);
            for (std::size_t a = 0; a < count; ++a) {
                const std::string_view value = view(values[a]);
                element->Attributes.emplace_back(std::string(view(names[a])), value.find('&') == std::string_view::npos
                                                                                  ? std::string(value)
                                                                                  : Decoded(value));
            }
        }
        return true;
    }

    // Moves the children read into the scratch list of their depth into their element, in one
    // allocation; a long list (the accounts of a file, the rows of a report) is handed over
    // whole instead, without a copy.
    void TakeChildren(XmlElement* element, std::size_t depth) {
        std::vector<XmlElement>& children = scratch_[depth];
        // Handed over whole only when it is mostly used: a list that stayed short of the room
        // made for it is copied, and the room kept for the next list at this depth.
        if (element != nullptr && element->Children.empty() && children.size() >= 1024 &&
            children.size() >= children.capacity() / 2) {
            element->Children.swap(children);
        } else if (element != nullptr && !children.empty()) {
            element->Children.reserve(element->Children.size() + children.size());
            std::move(children.begin(), children.end(), std::back_inserter(element->Children));
        }
        children.clear();
    }

    // A new element at the end of the scratch list of a depth. A list that grows long gets room
    // at once for as many elements as the rest of the text would hold at the bytes per element
    // the list has taken so far, and a quarter more: the room is only reserved, its memory is
    // touched as the list fills, and the list is not moved again while it grows as it began.
    XmlElement& NewChild(std::size_t depth) {
        std::vector<XmlElement>& children = scratch_[depth];
        if (children.empty()) listStart_[depth] = i_;
        if (children.size() == children.capacity() && children.size() >= 4096) {
            const std::size_t perElement = std::max<std::size_t>((i_ - listStart_[depth]) / children.size(), 1);
            const std::size_t more = (text_.size() - i_) / perElement;
            try {
                children.reserve(children.size() + std::max(more + more / 4, children.size()) + 1);
                AskForLargePages(children.data(), children.capacity() * sizeof(XmlElement));
            } catch (const std::bad_alloc&) {
                // no room for all at once: the list grows step by step
            }
        }
        return children.emplace_back();
    }

    // The content of the element whose start tag was just read, through its end tag. Its
    // children gather in the scratch list of its depth (no element is open twice at a depth).
    bool Content(XmlElement* element, std::string_view name, std::size_t depth) {
        while (true) {
            if (!Characters(kInText, 0, element != nullptr ? &element->OwnText : nullptr)) return false;
            if (Follows("</")) {
                i_ += 2;
                // The element's own name, and no longer one.
                if (!Follows(name)) return false;
                i_ += name.size();
                if (i_ < text_.size() && IsNameChar(text_[i_])) return false;
                SkipSpace();
                if (!Peek('>')) return false;
                ++i_;
                TakeChildren(element, depth);
                return true;
            }
            if (Follows("<!") || Follows("<?")) return false;
            XmlElement* child = nullptr;
            std::string_view childName;
            {
                // The name is looked at before the element is made, to ask whether to keep it.
                const std::size_t at = i_;
                ++i_;
                if (!Name(childName)) return false;
                i_ = at;
            }
            const bool keep = element != nullptr && (keep_ == nullptr || keep_(open_, childName));
            if (keep) child = &NewChild(depth);
            bool empty = false;
            if (!StartTag(child, empty)) return false;
            if (!stopAt_.empty() && childName == stopAt_) {
                if (child != nullptr) scratch_[depth].pop_back();
                stopped_ = true;
                TakeChildren(element, depth);
                return true;
            }
            if (depth + 1 > kMaxXmlDepth) return false;
            if (empty) continue;
            if (child != nullptr) open_.push_back(child);
            const bool read = Content(child, childName, depth + 1);
            if (child != nullptr) open_.pop_back();
            if (!read) return false;
            if (stopped_) {
                TakeChildren(element, depth);
                return true;
            }
        }
    }

    std::string_view text_;
    XmlKeep keep_;
    std::string_view stopAt_;
    std::size_t i_ = 0;
    std::size_t lineFrom_ = 0;
    std::size_t line_ = 1;
    std::vector<const XmlElement*> open_;
    // The children read so far of the element open at each depth (the root's at 1); made in
    // full up front, so that an element in one stays where it is while its own are read.
    std::vector<std::vector<XmlElement>> scratch_ = std::vector<std::vector<XmlElement>>(kMaxXmlDepth + 1);
    // Where the scratch list of each depth took its first element.
    std::array<std::size_t, kMaxXmlDepth + 1> listStart_{};
    bool stopped_ = false;
};

}  // namespace

std::optional<XmlElement> ReadPlainXml(std::string_view text, XmlKeep keep, std::string_view stopAt,
                                       std::size_t& rest) {
    PlainReader reader(text, keep, stopAt);
    std::optional<XmlElement> root(std::in_place);
    if (!reader.Read(*root)) return std::nullopt;
    rest = reader.Position();
    return root;
}

}  // namespace cindral
