#include "import/XmlTree.h"

#include "import/XmlPlainReader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <optional>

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

// The character just before the reader's position in the text (where it stops on a character it
// does not take), decoded as the reader decodes the text; none when it cannot be found.
std::optional<char32_t> CharacterBeforeReader(const QXmlStreamReader& reader, std::string_view text) {
    const qint64 offset = reader.characterOffset();
    if (offset <= 0) return std::nullopt;
    // No character takes more than four bytes, and a byte order mark no more than four.
    const std::size_t prefix = std::min(text.size(), static_cast<std::size_t>(offset) * 4 + 4);
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(prefix));
    const QByteArray declared = reader.documentEncoding().toLatin1();
    QStringDecoder decoder =
        !declared.isEmpty() ? QStringDecoder(declared.constData())
                            : QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    if (!decoder.isValid()) return std::nullopt;
    const QString decoded = decoder(bytes);
    if (decoded.size() < offset) return std::nullopt;
    const QStringView before = QStringView(decoded).left(offset);
    const char16_t last = before.back().unicode();
    if (QChar::isLowSurrogate(last) && before.size() > 1 && before[before.size() - 2].isHighSurrogate()) {
        return QChar::surrogateToUcs4(before[before.size() - 2], QChar(last));
    }
    return last;
}

// The reader's own message. Qt's reader quotes the character it did not expect last in its
// message ("Unexpected '<'", "Expected '>', but got '<'") and leaves the quotes empty for one
// it cannot show (a NUL byte, another control character): that one is named by its code.
std::string ReaderMessage(const QXmlStreamReader& reader, std::string_view text) {
    std::string what = reader.errorString().toStdString();
    while (!what.empty() && what.back() == '.') what.pop_back();
    if (!what.ends_with("''")) return what;
    const std::optional<char32_t> character = CharacterBeforeReader(reader, text);
    if (!character || QChar::isPrint(*character)) return what;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*character));
    return what.substr(0, what.size() - 2) + "character " + code;
}

// The length of the well-formed UTF-8 sequence that starts at i (overlong forms, surrogates and
// values past U+10FFFF are not), or 0 where none starts.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto at = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - i < length || at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// Qt's reader decodes ahead of where it reads, so it reports content that is not in its
// encoding at the line it has reached, not where the bytes stand. For a UTF-8 document the
// bytes are found here: the line they stand on and the reason naming them ("the bytes 0xFF
// 0xFE"). None for another error, another encoding, or where no such bytes are found.
std::optional<XmlReadFailure> BadlyEncoded(const QXmlStreamReader& reader, std::string_view text) {
    if (reader.error() != QXmlStreamReader::NotWellFormedError ||
        reader.errorString() != QCoreApplication::translate("QXmlStream", "Encountered incorrectly encoded content.")) {
        return std::nullopt;
    }
    const QByteArrayView head(text.data(), static_cast<qsizetype>(std::min<std::size_t>(text.size(), 4)));
    const QString declared = reader.documentEncoding().toString();
    const std::optional<QStringConverter::Encoding> encoding =
        !declared.isEmpty() ? QStringConverter::encodingForName(declared.toLatin1().constData())
                            : QStringConverter::encodingForData(head).value_or(QStringConverter::Utf8);
    if (encoding != QStringConverter::Utf8) return std::nullopt;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t length = Utf8SequenceAt(text, start);
        if (length == 0) break;
        start += length;
    }
    if (start == text.size()) return std::nullopt;
    // The bytes that follow one another from there without forming a character; a few are named.
    constexpr std::size_t kNamed = 4;
    std::size_t end = start + 1;
    while (end < text.size() && Utf8SequenceAt(text, end) == 0) ++end;
    std::string what = "Encountered incorrectly encoded content: the byte";
    if (end - start > 1) what += 's';
    for (std::size_t i = start; i < end && i < start + kNamed; ++i) {
        char code[8];
        std::snprintf(code, sizeof code, " 0x%02X", static_cast<unsigned>(static_cast<unsigned char>(text[i])));
        what += code;
    }
    if (end - start > kNamed) what += " and more";
    return XmlReadFailure{LineAt(text, start), std::move(what)};
}

void RefuseAtReader(const QXmlStreamReader& reader, std::string_view text, XmlReadFailure* failure,
                    std::string what = {}) {
    if (what.empty() && reader.hasError()) {
        if (std::optional<XmlReadFailure> bad = BadlyEncoded(reader, text)) {
            Refuse(failure, bad->Line, std::move(bad->What));
            return;
        }
    }
    if (what.empty()) what = reader.hasError() ? ReaderMessage(reader, text) : "the document ends too early";
    while (!what.empty() && what.back() == '.') what.pop_back();
    Refuse(failure, static_cast<std::size_t>(std::max<qint64>(reader.lineNumber(), 1)), std::move(what));
}

// What a reading stores and where it ends: the first element of the stop's name, when one is
// given. Reached tells the callers above to return at once.
struct ReadScope {
    std::string_view Text;  // the whole document
    XmlKeep Keep = nullptr;
    QLatin1String Stop;
    bool Reached = false;
    std::vector<const XmlElement*> Open;  // the stored elements open, the root first
};

// Reads the element whose start the reader stands on, with everything inside it (up to the
// stop, when one is given); element is null for an element that is not stored.
bool ReadElement(QXmlStreamReader& reader, XmlElement* element, std::size_t depth, XmlReadFailure* failure,
                 ReadScope& scope) {
    if (depth > kMaxXmlDepth) {
        RefuseAtReader(reader, scope.Text, failure,
                       "elements are nested more than " + std::to_string(kMaxXmlDepth) + " levels deep");
        return false;
    }
    if (element != nullptr) {
        element->Line = static_cast<std::size_t>(reader.lineNumber());
        element->Name = Utf8(reader.name());
        const QXmlStreamAttributes attributes = reader.attributes();
        element->Attributes.reserve(static_cast<std::size_t>(attributes.size()));
        for (const QXmlStreamAttribute& attribute : attributes) {
            element->Attributes.emplace_back(Utf8(attribute.qualifiedName()), Utf8(attribute.value()));
        }
        scope.Open.push_back(element);
    }
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
            case QXmlStreamReader::StartElement: {
                if (!scope.Stop.isEmpty() && reader.name() == scope.Stop) {
                    scope.Reached = true;
                    return true;
                }
                XmlElement* child = nullptr;
                if (element != nullptr && (scope.Keep == nullptr || scope.Keep(scope.Open, Utf8(reader.name())))) {
                    child = &element->Children.emplace_back();
                }
                if (!ReadElement(reader, child, depth + 1, failure, scope)) return false;
                if (scope.Reached) return true;
                break;
            }
            case QXmlStreamReader::Characters:
                if (element != nullptr) element->OwnText += Utf8(reader.text());
                break;
            case QXmlStreamReader::EndElement:
                if (element != nullptr) scope.Open.pop_back();
                return true;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::Invalid:
                RefuseAtReader(reader, scope.Text, failure, RefusedToken(token));
                return false;
            default:
                break;
        }
    }
    RefuseAtReader(reader, scope.Text, failure);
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

std::optional<XmlElement> ReadGeneralXml(std::string_view text, std::size_t maxBytes, XmlReadFailure* failure,
                                         XmlKeep keep, std::string_view stopAt) {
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
    ReadScope scope;
    scope.Text = text;
    scope.Keep = keep;
    scope.Stop = QLatin1String(stopAt.data(), static_cast<qsizetype>(stopAt.size()));
    std::optional<XmlElement> root;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
            case QXmlStreamReader::StartElement:
                if (root) {  // a second root cannot be
                    RefuseAtReader(reader, scope.Text, failure, "a second root element follows the first");
                    return std::nullopt;
                }
                root.emplace();
                if (!ReadElement(reader, &*root, 1, failure, scope)) return std::nullopt;
                if (scope.Reached) return root;
                break;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::Invalid:
                RefuseAtReader(reader, scope.Text, failure, RefusedToken(token));
                return std::nullopt;
            default:
                break;
        }
    }
    if (reader.hasError() || !root) {
        RefuseAtReader(reader, scope.Text, failure, reader.hasError() || root ? std::string() : "it holds no element");
        return std::nullopt;
    }
    return root;
}

namespace {

// Documents of the plain form (nearly all: our processor's responses and the company files)
// are read by the plain reader, the rest by the general one.
std::optional<XmlElement> ReadDocument(std::string_view text, std::size_t maxBytes, XmlReadFailure* failure,
                                       XmlKeep keep, std::string_view stopAt) {
    if (!text.empty() && text.size() <= maxBytes) {
        std::size_t rest = text.size();
        std::optional<XmlElement> root = ReadPlainXml(text, keep, stopAt, rest);
        if (root && CrowdedStartTag(text.substr(rest)) == std::string_view::npos) return root;
    }
    return ReadGeneralXml(text, maxBytes, failure, keep, stopAt);
}

}  // namespace

std::optional<XmlElement> ReadXmlDocument(std::string_view text, std::size_t maxBytes, XmlReadFailure* failure,
                                          XmlKeep keep) {
    return ReadDocument(text, maxBytes, failure, keep, {});
}

std::optional<XmlElement> ReadXmlDocumentHead(std::string_view text, std::size_t maxBytes, const char* stopAt) {
    return ReadDocument(text, maxBytes, nullptr, nullptr, stopAt);
}

std::vector<const XmlElement*> ElementsByTagName(const XmlElement& root, std::string_view name) {
    std::vector<const XmlElement*> out;
    Collect(root, name, out);
    return out;
}

}  // namespace cindral
