// Fields: stretches of text that are clicked as one and carry a data string.
#include "platform/richtext/RichTextDocument.h"

#include "platform/richtext/DocumentConversion.h"
#include "platform/richtext/RichTextInternal.h"
#include "platform/richtext/RichTextProperties.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace cindral {

using namespace richtext;

namespace {

// A document uses few formats in many fragments: each format's field and picture are looked up
// once.
class FragmentObjects {
public:
    struct Objects {
        int field = 0;
        int picture = 0;
    };
    Objects Of(const QTextFragment& fragment) {
        auto known = ofFormat_.find(fragment.charFormatIndex());
        if (known == ofFormat_.end()) {
            const QTextCharFormat format = fragment.charFormat();
            const Objects objects{std::max(format.intProperty(kFieldId), 0),
                                  format.isImageFormat() ? std::max(format.intProperty(kPictureId), 0) : 0};
            known = ofFormat_.emplace(fragment.charFormatIndex(), objects).first;
        }
        return known->second;
    }

private:
    std::unordered_map<int, Objects> ofFormat_;
};

// Gathers the fields and pictures of the blocks from the given one on that start before end:
// a field's span reaches from its first character to its last. Gives the position after the
// last block gathered.
template <typename Spots>
int GatherBlocks(QTextBlock block, int end, Spots& spots) {
    FragmentObjects objects;
    std::unordered_map<int, std::size_t> fieldIndex;
    int gatheredEnd = block.isValid() ? block.position() : end;
    for (; block.isValid() && block.position() < end; block = block.next()) {
        gatheredEnd = block.position() + block.length();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const auto [id, picture] = objects.Of(fragment);
            if (id == 0 && picture == 0) continue;
            const int start = fragment.position();
            const int stop = start + fragment.length();
            if (id > 0) {
                const auto [index, added] = fieldIndex.emplace(id, spots.fields.size());
                if (added)
                    spots.fields.push_back({id, start, stop});
                else
                    spots.fields[index->second].end = std::max(spots.fields[index->second].end, stop);
            }
            for (int position = start; picture > 0 && position < stop; ++position) {
                spots.pictures.push_back({picture, position});
            }
        }
    }
    return gatheredEnd;
}

}  // namespace

// Fields and pictures are gathered in one pass over the fragments, and kept until the text or
// its formats change; an edit that tells what it changes only has that gathered again: binding
// a plan asks for one object's field after edits elsewhere in a long text.
const RichTextDocument::ObjectSpots& RichTextDocument::GatherObjectSpots() const {
    if (objectSpotsGeneration_ == generation_) return objectSpots_;
    ObjectSpots spots;
    GatherBlocks(document_->begin(), std::numeric_limits<int>::max(), spots);
    objectSpots_ = std::move(spots);
    objectSpotsGeneration_ = generation_;
    return objectSpots_;
}

// Outside the edited stretch the characters keep their formats and move by the change of length.
// A field that reaches into the stretch is gathered again over all it can cover now: from its
// first character, or the stretch, to its last, or the end of what the stretch became.
void RichTextDocument::UpdateObjectSpots(int from, int to, int delta) const {
    const int length = document_->characterCount();
    int gatherStart = from;
    int gatherEnd = to + delta;
    std::vector<FieldSpan> fields;
    for (const FieldSpan& span : objectSpots_.fields) {
        if (span.end <= from) {
            fields.push_back(span);
        } else if (span.start >= to) {
            fields.push_back(FieldSpan{span.id, span.start + delta, span.end + delta});
        } else {
            gatherStart = std::min(gatherStart, span.start);
            gatherEnd = std::max(gatherEnd, span.end > to ? span.end + delta : to + delta);
        }
    }
    std::vector<PictureSpot> pictures;
    for (const PictureSpot& spot : objectSpots_.pictures) {
        if (spot.position < from)
            pictures.push_back(spot);
        else if (spot.position >= to)
            pictures.push_back(PictureSpot{spot.id, spot.position + delta});
    }
    gatherStart = std::clamp(gatherStart, 0, std::max(length - 1, 0));
    gatherEnd = std::min(gatherEnd, length);
    if (gatherStart < gatherEnd) {
        ObjectSpots found;
        const QTextBlock first = document_->findBlock(gatherStart);
        const int foundStart = first.isValid() ? first.position() : gatherStart;
        const int foundEnd = GatherBlocks(first, gatherEnd, found);
        for (const FieldSpan& span : found.fields) {
            auto kept =
                std::find_if(fields.begin(), fields.end(), [&span](const FieldSpan& s) { return s.id == span.id; });
            if (kept == fields.end()) {
                fields.push_back(span);
            } else {
                kept->start = std::min(kept->start, span.start);
                kept->end = std::max(kept->end, span.end);
            }
        }
        std::erase_if(pictures,
                      [&](const PictureSpot& spot) { return spot.position >= foundStart && spot.position < foundEnd; });
        pictures.insert(pictures.end(), found.pictures.begin(), found.pictures.end());
    }
    std::sort(fields.begin(), fields.end(), [](const FieldSpan& a, const FieldSpan& b) { return a.start < b.start; });
    std::sort(pictures.begin(), pictures.end(),
              [](const PictureSpot& a, const PictureSpot& b) { return a.position < b.position; });
    objectSpots_ = ObjectSpots{std::move(fields), std::move(pictures)};
}

// Inside an edit scope Qt reports nothing until the edits are laid out: a change reported while
// the note is open may come with edits of others, and what was gathered is gathered again.
RichTextDocument::ChangeNote::ChangeNote(RichTextDocument& document, int from, int to)
    : document_(document),
      from_(std::max(from, 0)),
      to_(std::max(from_, to)),
      length_(document.document_->characterCount()),
      reportedChanges_(document.reportedChanges_) {
    if (document_.objectSpotsGeneration_ == document_.generation_) spotsGeneration_ = document_.generation_;
    ++document_.generation_;
}

namespace {

// The stretch a change of a cursor's selection reaches: a selection over several cells of a
// table takes in whole rows and columns of them, beyond its ends.
std::pair<int, int> SelectedStretch(const QTextCursor& cursor) {
    if (const QTextTable* table = cursor.currentTable(); table != nullptr && cursor.hasComplexSelection()) {
        return {std::min(table->firstPosition() - 1, cursor.selectionStart()),
                std::max(table->lastPosition() + 1, cursor.selectionEnd())};
    }
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

}  // namespace

RichTextDocument::ChangeNote::ChangeNote(RichTextDocument& document, const QTextCursor& selection)
    : ChangeNote(document, SelectedStretch(selection).first, SelectedStretch(selection).second) {}

RichTextDocument::ChangeNote::~ChangeNote() {
    ++document_.generation_;
    if (!spotsGeneration_ || document_.objectSpotsGeneration_ != *spotsGeneration_ ||
        document_.reportedChanges_ != reportedChanges_) {
        return;
    }
    document_.UpdateObjectSpots(from_, to_, document_.document_->characterCount() - length_);
    document_.objectSpotsGeneration_ = document_.generation_;
}

std::vector<RichTextDocument::FieldSpan> RichTextDocument::FieldSpans() const {
    return GatherObjectSpots().fields;
}

std::optional<RichTextDocument::FieldSpan> RichTextDocument::FindField(int field) const {
    for (const FieldSpan& span : GatherObjectSpots().fields) {
        if (span.id == field) return span;
    }
    return std::nullopt;
}

void RichTextDocument::ChangeFieldFragments(int field, const std::function<void(QTextCharFormat&)>& change) {
    const std::optional<FieldSpan> span = FindField(field);
    if (!span || field <= 0) return;
    const ChangeNote note(*this);
    QTextCursor cursor(document_.get());
    cursor.beginEditBlock();
    for (QTextBlock block = document_->findBlock(span->start); block.isValid() && block.position() < span->end;
         block = block.next()) {
        // Fragments are gathered first: changing one may merge it with its neighbours.
        std::vector<std::pair<int, int>> ranges;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().intProperty(kFieldId) == field)
                ranges.emplace_back(fragment.position(), fragment.length());
        }
        for (const auto& [position, length] : ranges) {
            cursor.setPosition(position);
            cursor.setPosition(position + length, QTextCursor::KeepAnchor);
            QTextCharFormat format = CharFormatAt(*document_, position);
            change(format);
            cursor.setCharFormat(format);
        }
    }
    cursor.endEditBlock();
}

int RichTextDocument::MakeField(const QString& data) {
    QTextCursor cursor = Cursor();
    if (!cursor.hasSelection()) return 0;
    usedIds_.reset();
    std::set<int> used;
    for (const FieldSpan& span : FieldSpans()) used.insert(span.id);
    used.merge(HeldIds().fields);
    const int id = IdAllocator(used).Take();
    const ChangeNote note(*this);
    QTextCharFormat format;
    format.setProperty(kFieldId, id);
    format.setProperty(kFieldData, data);
    format.setProperty(kFieldEditable, true);
    cursor.mergeCharFormat(format);
    Q_EMIT FieldCreated(id);
    return id;
}

int RichTextDocument::FieldAt(int position) const {
    return std::max(CharFormatAt(*document_, position).intProperty(kFieldId), 0);
}

int RichTextDocument::FieldAtCaret() const {
    return FieldAt(Cursor().position());
}

QList<int> RichTextDocument::Fields() const {
    QList<int> ids;
    for (const FieldSpan& span : FieldSpans()) ids.append(span.id);
    return ids;
}

int RichTextDocument::NextField(int previous) const {
    return NextId(Fields(), previous);
}

QString RichTextDocument::FieldData(int field) const {
    const std::optional<FieldSpan> span = FindField(field);
    return span ? CharFormatAt(*document_, span->start).stringProperty(kFieldData) : QString();
}

void RichTextDocument::SetFieldData(int field, const QString& data) {
    ChangeFieldFragments(field, [&data](QTextCharFormat& format) { format.setProperty(kFieldData, data); });
}

bool RichTextDocument::FieldEditable(int field) const {
    const std::optional<FieldSpan> span = FindField(field);
    if (!span) return false;
    const QTextCharFormat format = CharFormatAt(*document_, span->start);
    return !format.hasProperty(kFieldEditable) || format.boolProperty(kFieldEditable);
}

void RichTextDocument::SetFieldEditable(int field, bool editable) {
    ChangeFieldFragments(field, [editable](QTextCharFormat& format) { format.setProperty(kFieldEditable, editable); });
}

int RichTextDocument::FieldStart(int field) const {
    const std::optional<FieldSpan> span = FindField(field);
    return span ? span->start : -1;
}

int RichTextDocument::FieldLength(int field) const {
    const std::optional<FieldSpan> span = FindField(field);
    return span ? span->end - span->start : 0;
}

void RichTextDocument::RemoveField(int field, bool deleteText) {
    const std::optional<FieldSpan> span = FindField(field);
    if (!span) return;
    if (deleteText) {
        // The ids in use lose the field and whatever else goes with its text.
        QTextCursor cursor(document_.get());
        cursor.setPosition(span->start);
        cursor.setPosition(span->end, QTextCursor::KeepAnchor);
        RemoveSelection(cursor);
        return;
    }
    ChangeFieldFragments(field, [](QTextCharFormat& format) { format = WithoutField(format); });
    if (usedIds_) usedIds_->fields.erase(field);
}

}  // namespace cindral
