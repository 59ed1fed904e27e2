#pragma once

#include <QString>

#include <array>
#include <vector>

namespace cindral {

// One stretch of header or footer text in one font.
struct HeaderRun {
    QString Text;
    QString FontFamily;
    double PointSize = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

// One printed line: its left, centred and right parts, and its height in points.
struct HeaderLine {
    std::array<std::vector<HeaderRun>, 3> Parts;  // 0 left, 1 centre, 2 right
    double PointSize = 0;
};

// The header or footer of a printed page: codes of the header language mixed with plain text.
// The codes:
//   /fn"Arial"  font name        /fz"12"  size in points      /fb"1" /fi"1" /fu"1"  bold, italic, underline
//   /l /c /r    what follows is left-aligned, centred, right-aligned
//   /n          new line (left-aligned again)                  /p  page number
// Text added with Text() is printed as it stands: a company name holding "/n" prints "/n".
class PageHeaderText {
public:
    PageHeaderText() = default;
    static PageHeaderText FromCodes(const QString& codes) { return PageHeaderText().Codes(codes); }

    // Codes, and text between them, read in the header language.
    PageHeaderText& Codes(const QString& codes);
    // Literal text.
    PageHeaderText& Text(const QString& text);

    bool IsEmpty() const { return pieces_.empty(); }
    // The lines as printed on the given page, starting from the given font.
    std::vector<HeaderLine> Lines(int pageNumber, const QString& fontFamily, double pointSize) const;

    bool operator==(const PageHeaderText&) const = default;

private:
    struct Piece {
        bool IsCode = false;
        QString Content;
        bool operator==(const Piece&) const = default;
    };
    std::vector<Piece> pieces_;
};

}  // namespace cindral
