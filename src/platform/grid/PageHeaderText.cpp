/*
 * Turns a PageHeaderText's pieces into printed lines. Lines starts a LineBuilder with the given
 * font, passes literal pieces straight to Add, and sends code pieces through ReadCodes. ReadCodes
 * gathers plain characters and flushes them as a run whenever a code changes the font, the part or
 * the line. Each run copies the font in force when it is flushed, so a font code affects only the
 * text after it. Close fixes the height of the last line once all pieces are read.
 */
#include "platform/grid/PageHeaderText.h"

namespace cindral {

namespace {

// Lines always holds at least one line, the one being filled, and Part (0 to 2) picks which of its
// Parts new runs join.
struct LineBuilder {
    HeaderRun Font;  // the font in force; its text is unused
    int Part = 0;
    std::vector<HeaderLine> Lines{HeaderLine{}};

    void Add(const QString& text) {
        // Empty text adds no run, so codes standing side by side leave no empty runs behind.
        if (text.isEmpty()) return;
        HeaderRun run = Font;
        run.Text = text;
        Lines.back().Parts[static_cast<std::size_t>(Part)].push_back(run);
    }
    void EndLine() {
        Close();
        Lines.emplace_back();
        Part = 0;
    }
    // A line's height is its largest text; a line without text takes the size in force.
    void Close() {
        HeaderLine& line = Lines.back();
        double size = 0;
        for (const auto& part : line.Parts) {
            for (const HeaderRun& run : part) size = qMax(size, run.PointSize);
        }
        line.PointSize = size > 0 ? size : Font.PointSize;
    }
};

// Reads the quoted argument of a code at text[pos] ("...") and moves pos past it.
bool ReadQuoted(const QString& text, qsizetype& pos, QString& value) {
    // On a missing opening or closing quote it returns false and leaves pos where it was, so the
    // caller treats the slash as text.
    if (pos >= text.size() || text[pos] != QLatin1Char('"')) return false;
    const qsizetype end = text.indexOf(QLatin1Char('"'), pos + 1);
    if (end < 0) return false;
    value = text.mid(pos + 1, end - pos - 1);
    pos = end + 1;
    return true;
}

void ReadCodes(const QString& codes, int pageNumber, LineBuilder& builder) {
    QString text;
    qsizetype pos = 0;
    while (pos < codes.size()) {
        const QChar c = codes[pos];
        // A slash as the last character has no code letter and is kept as text.
        if (c != QLatin1Char('/') || pos + 1 >= codes.size()) {
            text += c;
            ++pos;
            continue;
        }
        const QChar code = codes[pos + 1].toLower();
        qsizetype next = pos + 2;
        QString argument;
        bool known = true;
        // "/f" needs a letter and a quoted argument. "/f" at the very end matches none of the
        // branches and ends as text.
        if (code == QLatin1Char('f') && next < codes.size()) {
            const QChar which = codes[next].toLower();
            ++next;
            known = ReadQuoted(codes, next, argument);
            if (known) {
                // The pending text is flushed before the font changes, so it keeps the font it was
                // written in.
                builder.Add(text);
                text.clear();
                if (which == QLatin1Char('n')) {
                    builder.Font.FontFamily = argument;
                } else if (which == QLatin1Char('z')) {
                    bool ok = false;
                    const double size = argument.toDouble(&ok);
                    // The size must parse and be above 0; "/fz"abc"" and "/fz"0"" leave the size
                    // as it was.
                    if (ok && size > 0) builder.Font.PointSize = size;
                } else if (which == QLatin1Char('b')) {
                    // Any argument other than "0" (after trimming) sets the style, including ""
                    // and "yes".
                    builder.Font.Bold = argument.trimmed() != QLatin1String("0");
                } else if (which == QLatin1Char('i')) {
                    builder.Font.Italic = argument.trimmed() != QLatin1String("0");
                } else if (which == QLatin1Char('u')) {
                    builder.Font.Underline = argument.trimmed() != QLatin1String("0");
                } else {
                    // An unknown letter after /f, as in /fq"x", marks the whole code as unknown,
                    // so it prints as it stands.
                    known = false;
                }
            }
        } else if (code == QLatin1Char('l') || code == QLatin1Char('c') || code == QLatin1Char('r')) {
            builder.Add(text);
            text.clear();
            // l, c and r map to parts 0, 1 and 2. The part holds until the next part code or /n.
            builder.Part = code == QLatin1Char('l') ? 0 : (code == QLatin1Char('c') ? 1 : 2);
        } else if (code == QLatin1Char('n')) {
            builder.Add(text);
            text.clear();
            builder.EndLine();
        } else if (code == QLatin1Char('p')) {
            // The page number joins the pending text, so it takes the font in force when that text
            // is flushed.
            text += QString::number(pageNumber);
        } else {
            known = false;
        }
        // Only the slash is consumed here. The characters after it are read again, as plain text
        // or as codes.
        if (!known) {
            // Not a code: the slash is text.
            text += c;
            ++pos;
            continue;
        }
        pos = next;
    }
    builder.Add(text);
}

}  // namespace

PageHeaderText& PageHeaderText::Codes(const QString& codes) {
    // Empty pieces are not stored, so IsEmpty and operator== ignore them.
    if (!codes.isEmpty()) pieces_.push_back({true, codes});
    return *this;
}

PageHeaderText& PageHeaderText::Text(const QString& text) {
    if (!text.isEmpty()) pieces_.push_back({false, text});
    return *this;
}

std::vector<HeaderLine> PageHeaderText::Lines(int pageNumber, const QString& fontFamily, double pointSize) const {
    // With no pieces there are no lines at all, rather than one empty line.
    if (pieces_.empty()) return {};
    LineBuilder builder;
    builder.Font.FontFamily = fontFamily;
    builder.Font.PointSize = pointSize;
    for (const Piece& piece : pieces_) {
        if (piece.IsCode) {
            ReadCodes(piece.Content, pageNumber, builder);
        } else {
            builder.Add(piece.Content);
        }
    }
    // EndLine closes every earlier line; only the last one is still open here.
    builder.Close();
    return builder.Lines;
}

}  // namespace cindral
