// Topics of the bound plan and the objects in them: report tables, chart blocks and picture
// blocks rendered in place of the editor's object tables.
#include "binder/PlanBinder.h"

#include "binder/BinderText.h"

#include "binder/logic/PictureBlock.h"
#include "model/Error.h"
#include "model/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace cindral {

namespace {

const QString kSyncMarker = QStringLiteral("^#SYNC#");

}  // namespace

QString UnreadableTopicText(const std::string& section, const std::string& topic, const QString& reason) {
    return QStringLiteral("The topic \"%1\" in the section \"%2\" could not be read. %3")
        .arg(binder::Utf8(topic), binder::Utf8(section), reason);
}

binder::ObjectPlacement PlanBinder::Placement() const {
    const PageLayout page = document_.Layout();
    return binder::ObjectPlacement{page.width, page.marginLeft, page.marginRight, bodyIndent_, document_.RightIndent()};
}

std::int32_t PlanBinder::ObjectAlignment(int alignment, bool& indent, std::int32_t width) const {
    return binder::ObjectAlignment(Placement(), alignment, indent, width);
}

void PlanBinder::CheckPageAnchor2(int& offset) {
    QChar breakCharacter = QLatin1Char('\f');
    if (offset > 0) {
        offset = -offset;
        breakCharacter = QLatin1Char('\n');
    }
    const int page = document_.CaretPage();
    const int distance = caret_.MarkedPosition() - headingPosition_;
    int position = -1;
    if (page != caret_.MarkedPage()) {
        position = distance < 50 ? headingPosition_ + offset : caret_.MarkedPosition() + offset;
    } else if (distance < 50 && document_.PageOfPosition(headingPosition_ + offset) < page) {
        position = headingPosition_ + offset;
    }
    // A break at the very start of the document would only leave an empty first page.
    if (position <= 0) return;
    // The break goes at the end of the line before the object, never inside it: a break aimed
    // before the full stop of the sentence the object follows moves on past that sentence.
    if (position == caret_.MarkedPosition() + offset) {
        while (position < caret_.MarkedPosition() && position < document_.Length() &&
               document_.Character(position) != QLatin1Char('\n')) {
            ++position;
        }
    }
    caret_.PutBreakAt(position, breakCharacter);
}

void PlanBinder::OnTableCreated(int* id) {
    if (!loadingTopicFile_ || id == nullptr) return;
    *id = ++lastTableId_;
}

void PlanBinder::AppendTopic(const std::string& title, const QString& topicFile) {
    ++topicNumber_;
    if (!underSectionHeading_) {
        caret_.MarkCaretPage();
        headingPosition_ = caret_.MarkedPosition();
        SetTopicHeadingStyle();
        const QString heading = binder::Utf8(binder::TopicHeadingText(sectionNumber_, topicNumber_, title));
        caret_.Insert(heading);
        topicHeadings_.push_back(WrittenHeading{heading, document_.KeepPosition(headingPosition_)});
        caret_.SetPlainStyle();
        if (input_.DoubleSpace) caret_.SetLineSpacing(150);
        caret_.Insert(QStringLiteral("\n"));
        // Whether the heading keeps to the page of the line after it is asked with the next
        // layout the topic needs, not with one of its own.
        headingEnd_ = document_.SelectionStart();
        SetBodyStyle(BodyIndent::UnderTopicHeading, OwnIndents::None);
        contents_.AddTopic(title);
    } else if (input_.DoubleSpace) {
        caret_.SetPlainStyle();
        caret_.SetLineSpacing(50);
        caret_.Insert(QStringLiteral("\n"));
        SetBodyStyle(BodyIndent::UnderSectionHeading, OwnIndents::None);
    }

    const int start = document_.SelectionStart();
    bool loaded = false;
    if (!topicFile.isEmpty() && QFileInfo(topicFile).isFile()) {
        loadingTopicFile_ = true;
        try {
            document_.InsertFile(topicFile);
            loaded = true;
        } catch (const Error& error) {
            // Never left out unsaid: the walk puts it to the caller.
            unreadableTopic_ = QString::fromUtf8(error.what());
        }
        loadingTopicFile_ = false;
    }
    if (!loaded) {
        KeepHeadingWithNextLine();
        caret_.Insert(QStringLiteral("\n"));
        underSectionHeading_ = false;
        return;
    }
    caret_.SkipBackLineFeeds();
    const int end = document_.SelectionStart();
    if (end - start < 1) {
        KeepHeadingWithNextLine();
        document_.SetSelectionStart(std::min(document_.SelectionStart() + 1, document_.Length()));
        caret_.Insert(QStringLiteral("\n"));
        underSectionHeading_ = false;
        return;
    }
    caret_.SetPlainStyle();
    document_.Select(start, end - start);
    SetBodyStyle(TopicBodyIndent(), OwnIndents::Kept);
    document_.SetSelectionStart(end);
    // The marker holds the topic's last line as long as the objects are rendered, which all
    // stand before it: it is found again by its place, counted from the document's end, never
    // by its text, which the topic may hold as well.
    caret_.Insert(kSyncMarker);
    const int markerFromEnd = document_.Length() - end;

    // The objects' pages follow from where the heading stands.
    if (lastRenderedTableId_ < lastTableId_) KeepHeadingWithNextLine();
    while (lastRenderedTableId_ < lastTableId_) RenderObject(lastRenderedTableId_ + 1);

    const int marker = document_.Length() - markerFromEnd;
    if (document_.TextRange(marker, static_cast<int>(kSyncMarker.size())) == kSyncMarker) {
        document_.Select(marker, static_cast<int>(kSyncMarker.size()));
        document_.ReplaceSelection(QString());
    }
    caret_.Insert(QStringLiteral("\n"));
    // The paragraph after the topic is the binder's: it takes nothing of the topic's last one
    // (its space around it, a list's hanging first line and tab stops, its alignment), nor do
    // the blank line and the heading written from it.
    document_.SetParagraphFormat(BodyParagraph(TopicBodyIndent()));
    if (lastTopicInSection_) {
        KeepHeadingWithNextLine();
    } else {
        // A line feed that opened a page stays after the caret; the next topic goes before it.
        // The empty paragraph the caret stood in keeps its place when the line feed goes in
        // after its start, so one layout answers both pages (and the heading's, unless a line
        // feed had to go before the heading).
        int before = document_.SelectionStart();
        caret_.Insert(QStringLiteral("\n"));
        before += KeepHeadingWithNextLine();
        if (document_.CaretPage() != document_.PageOfPosition(before)) {
            document_.SetSelectionStart(document_.SelectionStart() - 1);
        }
    }
    underSectionHeading_ = false;
}

int PlanBinder::KeepHeadingWithNextLine() {
    if (headingEnd_ < 0) return 0;
    const int caret = document_.SelectionStart();
    const int length = document_.Length();
    document_.SetSelectionStart(headingEnd_);
    headingEnd_ = -1;
    int offset = 1;
    caret_.InsertPageAnchor(offset);
    const int added = document_.Length() - length;
    document_.SetSelectionStart(caret + added);
    return added;
}

// The object of an object table: its table gives way to what its builder renders. A table
// without a field, or whose descriptor names nothing known, stays as the editor left it.
void PlanBinder::RenderObject(int tableId) {
    lastRenderedTableId_ = tableId;
    const int tableStart = document_.CellStart(tableId, 1, 1);
    if (tableStart < 0) return;  // the table is gone
    int field = 0;
    const int cellEnd = tableStart + document_.CellLength(tableId, 1, 1);
    for (int position = tableStart; position < cellEnd && field == 0; ++position) field = document_.FieldAt(position);
    if (field == 0) return;
    const ObjectDescriptor object = DecodeObjectDescriptor(document_.FieldData(field).toStdString());
    if (!IsRenderableObject(object)) return;
    const QString caption = document_.TextRange(document_.FieldStart(field), document_.FieldLength(field)).trimmed();
    // Words typed into the object's cell beside its caption are the user's text, not the
    // object's: they are bound as a paragraph after it.
    const int fieldStart = document_.FieldStart(field);
    const int fieldEnd = fieldStart + document_.FieldLength(field);
    const QString typed = (document_.TextRange(tableStart, fieldStart - tableStart) + QLatin1Char(' ') +
                           document_.TextRange(fieldEnd, cellEnd - fieldEnd))
                              .simplified();

    document_.RemoveField(field, true);
    const int tablePosition = std::max(0, document_.CellStart(tableId, 1, 1) - 1);
    document_.DeleteTable(tableId);
    document_.SetSelectionStart(tablePosition);

    if (!(object.Kind == GraphObject && input_.ChartsUnavailable)) {
        if (!RenderBlock(object)) InsertUnavailableBlock(object, caption);
        const int block = BlockTableAt(caret_.MarkedPosition());
        // The block is measured apart and held at once: the questions about pages that place it
        // lay out its stand-in, not the block.
        const bool held = block != 0 && document_.HoldTableLaidOutApart(block);
        caret_.ReadMarkedPage();
        int offset = -1;
        CheckPageAnchor2(offset);
        // Placed for good: the later questions about pages need not lay it out again.
        if (held) {
            document_.KeepHeldTableIfWhole(block);
        } else if (block != 0) {
            document_.HoldTable(block);
        }
        if (object.Kind == ReportObject && topicNumber_ == 0) caret_.Insert(QStringLiteral(" \n"));
    }
    caret_.SetPlainStyle();
    SetBodyStyle(TopicBodyIndent());
    if (!typed.isEmpty()) InsertStyled(typed + QLatin1Char('\n'), [this] { SetBodyStyle(TopicBodyIndent()); });
}

// A block goes in as a table whose first cell begins just after the place it went in at.
int PlanBinder::BlockTableAt(int position) const {
    for (int at = position; at <= position + 2 && at < document_.Length(); ++at) {
        if (const int table = document_.TableAt(at); table != 0) return table;
    }
    return 0;
}

// Runs the object's builder and loads its block at the caret; false when the builder failed
// or made nothing, with nothing inserted.
bool PlanBinder::RenderBlock(const ObjectDescriptor& object) {
    try {
        switch (object.Kind) {
            case ReportObject: {
                const binder::ObjectPlacement placement = Placement();
                const int alignment = object.Alignment;
                const PlanBlock block =
                    builders_.MakeReportBlock(object.Item, [placement, alignment](std::int32_t width) {
                        bool indent = false;
                        return binder::ObjectAlignment(placement, alignment, indent, width);
                    });
                if (block.Rtf.isEmpty()) return false;
                caret_.MarkCaret();
                document_.InsertRtf(block.Rtf, block.Pictures);
                return true;
            }
            case GraphObject: {
                const binder::ObjectPlacement placement = Placement();
                const PlanBlock block = builders_.MakeChartBlock(
                    object.Item, object.Period, object.Alignment, [placement](int alignment, std::int32_t width) {
                        bool indent = false;
                        return binder::ObjectAlignment(placement, alignment, indent, width);
                    });
                if (block.Rtf.isEmpty()) return false;
                caret_.MarkCaret();
                document_.InsertRtf(block.Rtf, block.Pictures, block.Drawn);
                return true;
            }
            case PictureObject: {
                ObjectDescriptor picture = object;
                const PlanBlock block = PictureBlock(picture);
                caret_.MarkCaret();
                InsertPictureBlock(block);
                return true;
            }
            default:
                return true;
        }
    } catch (const std::exception&) {
        return false;
    }
}

void PlanBinder::InsertUnavailableBlock(const ObjectDescriptor& object, const QString& caption) {
    bool indent = false;
    const std::int32_t left = ObjectAlignment(object.Alignment, indent, binder::kMissingPictureWidth);
    const std::string rtf =
        binder::UnavailableBlockRtf(binder::PictureGeometry{left, binder::kMissingPictureWidth}, caption.toStdString());
    caret_.MarkCaret();
    document_.InsertRtf(QByteArray::fromStdString(rtf));
}

}  // namespace cindral
