/*
 * Turns topic markup lines into one RTF document. TopicRtfFromMarkup trims each line and groups
 * lines into blocks at blank lines. Writer::Block renders each block as a heading, a list or a
 * plain paragraph, and Inline escapes the text and switches bold on and off. Writer gathers
 * everything after a fixed header, then appends the object tables raw, and Finish closes the
 * document.
 */
#include "TopicMarkup.h"

#include "model/Error.h"
#include "platform/richtext/rtf/RtfEscape.h"

#include <cctype>
#include <string_view>

namespace cindral::samples {

namespace {

// The colour table opens with an empty entry 0, so black is colour 1 and red is colour 2, which is
// what object tables rely on.
const char* const kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n\\viewkind4\\pard\\plain\\f0\\fs24\n";

// "1. " … "99. ": the length of a number mark, or 0.
std::size_t NumberMark(const std::string& text) {
    // Only one or two digits count, so "123. x" has no mark because ". " is not found at offset 2,
    // while "12. x" gives 4.
    std::size_t i = 0;
    while (i < text.size() && i < 2 && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i > 0 && text.compare(i, 2, ". ") == 0 ? i + 2 : 0;
}

bool IsItem(const std::string& text) {
    return text.rfind("- ", 0) == 0 || NumberMark(text) > 0;
}

class Writer {
public:
    explicit Writer(const std::string& source) : source_(source) {}

    void Block(const std::vector<MarkupLine>& lines);
    void Raw(const std::string& rtf) { rtf_ += rtf; }
    std::string Finish() {
        rtf_ += "}\n";
        return rtf_;
    }

private:
    [[noreturn]] void Fail(int line, const std::string& why) const {
        throw Error(source_ + ", line " + std::to_string(line) + ": " + why);
    }
    // Escaped text with **bold** turned into \b … \b0.
    std::string Inline(const MarkupLine& line, const std::string& text) const;
    // Strings are appended piece by piece: GCC 12 warns falsely (-Wrestrict) on chains of "+".
    void Paragraph(std::string_view format, std::string_view mark, std::string_view body) {
        for (std::string_view piece :
             {std::string_view("\\pard"), format, std::string_view(" "), mark, body, std::string_view("\\par\n")})
            rtf_ += piece;
    }

    std::string source_;
    // The "}" that Finish adds closes the group that the header opens.
    std::string rtf_ = kHeader;
};

std::string Writer::Inline(const MarkupLine& line, const std::string& text) const {
    std::string out;
    std::size_t at = 0;
    bool bold = false;
    while (true) {
        // Each "**" toggles bold, and the text between marks is escaped separately, so "a **b** c"
        // becomes "a ", "\b ", "b", "\b0 " and " c".
        const std::size_t mark = text.find("**", at);
        out += rtf::EscapeRtfText(
            std::string_view(text).substr(at, mark == std::string::npos ? std::string::npos : mark - at));
        if (mark == std::string::npos) break;
        out += bold ? "\\b0 " : "\\b ";
        bold = !bold;
        at = mark + 2;
    }
    // An odd number of "**" marks leaves bold on, which fails.
    if (bold) Fail(line.Line, "a ** without its closing **");
    return out;
}

void Writer::Block(const std::vector<MarkupLine>& lines) {
    const MarkupLine& first = lines.front();
    // "== " is not caught here because its second character is not a space, and "^^ " needs its
    // own entry because "^ " does not match it.
    for (const char* refused : {"= ", "> ", "^ ", "^^ "}) {
        if (first.Text.rfind(refused, 0) == 0)
            Fail(first.Line, std::string("a topic's text has no \"") + refused + "\" lines");
    }
    // Continuation lines join the heading with single spaces, and the whole heading sits between
    // \b and \b0.
    if (first.Text.rfind("== ", 0) == 0) {
        std::string heading = first.Text.substr(3);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            heading += ' ';
            heading += lines[i].Text;
        }
        // A heading is bold throughout; marks of bold inside it would switch it off.
        for (std::size_t mark = heading.find("**"); mark != std::string::npos; mark = heading.find("**", mark))
            heading.erase(mark, 2);
        std::string body = Inline(first, heading);
        body += "\\b0 ";
        Paragraph("\\sb120\\sa60\\keepn", "\\b ", body);
        return;
    }
    if (IsItem(first.Text)) {
        std::vector<std::pair<std::string, std::string>> items;  // mark, escaped text
        for (const MarkupLine& line : lines) {
            if (IsItem(line.Text)) {
                // The first line is an item, so items.back() below always exists, and each later
                // non-item line continues the item before it.
                const bool bullet = line.Text[0] == '-';
                const std::size_t skip = bullet ? 2 : NumberMark(line.Text);
                // A number mark drops its trailing space, so "3. x" gives mark "3." and text "x".
                items.emplace_back(bullet ? "\\'95" : line.Text.substr(0, skip - 1),
                                   Inline(line, line.Text.substr(skip)));
            } else {
                items.back().second += ' ';
                items.back().second += Inline(line, line.Text);
            }
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string mark = items[i].first;
            mark += "\\tab ";
            // The hanging indent and tab stop align the item text after its mark, and only the
            // last item gets the larger space after it.
            Paragraph(i + 1 == items.size() ? "\\fi-280\\li560\\tx560\\sa120" : "\\fi-280\\li560\\tx560\\sa40", mark,
                      items[i].second);
        }
        return;
    }
    std::string text;
    for (const MarkupLine& line : lines) {
        if (!text.empty()) text += ' ';
        text += Inline(line, line.Text);
    }
    Paragraph("\\sa120", "", text);
}

}  // namespace

std::string TopicRtfFromMarkup(const std::vector<MarkupLine>& lines, const std::string& source,
                               const std::vector<std::string>& objectTables) {
    Writer writer(source);
    std::vector<MarkupLine> block;
    bool any = false;
    for (const MarkupLine& line : lines) {
        // A line holding only spaces, tabs or CR ends the current block, and several such lines in
        // a row add nothing.
        if (line.Text.find_first_not_of(" \t\r") == std::string::npos) {
            if (!block.empty()) writer.Block(block);
            any = any || !block.empty();
            block.clear();
            continue;
        }
        // The line is not blank here, so neither search returns npos, and end also trims a
        // trailing CR.
        const std::size_t start = line.Text.find_first_not_of(" \t");
        const std::size_t end = line.Text.find_last_not_of(" \t\r");
        block.push_back({line.Line, line.Text.substr(start, end - start + 1)});
    }
    if (!block.empty()) writer.Block(block);
    any = any || !block.empty();
    // Object tables alone are enough; only a topic with neither text nor tables is refused.
    if (!any && objectTables.empty()) throw Error(source + ": a topic without text");
    for (const std::string& table : objectTables) writer.Raw(table);
    return writer.Finish();
}

}  // namespace cindral::samples
