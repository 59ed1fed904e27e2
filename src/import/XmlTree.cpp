#include "import/XmlTree.h"

#include <QByteArray>
#include <QXmlStreamReader>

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

// Reads the element whose start the reader stands on, with everything inside it.
bool ReadElement(QXmlStreamReader& reader, XmlElement& element, std::size_t depth) {
    if (depth > kMaxXmlDepth) return false;
    element.Name = Utf8(reader.name());
    const QXmlStreamAttributes attributes = reader.attributes();
    element.Attributes.reserve(static_cast<std::size_t>(attributes.size()));
    for (const QXmlStreamAttribute& attribute : attributes) {
        element.Attributes.emplace_back(Utf8(attribute.qualifiedName()), Utf8(attribute.value()));
    }
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                element.Children.emplace_back();
                if (!ReadElement(reader, element.Children.back(), depth + 1)) return false;
                break;
            case QXmlStreamReader::Characters:
                element.OwnText += Utf8(reader.text());
                break;
            case QXmlStreamReader::EndElement:
                return true;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
        }
    }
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

std::optional<XmlElement> ReadXmlDocument(std::string_view text, std::size_t maxBytes) {
    if (text.empty() || text.size() > maxBytes) return std::nullopt;
    // The reader works on the caller's bytes, which outlive it: no copy of a large response.
    QXmlStreamReader reader(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    std::optional<XmlElement> root;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (root) return std::nullopt;  // a second root cannot be
                root.emplace();
                if (!ReadElement(reader, *root, 1)) return std::nullopt;
                break;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::Invalid:
                return std::nullopt;
            default:
                break;
        }
    }
    if (reader.hasError() || !root) return std::nullopt;
    return root;
}

std::vector<const XmlElement*> ElementsByTagName(const XmlElement& root, std::string_view name) {
    std::vector<const XmlElement*> out;
    Collect(root, name, out);
    return out;
}

}  // namespace cindral
