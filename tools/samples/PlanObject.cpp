/*
 * Builds the pieces a sample plan needs to place a report, graph or picture in a topic: its
 * descriptor, through the plan editor's codec, its caption as the object dialog names it, and
 * ObjectTableRtf, which wraps both into a one-cell RTF table.
 */
#include "PlanObject.h"

#include "model/ObjectDescriptor.h"
#include "platform/richtext/rtf/RtfEscape.h"
#include "platform/richtext/rtf/RtfFieldCode.h"

#include <cctype>
#include <filesystem>

namespace cindral::samples {

// The plan editor's descriptor codec (model/ObjectDescriptor.h).
std::string EncodeObjectDescriptor(const PlanObject& object) {
    return cindral::EncodeObjectDescriptor(
        ObjectDescriptor{object.Kind, object.Item, object.Period, object.Alignment, object.PicturePath});
}

PlanObject DecodeObjectDescriptor(std::string_view descriptor) {
    const ObjectDescriptor decoded = cindral::DecodeObjectDescriptor(descriptor);
    return PlanObject{decoded.Kind, decoded.Item, decoded.Period, decoded.Alignment, decoded.PicturePath};
}

std::string ObjectCaption(const PlanObject& object) {
    // A picture's caption is its file name: "STOREFRONT.BMP" gives "Storefront.bmp"; a
    // one-character name stays lower case.
    if (object.Kind == 2) {
        std::string name = std::filesystem::path(object.PicturePath).filename().string();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name.size() > 1) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name;
    }
    const auto index = static_cast<std::size_t>(object.Item);
    // Item indexes the report list for kind 0 and the graph list otherwise.
    std::string caption(object.Kind == 0 ? kObjectReports[index] : kObjectGraphs[index]);
    // Period 4 gives "Cash Plan, Summary"; period 2 gives ", Year 2".
    caption += object.Period == 4 ? ", Summary" : ", Year " + std::to_string(object.Period);
    return caption;
}

std::string ObjectTableRtf(const PlanObject& object) {
    rtf::FieldCode code;
    code.data = EncodeObjectDescriptor(object);
    code.editable = false;
    // One cell with its right edge at 5760 twips, 12-point text (fs24) in colour 2 of the topic's
    // colour table.
    std::string rtf = "\\trowd\\cellx5760\\pard\\intbl\\plain\\f0\\fs24\\cf2 {\\field{\\*\\fldinst ";
    // The field's instruction carries the descriptor and is marked not editable, so the caption
    // cannot be typed into.
    rtf += rtf::EscapeRtfText(rtf::OwnFieldInstruction(code));
    rtf += "}{\\fldrslt  ";  // the control word's blank, then the blank before the caption
    rtf += rtf::EscapeRtfText(ObjectCaption(object));
    // The empty paragraph after the table keeps the next object a table of its own.
    rtf += "}}\\cell\\row\n\\pard\\plain\\f0\\fs24\\par\n";
    return rtf;
}

}  // namespace cindral::samples
