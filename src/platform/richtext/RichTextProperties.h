#pragma once

#include <QString>
#include <QTextFormat>

#include <cmath>

// Inside the rich-text component: our own properties of Qt text formats, and the one unit
// conversion. A document is laid out at 96 units to the inch, so one unit is 15 twips.
namespace cindral::richtext {

inline constexpr double kTwipsPerUnit = 15.0;

inline double TwipsToUnits(int twips) {
    return twips / kTwipsPerUnit;
}
inline int UnitsToTwips(double units) {
    return static_cast<int>(std::lround(units * kTwipsPerUnit));
}

// A picture's file bytes (PNG or JPEG, as saved) are kept under the picture's resource name
// with this suffix; the name itself holds the decoded picture the layout draws, so that laying
// out a page never decodes it again.
inline QString PictureBytesName(const QString& pictureName) {
    return pictureName + QStringLiteral(".data");
}

enum Property : int {
    // Characters of a field
    kFieldId = QTextFormat::UserProperty + 1,
    kFieldData,
    kFieldEditable,
    // Tables
    kTableId,
    // Paragraph frames
    kFrameSides,
    kFrameWidth,
    // Pictures (image formats)
    kPictureId,
    kPictureScaleX,
    kPictureScaleY,
    kPictureGoalWidth,  // natural size, twips
    kPictureGoalHeight,
    kPicturePixelWidth,  // as the picture's file states it
    kPicturePixelHeight,
    kPictureJpeg,  // the data is a JPEG (else PNG)
    // A wrap point the document put into an overlong word (see InsertWrappedText)
    kWrapPoint,
    // A held table's stand-in (see RichTextDocument::HoldTable): which table it holds, from 1
    kHeldTable,
    // A paragraph's own tab stops, where the layout does not take them (see SetTabStops)
    kKeptTabStops,
};

}  // namespace cindral::richtext
