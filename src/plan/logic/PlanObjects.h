#pragma once

#include "model/ObjectDescriptor.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The reports, graphs and pictures a plan topic holds as objects: their names in the object
// dialog, their captions, their placeholder pictures, and the object as the sample plans write
// it into a topic file. Shared by the plan editor, its object dialog and the sample-plan tool.
namespace cindral::plan {

// The defaults of a newly inserted object: item 0, the summary, centred, no file.
ObjectDescriptor NewObject(ObjectKind kind);

// The names the object dialog lists, in code order: 7 reports or 9 graphs (empty for pictures).
std::vector<std::string> ObjectListNames(int kind);
// The name of one entry; "" when kind or item is out of range.
std::string ObjectListName(int kind, int item);

// ", Year 1" ... ", Year 3", ", Summary" for the periods 1 to 4; "" otherwise.
std::string PeriodSuffix(int period);

// A report's or graph's caption: its name and its period ("Cash Plan, Summary"); "" when it
// names nothing known.
std::string ReportOrGraphCaption(const ObjectDescriptor& object);

// A picture's caption: its file's name (without folder) as it is written ("shop.bmp").
std::string PictureCaption(std::string_view fileName);
inline constexpr std::string_view kImageFileMissing = "Image file missing.";

// The placeholder picture shown in the editor for an object of this kind ("" for none).
std::string_view PlaceholderPictureName(int kind);

// The picture scale step 0 to 9 and its percentage 10 to 100; a step above 9 counts as 9.
int ScaleStepPercent(int step);
int ScaleStepOfPercent(int percent);

// The file name chosen in the picture dialog, judged by its name: bitmaps and metafiles, and
// the PNG and JPEG pictures of this platform (.png, .jpg, .jpeg, in any case).
enum class PictureChoice { Nothing, BadExtension, Accept };
PictureChoice JudgePictureChoice(std::string_view chosen);
// The chooser opens on the metafile type when the current path ends in "WMF" (any case).
bool IsMetafileName(std::string_view path);

// The editor's numbering of the object tables of the topic it shows: every table read or
// inserted gets the next id from 11 on, and the id of its caption field is kept with it. No
// fixed capacity.
class ObjectNumbering {
public:
    void Restart() {
        lastId_ = kFirstId - 1;
        fields_.clear();
    }
    int LastId() const { return lastId_; }
    int TakeId() { return ++lastId_; }
    void SetField(int tableId, int fieldId) { fields_[tableId] = fieldId; }
    int FieldOf(int tableId) const {
        const auto it = fields_.find(tableId);
        return it == fields_.end() ? 0 : it->second;
    }
    static constexpr int kFirstId = 11;

private:
    int lastId_ = kFirstId - 1;
    std::map<int, int> fields_;
};

// A stretch of text positions [Start, End).
struct TextSpan {
    int Start = 0;
    int End = 0;
};

// Whether a selection may be cut, copied, replaced or deleted: an empty selection may; one
// that takes any position of an object's table may not (an object goes whole or not at all).
bool SelectionClearOfObjects(int selectionStart, int selectionLength, const std::vector<TextSpan>& objectTables);

// Where the caret goes when it has come into an object's caption field after a key: after
// Down or Right just behind the field; after Left or Up behind it on the first line, else just
// before the object's table, at the end of the line above it. -1: it stays. Keys are the
// Windows key codes.
int CaretOutOfField(int lastKey, int caretLine, int fieldStart, int fieldLength);
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyDelete = 46;

// The guide pane's scroll position after Up or Down: 120 twips a key, within 0 and the text
// height.
int GuidePaneScroll(int lastKey, int scroll, int textHeight);

// The percentage pictures are scaled to on a display of so many twips a pixel: 100 at 15,
// otherwise twips per pixel / 15 x 100 rounded.
int ImageScalePercent(double twipsPerPixel);

// The object as it stands in a topic file: a one-row, one-cell table 5760 twips wide, its text
// red (colour 2 of the text's colour table), holding the placeholder picture (PNG bytes; none
// when empty), a blank and the caption, picture and caption one field that cannot be typed
// into and whose data is the descriptor; then an empty paragraph, so that two objects in a row
// stay two tables.
std::string ObjectTableRtf(const ObjectDescriptor& object, std::string_view caption, std::string_view placeholderPng,
                           int placeholderWidthTwips, int placeholderHeightTwips);

}  // namespace cindral::plan
