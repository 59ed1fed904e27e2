// Fields: stretches of text that are clicked as one and carry a data string.
#include "platform/richtext/RichTextDocument.h"

#include "platform/richtext/DocumentConversion.h"
#include "platform/richtext/RichTextInternal.h"
#include "platform/richtext/RichTextProperties.h"

#include <QTextBlock>
#include <QTextDocument>

#include <unordered_map>

namespace cindral {

using namespace richtext;

// Fields and pictures are gathered in one pass over the fragments, and kept until the text or
// its formats change: binding a plan asks for one object's field several times between edits.
const RichTextDocument::ObjectSpots& RichTextDocument::GatherObjectSpots() const {
    if (objectSpotsGeneration_ == generation_) return objectSpots_;
    ObjectSpots spots;
    // A document uses few formats in many fragments: each format's field and picture are looked
    // up once.
    struct FormatObjects {
        int field = 0;
        int picture = 0;
    };
    std::unordered_map<int, FormatObjects> objectsOfFormat;
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            auto known = objectsOfFormat.find(fragment.charFormatIndex());
            if (known == objectsOfFormat.end()) {
                const QTextCharFormat format = fragment.charFormat();
                const FormatObjects objects{std::max(format.intProperty(kFieldId), 0),
                                            format.isImageFormat() ? std::max(format.intProperty(kPictureId), 0) : 0};
                known = objectsOfFormat.emplace(fragment.charFormatIndex(), objects).first;
            }
            const int id = known->second.field;
            const int picture = known->second.picture;
            if (id == 0 && picture == 0) continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (id > 0) {
                auto span = std::find_if(spots.fields.begin(), spots.fields.end(), [id](const FieldSpan& s) { return s.id == id; });
                if (span == spots.fields.end()) spots.fields.push_back(FieldSpan{id, start, end});
                else span->end = std::max(span->end, end);
            }
            for (int position = start; picture > 0 && position < end; ++position) {
                spots.pictures.push_back(PictureSpot{picture, position});
            }
        }
    }
    objectSpots_ = std::move(spots);
    objectSpotsGeneration_ = generation_;
    return objectSpots_;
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
            if (fragment.charFormat().intProperty(kFieldId) == field) ranges.emplace_back(fragment.position(), fragment.length());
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

int RichTextDocument::FieldAtCaret() const { return FieldAt(Cursor().position()); }

QList<int> RichTextDocument::Fields() const {
    QList<int> ids;
    for (const FieldSpan& span : FieldSpans()) ids.append(span.id);
    return ids;
}

int RichTextDocument::NextField(int previous) const { return NextId(Fields(), previous); }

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
