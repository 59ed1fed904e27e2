#include "import/XmlPlainReader.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace cindral {
namespace {

// The tree as one line of text, to compare two readings and to show where they part.
std::string Shape(const XmlElement& element) {
    std::string out = element.Name + "@" + std::to_string(element.Line);
    for (const auto& [name, value] : element.Attributes) out += " " + name + "=[" + value + "]";
    out += " text=[" + element.OwnText + "] {";
    for (const XmlElement& child : element.Children) out += Shape(child) + ";";
    return out + "}";
}

bool KeepOnlyB(std::span<const XmlElement* const> open, std::string_view name) {
    return open.size() > 1 || name == "b";
}

// Documents of the plain form are read by the plain reader exactly as Qt's reader reads them:
// names, attributes, entity references, text, multi-byte characters, the line each element's
// start tag ends on, and what a filter leaves out or a stop cuts off.
TEST(XmlTree, ThePlainReaderReadsPlainDocumentsAsTheGeneralReaderDoes) {
    const std::string manyRows = [] {  // a list long enough to be handed over whole
        std::string text = "<r>";
        for (int i = 0; i < 1500; ++i) {
            text += "<row n=\"" + std::to_string(i) + "\"><c>" + std::to_string(i) + "</c></row>";
        }
        return text + "<last/></r>";
    }();
    const struct {
        std::string Text;
        XmlKeep Keep = nullptr;
        std::string_view Stop;
    } cases[] = {
        {"<a/>", nullptr, {}},
        {"<?xml version=\"1.0\" ?>\n<a\n b=\"1\"\n c='&lt;&amp;&gt;&quot;&apos;'\n>\n<c/>\n <d>x&amp;y\n</d>\n</a>\n",
         nullptr,
         {}},
        {"<?xml version='1.0' encoding=\"UTF-8\"?><R><V n=\"1000 \xC2\xB7 Checking\">\xE2\x82\xAC "
         "]\xF0\x9F\x98\x80</V></R>",
         nullptr,
         {}},
        {"<a>one<b>two<c>three</c></b>four</a  >", nullptr, {}},
        {"<a><b x=\"1\"><deep/></b><skip><b/></skip><b/></a>", KeepOnlyB, {}},
        {"<a><h t=\"1\"/><ReportData><row/></ReportData></a>", nullptr, "ReportData"},
        {"<a><h/><ReportData/>\xC3\xA9 what follows is not read <<</a>", nullptr, "ReportData"},
        {manyRows, nullptr, {}},
        {"<a>" + manyRows + "<b/></a>", nullptr, {}},
    };
    for (const auto& c : cases) {
        std::size_t rest = 0;
        const std::optional<XmlElement> plain = ReadPlainXml(c.Text, c.Keep, c.Stop, rest);
        const std::optional<XmlElement> general = ReadGeneralXml(c.Text, 1u << 20, nullptr, c.Keep, c.Stop);
        ASSERT_TRUE(plain.has_value()) << c.Text;
        ASSERT_TRUE(general.has_value()) << c.Text;
        EXPECT_EQ(Shape(*plain), Shape(*general)) << c.Text;
        const std::optional<XmlElement> read = ReadXmlDocument(c.Text, 1u << 20, nullptr, c.Keep);
        if (c.Stop.empty()) {
            ASSERT_TRUE(read.has_value()) << c.Text;
            EXPECT_EQ(Shape(*read), Shape(*general)) << c.Text;
        }
    }
}

// Everything outside the plain form, well-formed or not, is left to the general reader, whose
// refusals and messages stand.
TEST(XmlTree, ThePlainReaderLeavesTheRestToTheGeneralReader) {
    const std::string deep = [] {
        std::string text;
        for (std::size_t i = 0; i <= kMaxXmlDepth; ++i) text += "<a>";
        for (std::size_t i = 0; i <= kMaxXmlDepth; ++i) text += "</a>";
        return text;
    }();
    const std::string crowded = [] {
        std::string text = "<a";
        for (std::size_t i = 0; i <= kMaxXmlAttributes; ++i) text += " a" + std::to_string(i) + "=\"1\"";
        return text + "/>";
    }();
    const struct {
        std::string Text;
        std::string Why;  // the general reader's refusal, "" when it reads the document
    } cases[] = {
        {"", "it is empty"},
        {" <?xml version=\"1.0\"?><a/>", "line 1: XML declaration not at start of document"},
        {"<!-- note --><a/>", ""},
        {"<?xml version=\"1.1\"?><a/>", "line 1: Unsupported XML version"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE9</a>", ""},
        {"<a><?pi?></a>", ""},
        {"<a><![CDATA[x]]></a>", ""},
        {"<!DOCTYPE a><a/>", "line 1: a document type declaration is not accepted"},
        {"<a>&#65;</a>", ""},
        {"<a>&x;</a>", "line 1: Entity 'x' not declared"},
        {"<a>\r\n</a>", ""},
        {"<a b=\"x\ty\"/>", ""},
        {"<p:a xmlns:p=\"u\"/>", ""},
        {"<a xmlns=\"u\"/>", ""},
        // Bytes that are not UTF-8 are named on the line where they stand.
        {"<a>\xFF</a>", "line 1: Encountered incorrectly encoded content: the byte 0xFF"},
        {"<a>\n\n<b c=\"x\xFF\xFEy\"/></a>", "line 3: Encountered incorrectly encoded content: the bytes 0xFF 0xFE"},
        {"<a>\n\xC3\xA9\n\xE2\x82x</a>", "line 3: Encountered incorrectly encoded content: the bytes 0xE2 0x82"},
        {"<a>\n\xC0\xAF</a>", "line 2: Encountered incorrectly encoded content: the bytes 0xC0 0xAF"},
        {"<a>\n\xED\xA0\x80</a>", "line 2: Encountered incorrectly encoded content: the bytes 0xED 0xA0 0x80"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n\xF8\x88\x80\x80\x80</a>",
         "line 3: Encountered incorrectly encoded content: the bytes 0xF8 0x88 0x80 0x80 and more"},
        // A character Qt's reader does not show in its message is named by its code.
        {"<a>\xEF\xBF\xBE</a>", "line 1: Unexpected character U+FFFE"},
        {"<a>\x01</a>", "line 1: Unexpected character U+0001"},
        {std::string("<a>") + '\0' + "</a>", "line 1: Unexpected character U+0000"},
        {"<a>caf\xC3\xA9\n\xE2\x82\xAC\x1B</a>", "line 2: Unexpected character U+001B"},
        {"<a b=\x01/>", "line 1: Expected ''' or '\"', but got character U+0001"},
        {"\xEF\xBB\xBF<a \x02/>", "line 1: Expected '>' or '/', but got character U+0002"},
        {std::string("\xFF\xFE<\0a\0>\0\x03\0<\0/\0a\0>\0", 18), "line 1: Unexpected character U+0003"},
        {"<a>x]]>y</a>", "line 1: Sequence ']]>' not allowed in content"},
        {"<a b=\"1\" b=\"2\"/>", "line 1: Attribute 'b' redefined"},
        {"<a b=\"1\"c=\"2\"/>", "line 1: Expected '>' or '/', but got '[a-zA-Z]'"},
        {"<a b=\"<\"/>", "line 1: Unexpected '<'"},
        {"<a>\n</b>", "line 2: Opening and ending tag mismatch"},
        {"<a/><b/>", "line 1: Extra content at end of document"},
        {"<a>", "line 1: Premature end of document"},
        {deep, "line 1: elements are nested more than 64 levels deep"},
        {crowded, "line 1: an element has more than 64 attributes"},
    };
    for (const auto& c : cases) {
        std::size_t rest = 0;
        EXPECT_FALSE(ReadPlainXml(c.Text, nullptr, {}, rest).has_value()) << c.Text;
        XmlReadFailure failure;
        const std::optional<XmlElement> read = ReadXmlDocument(c.Text, 1u << 20, &failure);
        EXPECT_EQ(read.has_value(), c.Why.empty()) << c.Text;
        if (!c.Why.empty()) {
            const std::string why =
                failure.Line > 0 ? "line " + std::to_string(failure.Line) + ": " + failure.What : failure.What;
            EXPECT_EQ(why, c.Why) << c.Text;
        }
    }
}

// A reading of the head stops the plain reader as it stops Qt's: bytes after the stop that are
// not UTF-8, and crowded start tags there, refuse the document all the same.
TEST(XmlTree, AHeadIsRefusedForWhatFollowsTheStopAsBefore) {
    const std::string crowded = [] {
        std::string text = "<b";
        for (std::size_t i = 0; i <= kMaxXmlAttributes; ++i) text += " a" + std::to_string(i) + "=\"1\"";
        return text + "/>";
    }();
    for (const std::string& after : {std::string("\xFF"), crowded}) {
        const std::string text = "<a><h/><ReportData>" + after + "</ReportData></a>";
        EXPECT_FALSE(ReadXmlDocumentHead(text, 1u << 20, "ReportData").has_value());
    }
    EXPECT_TRUE(ReadXmlDocumentHead("<a><h/><ReportData>&bad; <<</ReportData></a>", 1u << 20, "ReportData"));
}

}  // namespace
}  // namespace cindral
