/*
 * Supplies the binder tests with their inputs and checks. It writes topic files and templates into
 * a temporary folder, stands in for the report and chart builders with fakes that record each call
 * and return small RTF blocks, and runs a PlanBinder on the assembled input. PageFaults then
 * inspects the bound document for headings left alone or at a page's foot, contents entries naming
 * the wrong page, and blocks that leave the page body or split without need. TopicRtf, Words and
 * HeadingsOf build and read the texts those checks compare.
 */
#include "BinderFixture.h"

#include "binder/BinderText.h"
#include "model/FileNames.h"
#include "platform/richtext/rtf/RtfEscape.h"
#include "platform/richtext/rtf/RtfFieldCode.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

namespace cindral::testing {

namespace {

void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    // A file that cannot be opened for writing stops the setup with an exception that names the
    // path.
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + path.toStdString());
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Builds a two-cell table of the given number of rows, with the title in the first row. The cells
// end 2500 and 3580 twips right of left, so left 1000 gives edges 3500 and 4580. Row n reads "Row
// n" with n*100 in its second cell.
std::string TableBlock(std::int32_t left, int rows, const std::string& title) {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0 Arial;}}\\plain\\f0\\fs16\r\n";
    for (int row = 0; row < rows; ++row) {
        rtf += "\\trowd\\trgaph0\\trleft" + std::to_string(left) + "\\cellx" + std::to_string(left + 2500) + "\\cellx" +
               std::to_string(left + 3580) + "\\pard\\intbl " +
               (row == 0 ? title : std::string("Row ") + std::to_string(row)) + "\\cell " + std::to_string(row * 100) +
               "\\cell\\row\r\n";
    }
    rtf += "}";
    return rtf;
}

// A chart block as the chart builders make it: a framed cell holding the title and the picture.
std::string PictureBlock(std::int32_t left, int width, int height, const std::string& title) {
    // The image is 40 by 20, matching the picw and pich below, and is stored as PNG hex, the form
    // an RTF pict group takes.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const std::string border = "\\brdrs\\brdrw15";
    // All four cell borders are single and 15 wide, making a framed cell. The picture's goal width
    // is the cell width less 200 twips, and its goal height is the height given.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\trowd\\trgaph0\\trleft" + std::to_string(left) + "\\clbrdrt" +
           border + "\\clbrdrl" + border + "\\clbrdrb" + border + "\\clbrdrr" + border + "\\cellx" +
           std::to_string(left + width) + "\\pard\\intbl\\qc\\plain\\f0\\fs20 " + title +
           "\\par {\\pict\\pngblip\\picw40\\pich20\\picwgoal" + std::to_string(width - 200) + "\\pichgoal" +
           std::to_string(height) + " " + png.toHex().toStdString() + "}\\cell\\row\\pard\\par}";
}

}  // namespace

// Each plain part becomes one paragraph. Each object part becomes a one-cell table row holding a
// field whose instruction carries the encoded object descriptor, written in colour 2 (red in the
// colour table). The caption is the field result, followed by InCell.
std::string TopicRtf(const std::vector<TopicPart>& parts) {
    std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n";
    for (const TopicPart& part : parts) {
        if (!part.Object) {
            rtf += "\\pard\\plain\\f0\\fs24 " + rtf::EscapeRtfText(part.Text) + "\\par\n";
            continue;
        }
        rtf::FieldCode code;
        code.data = EncodeObjectDescriptor(*part.Object);
        code.editable = false;
        rtf += "\\trowd\\cellx5760\\pard\\intbl\\plain\\f0\\fs24\\cf2 {\\field{\\*\\fldinst ";
        // The instruction is escaped like any other RTF text before it goes into fldinst.
        rtf += rtf::EscapeRtfText(rtf::OwnFieldInstruction(code));
        rtf += "}{\\fldrslt  " + rtf::EscapeRtfText(part.Caption) + "}}" + rtf::EscapeRtfText(part.InCell) +
               "\\cell\\row\n\\pard\\plain\\f0\\fs24\\par\n";
    }
    rtf += "}";
    return rtf;
}

// The call is recorded before the mode is checked, so tests see the request even when the fake
// throws or returns nothing.
PlanBlock FakeObjectBuilders::MakeReportBlock(int reportCode, const LeftEdge& leftEdge) {
    std::string call = "report ";
    call += std::to_string(reportCode);
    Calls.push_back(call);
    if (ReportMode == Mode::Throw) throw std::runtime_error("the engine failed");
    // An empty PlanBlock stands for a builder that wrote nothing.
    if (ReportMode == Mode::WriteNothing) return {};
    // leftEdge is asked for the left of a block 3580 twips wide, which matches TableBlock's last
    // cell edge.
    return {QByteArray::fromStdString(
                TableBlock(leftEdge(3580), TableRows, std::string("Report ") + std::to_string(reportCode))),
            {},
            {}};
}

PlanBlock FakeObjectBuilders::MakeChartBlock(int chartCode, int period, int alignment,
                                             const AlignedLeftEdge& leftEdge) {
    std::string call = "chart ";
    call += std::to_string(chartCode) + "/" + std::to_string(period) + "/" + std::to_string(alignment);
    Calls.push_back(call);
    if (ChartMode == Mode::Throw) throw std::runtime_error("no chart");
    if (ChartMode == Mode::WriteNothing) return {};
    // A positive ChartPictureHeight switches to a framed picture block 5760 twips wide. Otherwise
    // the chart is a one-row table built like a report.
    if (ChartPictureHeight > 0) {
        return {QByteArray::fromStdString(PictureBlock(leftEdge(alignment, 5760), 5760, ChartPictureHeight,
                                                       std::string("Chart ") + std::to_string(chartCode))),
                {},
                {}};
    }
    return {QByteArray::fromStdString(
                TableBlock(leftEdge(alignment, 3580), 1, std::string("Chart ") + std::to_string(chartCode))),
            {},
            {}};
}

BinderFixture::BinderFixture() {
    Input.TempFolder = dir_.path();
    Input.TextFolder = dir_.path();
    // The data folder is the "data" folder under the path in the CINDRAL_SOURCE_DIR environment
    // variable.
    Input.DataFolder = QDir(QString::fromLocal8Bit(qgetenv("CINDRAL_SOURCE_DIR"))).filePath(QStringLiteral("data"));
    Input.ProgramFolder = dir_.path();
    Input.Page = BinderPageLayout(12240, 15840);
    Input.AppendixReports.Fill(0);
    // Year 1 reads "For year ending December, 2026": the year counts on from 2025.
    Input.DateRange = [](int year) { return QStringLiteral("For year ending December, %1").arg(2025 + year); };
}

void BinderFixture::AddSection(const std::string& title, bool printed,
                               const std::vector<std::pair<std::string, std::string>>& topics,
                               const std::vector<bool>& topicPrinted) {
    OutlineSection section;
    std::string sectionKey = "R";
    sectionKey += std::to_string(nextKey_++);
    // The section takes a number before its topics, and all keys draw on one counter, so keys
    // never repeat within a fixture. "10000" marks a node printed and "00000" not printed.
    section.Node = OutlineNode{sectionKey, title, 1, printed ? "10000" : "00000"};
    for (std::size_t i = 0; i < topics.size(); ++i) {
        // Topics beyond the end of topicPrinted count as printed.
        const bool mark = i < topicPrinted.size() ? topicPrinted[i] : true;
        std::string topicKey = "I";
        topicKey += std::to_string(nextKey_++);
        OutlineNode topic{topicKey, topics[i].first, 3, mark ? "10000" : "00000"};
        // A topic with empty text gets no file, so the binder finds no topic file for it.
        if (!topics[i].second.empty()) {
            WriteFile(QDir(dir_.path()).filePath(QString::fromStdString(TopicFileName(topic.Key))), topics[i].second);
        }
        section.Topics.push_back(topic);
    }
    Input.Outline.push_back(section);
}

void BinderFixture::WriteTemplate(const QString& name, const std::string& rtf) {
    WriteFile(QDir(dir_.path()).filePath(name), rtf);
}

std::unique_ptr<PlanBinder> BinderFixture::Bind(const PlanBinder::Progress& progress) {
    // The binder is returned after the build so tests can read its document, contents and facts.
    auto binder = std::make_unique<PlanBinder>(Input, Builders);
    binder->BuildPlanDocument(progress);
    return binder;
}

// Words(3) gives "word word word", and zero gives an empty string.
std::string Words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += i == 0 ? "word" : " word";
    return text;
}

std::vector<QString> HeadingsOf(const PlanBinder& binder) {
    std::vector<QString> headings;
    int section = 0;
    int topic = 0;
    for (const std::string& line : binder::ContentsLines(binder.ContentsText())) {
        const QString entry = binder::Utf8(line);
        if (binder::IsContentsSectionLine(line)) {
            // A section line's number is the text before its first ".", and its heading is the
            // text before the tab.
            section = entry.left(entry.indexOf(QLatin1Char('.'))).toInt();
            topic = 0;
            headings.push_back(entry.left(entry.indexOf(QLatin1Char('\t'))));
        } else if (binder::HoldsMoreThanBlanks(line)) {
            // Topic lines become "section.topic title", numbered from 1 within their section;
            // lines holding only blanks are skipped.
            headings.push_back(QStringLiteral("%1.%2 %3").arg(section).arg(++topic).arg(entry.trimmed()));
        }
    }
    return headings;
}

// Returns one readable line per fault, empty when the layout passes. minimumHeadings makes the
// check fail when too few headings with text were found for the other checks to mean anything.
std::vector<std::string> PageFaults(PlanBinder& binder, int minimumHeadings) {
    const RichTextDocument& document = binder.Document();
    const QString text = document.Text();
    const PageLayout page = document.Layout();
    std::vector<std::string> faults;
    // Where each heading stands, in order; -1 for an Appendix item (no heading of its own).
    const std::vector<QString> names = HeadingsOf(binder);
    std::vector<int> places;
    int from = 0;
    for (const QString& heading : names) {
        // A heading counts only as a whole paragraph: it follows the start of the text, a line
        // feed or a page break, and a line feed or page break follows it.
        const QRegularExpression paragraph(QStringLiteral("(^|[\n\f])") + QRegularExpression::escape(heading) +
                                           QStringLiteral("[\n\f]"));
        const QRegularExpressionMatch match = paragraph.match(text, from);
        if (!match.hasMatch()) {
            places.push_back(-1);
            continue;
        }
        // When the match began with a separator, the heading itself starts one character later.
        const int at = static_cast<int>(match.capturedStart()) + (match.capturedLength(1) > 0 ? 1 : 0);
        places.push_back(at);
        // Searching on from past this heading keeps headings with the same text matched in their
        // order.
        from = at + static_cast<int>(heading.size());
    }
    // Embedded objects count as blank here, like spaces and breaks.
    const auto blank = [&text](int at) { return text[at].isSpace() || text[at] == QChar::ObjectReplacementCharacter; };
    int headings = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int at = places[i];
        if (at < 0) continue;
        const QString& heading = names[i];
        // Its own text ends where the next heading begins.
        int end = static_cast<int>(text.size());
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            if (places[j] >= 0) {
                end = places[j];
                break;
            }
        }
        int next = at + static_cast<int>(heading.size());
        while (next < text.size() && blank(next)) ++next;
        int before = at - 1;
        while (before >= 0 && blank(before)) --before;
        const int onPage = document.PageOfPosition(at);
        // A heading whose nearest text before it lies on an earlier page, or is absent, and whose
        // nearest text after it lies on a later page, or is absent, stands alone on its page.
        if ((before < 0 || document.PageOfPosition(before) < onPage) &&
            (next >= text.size() || document.PageOfPosition(next) > onPage)) {
            faults.push_back("\"" + heading.toStdString() + "\" stands alone on page " + std::to_string(onPage));
        }
        // When the first non-blank character after the heading lies at or past the next heading,
        // the topic has no text. It is then neither counted nor checked for ending a page.
        if (next >= end) continue;  // a topic without text
        ++headings;
        // The heading's first text must begin on the heading's own page.
        if (onPage != document.PageOfPosition(next)) {
            faults.push_back("\"" + heading.toStdString() + "\" ends page " + std::to_string(onPage));
        }
    }
    // Each section line of the contents names the page its heading stands on.
    from = 0;
    for (const std::string& line : binder::ContentsLines(binder.ContentsText())) {
        if (!binder::IsContentsSectionLine(line)) continue;
        const QString entry = binder::Utf8(line);
        const QString heading = entry.left(entry.indexOf(QLatin1Char('\t')));
        // The section's heading is found only after a page break. This is why a heading at the
        // very start of the text has no match.
        const int at = static_cast<int>(text.indexOf(QLatin1Char('\f') + heading + QLatin1Char('\n'), from));
        if (at < 0) continue;  // the first section may open the text
        from = at + 1;
        // Contents page numbers count from the first page after the front pages, so FrontPageCount
        // is subtracted.
        const int stands = document.PageOfPosition(at + 1) - binder.Facts().FrontPageCount;
        // The page number is read starting two characters after the tab.
        if (stands != entry.mid(entry.indexOf(QLatin1Char('\t')) + 2).toInt()) {
            faults.push_back("the contents give \"" + line + "\", the heading stands on page " +
                             std::to_string(stands));
        }
    }
    if (headings < minimumHeadings) faults.push_back("only " + std::to_string(headings) + " headings found");
    // Height between the top and bottom margins of one page.
    const int bodyHeight = page.height - page.marginTop - page.marginBottom;
    for (const int table : document.Tables()) {
        const int first = document.CellStart(table, 1, 1);
        const PageSpan span = document.TableSpan(table);
        const std::string name = "the block on page " + std::to_string(span.firstPage) + " (\"" +
                                 text.mid(first, 30).simplified().toStdString() + "\")";
        if (span.top < page.marginTop) faults.push_back(name + " begins above the body");
        if (span.bottom > page.height - page.marginBottom) faults.push_back(name + " ends below the body");
        if (span.firstPage != span.lastPage) {
            // Only a table taller than a page's body may go on over the next page.
            const int height = (span.lastPage - span.firstPage) * bodyHeight + span.bottom - span.top;
            // A one-column table, such as a chart's framed cell, must not go on over a page at any
            // height.
            if (height <= bodyHeight || document.TableColumns(table) == 1) {
                faults.push_back(name + " goes on to page " + std::to_string(span.lastPage));
            }
        }
    }
    return faults;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string all;
    // Every line gets a line feed, the last one included.
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

void NoFrontPagesNoAppendix(PlanBindInput& input) {
    // The chained assignment turns all four off.
    input.NonDisclosurePage = input.TitlePage = input.ContentsPage = input.Appendix = false;
}

}  // namespace cindral::testing
