/*
 * Supports the report, graph and picture objects set into plan topic text. It covers new
 * descriptors, the names and captions shown for objects, the placeholder picture of each kind,
 * picture file and scale checks, caret and guide-pane moves around object tables, and the RTF of
 * an object's one-cell table. The functions share the kind codes and ObjectDescriptor and keep no
 * state.
 */
#include "plan/logic/PlanObjects.h"

#include "charts/logic/ChartTable.h"
#include "platform/richtext/rtf/RtfEscape.h"
#include "platform/richtext/rtf/RtfFieldCode.h"
#include "statements/logic/ReportWindows.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace cindral::plan {

namespace {

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    return upper;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

ObjectDescriptor NewObject(ObjectKind kind) {
    ObjectDescriptor object;
    object.Kind = kind;
    // Period 4 is the one captioned ", Summary".
    object.Item = 0;
    object.Period = 4;
    object.Alignment = 1;
    return object;
}

std::vector<std::string> ObjectListNames(int kind) {
    std::vector<std::string> names;
    const int count = kind == ReportObject ? kObjectReportCount : kind == GraphObject ? kObjectChartCount : 0;
    for (int item = 0; item < count; ++item) names.push_back(ObjectListName(kind, item));
    return names;
}

std::string ObjectListName(int kind, int item) {
    if (kind == ReportObject) {
        const std::optional<ReportChoice> report = ReportForObjectCode(item);
        // A code with no report gives "", which ReportOrGraphCaption passes on as an empty
        // caption.
        if (!report) return {};
        // The dialog lists the profit and loss statement by its short name.
        if (report->Window == ReportWindowId::RIncome) return "Profit & Loss";
        return std::string(PlanDocumentTitle(*report));
    }
    if (kind == GraphObject && item >= 0 && item < kChartCodes) return std::string(ChartInfoOf(item).Title);
    return {};
}

std::string PeriodSuffix(int period) {
    // Period 2 gives ", Year 2"; periods outside 1 to 4 add nothing.
    if (period >= 1 && period <= 3) return ", Year " + std::to_string(period);
    if (period == 4) return ", Summary";
    return {};
}

std::string ReportOrGraphCaption(const ObjectDescriptor& object) {
    const std::string name = ObjectListName(object.Kind, object.Item);
    // A profit and loss report with period 4 reads "Profit & Loss, Summary"; an unknown item gives
    // "" with no suffix.
    return name.empty() ? name : name + PeriodSuffix(object.Period);
}

std::string PictureCaption(std::string_view fileName) {
    return std::string(fileName);
}

std::string_view PlaceholderPictureName(int kind) {
    switch (kind) {
        case ReportObject:
            return "InpRPT.WBM";
        case GraphObject:
            return "InpCHART.WBM";
        case PictureObject:
            return "InpPic.WBM";
        default:
            return {};
    }
}

int ScaleStepPercent(int step) {
    // Steps go up in tens from 10%: step 0 is 10% and step 3 is 40%. Out-of-range steps are
    // clamped first.
    return (std::clamp(step, 0, kPictureScaleSteps - 1) + 1) * 10;
}

int ScaleStepOfPercent(int percent) {
    // Rounds down to a step: 45% gives step 3, and anything under 20% gives step 0.
    return std::clamp(percent / 10 - 1, 0, kPictureScaleSteps - 1);
}

PictureChoice JudgePictureChoice(std::string_view chosen) {
    std::string_view trimmed = chosen;
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
    const std::string upper = UpperCase(chosen);
    // Blank input, four characters or fewer, or a "*." pattern counts as no choice. The extension
    // test ignores case, so "logo.png" is accepted and "a.gif" has a bad extension.
    if (trimmed.empty() || chosen.size() <= 4 || upper.starts_with("*.")) return PictureChoice::Nothing;
    for (const std::string_view extension : {".WMF", ".BMP", ".PNG", ".JPG", ".JPEG"}) {
        if (EndsWith(upper, extension)) return PictureChoice::Accept;
    }
    return PictureChoice::BadExtension;
}

bool IsMetafileName(std::string_view path) {
    return EndsWith(UpperCase(path), "WMF");
}

bool SelectionClearOfObjects(int selectionStart, int selectionLength, const std::vector<TextSpan>& objectTables) {
    // Spans are half-open: a selection at 10 of length 5 overlaps a table from 14 but not one from
    // 15.
    if (selectionLength <= 0) return true;
    const int end = selectionStart + selectionLength;
    return std::none_of(objectTables.begin(), objectTables.end(),
                        [&](const TextSpan& table) { return table.Start < end && selectionStart < table.End; });
}

int CaretOutOfField(int lastKey, int caretLine, int fieldStart, int fieldLength) {
    const int after = fieldStart + fieldLength;
    if (lastKey == kKeyDown || lastKey == kKeyRight) return after;
    // The position just before the object's table: the end of the line above it.
    if (lastKey == kKeyLeft || lastKey == kKeyUp) return caretLine <= 1 ? after : std::max(0, fieldStart - 1);
    return -1;
}

int GuidePaneScroll(int lastKey, int scroll, int textHeight) {
    // One step is 120 twips; scrolling down stops at the text's height and scrolling up stops at
    // 0.
    constexpr int kStep = 120;
    if (lastKey == kKeyDown) return std::max(0, std::min(scroll + kStep, textHeight));
    if (lastKey == kKeyUp) return std::max(scroll - kStep, 0);
    return scroll;
}

int ImageScalePercent(double twipsPerPixel) {
    // Measured against 15 twips per pixel: 12 gives 80 and 20 gives 133.
    if (twipsPerPixel <= 0 || twipsPerPixel == 15.0) return 100;
    return static_cast<int>(std::lround(twipsPerPixel / 15.0 * 100.0));
}

std::string ObjectTableRtf(const ObjectDescriptor& object, std::string_view caption, std::string_view placeholderPng,
                           int placeholderWidthTwips, int placeholderHeightTwips) {
    // The encoded descriptor goes, escaped, into the field instruction and is marked not editable;
    // the field result shows the placeholder and the caption.
    rtf::FieldCode code;
    code.data = EncodeObjectDescriptor(object);
    code.editable = false;
    // One row with one cell whose right edge is at 5760 twips; \fs24 is 12 points, because RTF
    // sizes are in half points.
    std::string rtf = "\\trowd\\cellx5760\\pard\\intbl\\plain\\f0\\fs24\\cf2 {\\field{\\*\\fldinst ";
    rtf += rtf::EscapeRtfText(rtf::OwnFieldInstruction(code));
    rtf += "}{\\fldrslt ";
    if (!placeholderPng.empty()) {
        static constexpr char kHex[] = "0123456789abcdef";
        rtf += "{\\pict\\pngblip\\picwgoal" + std::to_string(placeholderWidthTwips) + "\\pichgoal" +
               std::to_string(placeholderHeightTwips) + "\\picscalex100\\picscaley100\n";
        std::size_t column = 0;
        for (const char byte : placeholderPng) {
            const auto value = static_cast<unsigned char>(byte);
            // Each byte becomes two lowercase hex digits, high half first, with a line break after
            // every 64 bytes.
            rtf += kHex[value >> 4];
            rtf += kHex[value & 15];
            if (++column % 64 == 0) rtf += '\n';
        }
        rtf += "}";
    }
    rtf += " ";  // the blank between picture and caption
    rtf += rtf::EscapeRtfText(caption);
    // Closes the cell and row, then adds an empty plain paragraph after the table.
    rtf += "}}\\cell\\row\n\\pard\\plain\\f0\\fs24\\par\n";
    return rtf;
}

}  // namespace cindral::plan
