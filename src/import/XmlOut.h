#pragma once

#include "platform/memory/LargePages.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cindral {

// A small XML writer into UTF-8 text: elements, attributes and text, escaped as they go.
class XmlOut {
public:
    XmlOut() { out_ = "<?xml version=\"1.0\" ?>"; }

    // Room for a text of about this many bytes, for a large one written in one go.
    void Reserve(std::size_t bytes) {
        out_.reserve(bytes);
        AskForLargePages(out_.data(), out_.capacity());
    }

    void Start(std::string_view name) {
        CloseTag();
        out_ += '<';
        out_ += name;
        open_.emplace_back(name);
        tagOpen_ = true;
    }
    void Attribute(std::string_view name, std::string_view value) {
        out_ += ' ';
        out_ += name;
        out_ += "=\"";
        Escape(value);
        out_ += '"';
    }
    void End() {
        if (tagOpen_) {
            out_ += "/>";
            tagOpen_ = false;
        } else {
            out_ += "</";
            out_ += open_.back();
            out_ += '>';
        }
        open_.pop_back();
    }
    void Text(std::string_view text) {
        CloseTag();
        Escape(text);
    }
    void TextElement(std::string_view name, std::string_view text) {
        Start(name);
        Text(text);
        End();
    }
    std::string Finish() {
        while (!open_.empty()) End();
        return std::move(out_);
    }

private:
    void CloseTag() {
        if (!tagOpen_) return;
        out_ += '>';
        tagOpen_ = false;
    }
    // One test a byte: the scan of long texts (names, amounts) is the writer's main work.
    static bool NeedsEscape(char c) { return c == '&' || c == '<' || c == '>' || c == '"'; }
    void Escape(std::string_view text) {
        while (!text.empty()) {
            std::size_t special = 0;
            while (special < text.size() && !NeedsEscape(text[special])) ++special;
            out_.append(text.substr(0, special));
            if (special == text.size()) return;
            switch (text[special]) {
                case '&':
                    out_ += "&amp;";
                    break;
                case '<':
                    out_ += "&lt;";
                    break;
                case '>':
                    out_ += "&gt;";
                    break;
                default:
                    out_ += "&quot;";
                    break;
            }
            text.remove_prefix(special + 1);
        }
    }

    std::string out_;
    std::vector<std::string> open_;
    bool tagOpen_ = false;
};

}  // namespace cindral
