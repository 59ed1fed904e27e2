#include "import/XmlTree.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <algorithm>

namespace cindral {
namespace {

// UTF-8 of a text of the reader; names and most values are plain ASCII, copied directly.
std::string Utf8(QStringView text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) return text.toUtf8().toStdString();
        out.push_back(static_cast<char>(c.unicode()));
    }
    return out;
}

void Collect(const XmlElement& element, std::string_view name, std::vector<const XmlElement*>& out) {
    if (element.Name == name) out.push_back(&element);
    for (const XmlElement& child : element.Children) Collect(child, name, out);
}

void AppendText(const XmlElement& element, std::string& out) {
    out += element.OwnText;
    for (const XmlElement& child : element.Children) AppendText(child, out);
}

std::size_t LineAt(std::string_view text, std::size_t offset) {
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
    return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

// Where the first start tag with more than kMaxXmlAttributes attributes begins, or npos. One
// pass over the text: comments, CDATA sections and processing instructions are stepped over,
// and an equals sign outside quotes inside a start tag counts one attribute.
std::size_t CrowdedStartTag(std::string_view text) {
    std::size_t i = 0;
    const auto skipPast = [&text, &i](std::string_view end) {
        const std::size_t at = text.find(end, i);
        i = at == std::string_view::npos ? text.size() : at + end.size();
    };
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--")) {
            i += 4;
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            i += 9;
            skipPast("]]>");
        } else if (rest.starts_with("<?")) {
            i += 2;
            skipPast("?>");
        } else if (rest.starts_with("</") || rest.starts_with("<!")) {
            ++i;
        } else {
            const std::size_t start = i;
            std::size_t count = 0;
            char quote = 0;
            for (++i; i < text.size(); ++i) {
                const char c = text[i];
                if (quote != 0) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    if (++count > kMaxXmlAttributes) return start;
                } else if (c == '>' || c == '<') {
                    break;
                }
            }
        }
    }
    return std::string_view::npos;
}

// The reason a token of the reader stops the reading; empty for tokens that do not.
std::string RefusedToken(QXmlStreamReader::TokenType token) {
    switch (token) {
        case QXmlStreamReader::DTD:
            return "a document type declaration is not accepted";
        case QXmlStreamReader::EntityReference:
            return "an entity reference is not accepted";
        default:
            return {};
    }
}

void Refuse(XmlReadFailure* failure, std::size_t line, std::string what) {
    if (failure != nullptr && failure->What.empty()) *failure = XmlReadFailure{line, std::move(what)};
}

void RefuseAtReader(const QXmlStreamReader& reader, XmlReadFailure* failure, std::string what = {}) {
    if (what.empty()) what = reader.hasError() ? reader.errorString().toStdString() : "the document ends too early";
    while (!what.empty() && what.back() == '.') what.pop_back();
    Refuse(failure, static_cast<std::size_t>(std::max<qint64>(reader.lineNumber(), 1)), std::move(what));
}

// Where a reading of the head of a document ends: the first element of this name, when one is
// given. Reached tells the callers above to return at once.
struct ReadStop {
    QLatin1String Name;
    bool Reached = false;
};

// Reads the element whose start the reader stands on, with everything inside it (up to the
// stop, when one is given).
bool ReadElement(QXmlStreamReader& reader, XmlElement& element, std::size_t depth, XmlReadFailure* failure,
                 ReadStop* stop = nullptr) {
    if (depth > kMaxXmlDepth) {
        RefuseAtReader(reader, failure,
                       "elements are nested more than " + std::to_string(kMaxXmlDepth) + " levels deep");
        return false;
    }
    element.Line = static_cast<std::size_t>(reader.lineNumber());
    element.Name = Utf8(reader.name());
    const QXmlStreamAttributes attributes = reader.attributes();
    element.Attributes.reserve(static_cast<std::size_t>(attributes.size()));
    for (const QXmlStreamAttribute& attribute : attributes) {
        element.Attributes.emplace_back(Utf8(attribute.qualifiedName()), Utf8(attribute.value()));
    }
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
            case QXmlStreamReader::StartElement:
                if (stop != nullptr && reader.name() == stop->Name) {
                    stop->Reached = true;
                    return true;
                }
                element.Children.emplace_back();
                if (!ReadElement(reader, element.Children.back(), depth + 1, failure, stop)) return false;
                if (stop != nullptr && stop->Reached) return true;
                break;
            case QXmlStreamReader::Characters:
                element.OwnText += Utf8(reader.text());
                break;
            case QXmlStreamReader::EndElement:
                return true;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::Invalid:
                RefuseAtReader(reader, failure, RefusedToken(token));
                return false;
            default:
                break;
        }
    }
    RefuseAtReader(reader, failure);
    return false;
}

}  // namespace

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    for (const auto& [key, value] : Attributes) {
        if (key == name) return value;
    }
    return std::nullopt;
}

std::string XmlElement::Text() const {
    std::string out;
    AppendText(*this, out);
    return out;
}

namespace {

std::optional<XmlElement> ReadDocument(std::string_view text, std::size_t maxBytes, XmlReadFailure* failure,
                                       ReadStop* stop) {
    if (text.empty()) {
        Refuse(failure, 0, "it is empty");
        return std::nullopt;
    }
    if (text.size() > maxBytes) {
        Refuse(failure, 0, "it is larger than " + std::to_string(maxBytes >> 20) + " MB");
        return std::nullopt;
    }
    if (const std::size_t crowded = CrowdedStartTag(text); crowded != std::string_view::npos) {
        Refuse(failure, LineAt(text, crowded),
               "an element has more than " + std::to_string(kMaxXmlAttributes) + " attributes");
        return std::nullopt;
    }
    // The reader works on the caller's bytes, which outlive it: no copy of a large response.
    QXmlStreamReader reader(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    std::optional<XmlElement> root;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
            case QXmlStreamReader::StartElement:
                if (root) {  // a second root cannot be
                    RefuseAtReader(reader, failure, "a second root element follows the first");
                    return std::nullopt;
                }
                root.emplace();
                if (!ReadElement(reader, *root, 1, failure, stop)) return std::nullopt;
                if (stop != nullptr && stop->Reached) return root;
                break;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::Invalid:
                RefuseAtReader(reader, failure, RefusedToken(token));
                return std::nullopt;
            default:
                break;
        }
    }
    if (reader.hasError() || !root) {
        RefuseAtReader(reader, failure, reader.hasError() || root ? std::string() : "it holds no element");
        return std::nullopt;
    }
    return root;
}

}  // namespace

std::optional<XmlElement> ReadXmlDocument(std::string_view text, std::size_t maxBytes, XmlReadFailure* failure) {
    return ReadDocument(text, maxBytes, failure, nullptr);
}

std::optional<XmlElement> ReadXmlDocumentHead(std::string_view text, std::size_t maxBytes, const char* stopAt) {
    ReadStop stop{QLatin1String(stopAt)};
    return ReadDocument(text, maxBytes, nullptr, &stop);
}

std::vector<const XmlElement*> ElementsByTagName(const XmlElement& root, std::string_view name) {
    std::vector<const XmlElement*> out;
    Collect(root, name, out);
    return out;
}

}  // namespace cindral
