#include "platform/richtext/RichTextDocument.h"

#include "model/Error.h"
#include "model/PlanFileHandle.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/richtext/DocumentConversion.h"
#include "platform/richtext/PictureDrawing.h"
#include "platform/richtext/RichTextInternal.h"
#include "platform/richtext/RichTextProperties.h"
#include "platform/richtext/rtf/RtfDocument.h"
#include "platform/richtext/rtf/RtfReader.h"
#include "platform/richtext/rtf/RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>

#include <string_view>

namespace cindral {

using namespace richtext;

namespace {

// Documents are laid out at 96 units to the inch whatever the screen, so that page breaks do
// not depend on the display.
constexpr int kLayoutDotsPerMeter = 3780;
// The margin of a document shown in a pane, in units.
constexpr double kViewMargin = 4;

// A text that replaces the whole document is no edit to undo: undo is off while it is built.
class UndoPause {
public:
    explicit UndoPause(QTextDocument& document) : document_(document), enabled_(document.isUndoRedoEnabled()) {
        document_.setUndoRedoEnabled(false);
    }
    ~UndoPause() { document_.setUndoRedoEnabled(enabled_); }
    UndoPause(const UndoPause&) = delete;
    UndoPause& operator=(const UndoPause&) = delete;

private:
    QTextDocument& document_;
    bool enabled_;
};

std::string FileName(const QString& path) {
    return QFileInfo(path).fileName().toStdString();
}

QByteArray ReadRtfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error("The file \"" + FileName(path) + "\" could not be opened: " + file.errorString().toStdString() +
                    ".");
    }
    if (file.size() > static_cast<qint64>(rtf::kMaxRtfBytes)) {
        throw Error("The file \"" + FileName(path) + "\" is too large to open.");
    }
    return file.readAll();
}

}  // namespace

RichTextDocument::RichTextDocument(QObject* parent)
    : QObject(parent),
      layoutDevice_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)),
      document_(MakePictureDocument()),
      scaledPictures_(std::make_shared<ScaledPictures>()) {
    layoutDevice_->setDotsPerMeterX(kLayoutDotsPerMeter);
    layoutDevice_->setDotsPerMeterY(kLayoutDotsPerMeter);
    document_->documentLayout()->setPaintDevice(layoutDevice_.get());
    PictureDrawing::Install(*document_->documentLayout(), scaledPictures_);
    document_->setUseDesignMetrics(true);
    document_->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextOption option = document_->defaultTextOption();
    option.setTabStopDistance(TwipsToUnits(720));
    document_->setDefaultTextOption(option);
    cursor_ = QTextCursor(document_.get());
    ApplyLayout(*document_);
    connect(document_.get(), &QTextDocument::contentsChange, this, [this] {
        ++generation_;
        ++reportedChanges_;
    });
    connect(document_.get(), &QTextDocument::contentsChanged, this, &RichTextDocument::TextChanged);
}

RichTextDocument::~RichTextDocument() = default;

// ---- Caret and layout plumbing

QTextCursor RichTextDocument::Cursor() const {
    return view_ != nullptr ? view_->textCursor() : cursor_;
}

void RichTextDocument::SetCursor(const QTextCursor& cursor) {
    if (view_ != nullptr)
        view_->setTextCursor(cursor);
    else
        cursor_ = cursor;
}

void RichTextDocument::AttachView(QTextEdit* view) {
    // A text still waiting for its pane's size is laid out by the next pane, which sets its own
    // size, or on its pages when they are asked for.
    if (view_ != nullptr) view_->removeEventFilter(this);
    viewPageSizePending_.reset();
    if (view_ != nullptr) cursor_ = view_->textCursor();
    view_ = view;
    pageLayoutPending_ = view_ == nullptr;
    if (view_ != nullptr) {
        view_->setTextCursor(cursor_);
        QTextFrameFormat frame = document_->rootFrame()->frameFormat();
        frame.setMargin(kViewMargin);
        document_->rootFrame()->setFrameFormat(frame);
    }
}

// A document its pane lets go of (most often as both go) is laid out on its pages again only
// when they are asked for: laying out a long text twice over costs seconds.
void RichTextDocument::ApplyPendingLayout() const {
    if (!pageLayoutPending_ || view_ != nullptr) return;
    pageLayoutPending_ = false;
    ApplyLayout(*document_);
}

void RichTextDocument::LayOutForView() const {
    if (!viewPageSizePending_) return;
    const QSizeF size = *viewPageSizePending_;
    viewPageSizePending_.reset();
    // The pane may have set its own size meanwhile, and laid the text out at it.
    if (document_->pageSize().isNull()) document_->setPageSize(size);
}

bool RichTextDocument::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Show) LayOutForView();
    return QObject::eventFilter(watched, event);
}

void RichTextDocument::ApplyLayout(QTextDocument& document) const {
    document.setPageSize(QSizeF(TwipsToUnits(pageLayout_.width), TwipsToUnits(pageLayout_.height)));
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(TwipsToUnits(pageLayout_.marginLeft));
    frame.setRightMargin(TwipsToUnits(pageLayout_.marginRight));
    frame.setTopMargin(TwipsToUnits(pageLayout_.marginTop));
    frame.setBottomMargin(TwipsToUnits(pageLayout_.marginBottom));
    document.rootFrame()->setFrameFormat(frame);
}

void RichTextDocument::LayOutAsThisOne(QTextDocument& other) const {
    other.documentLayout()->setPaintDevice(layoutDevice_.get());
    other.setUseDesignMetrics(true);
    ApplyLayout(other);
}

void RichTextDocument::SetLayout(const PageLayout& layout) {
    PageLayout fitted = layout;
    fitted.width = std::clamp(layout.width, 1440, rtf::kMaxTwips);
    fitted.height = std::clamp(layout.height, 1440, rtf::kMaxTwips);
    // The pages it is laid out on already: laying it out again would change nothing.
    if (fitted == pageLayout_ && view_ == nullptr && !pageLayoutPending_) return;
    pageLayout_ = fitted;
    if (view_ == nullptr) {
        pageLayoutPending_ = false;
        ApplyLayout(*document_);
    }
}

void RichTextDocument::BeginEdit() {
    if (editDepth_++ > 0) return;
    editCursor_ = QTextCursor(document_.get());
    editCursor_.beginEditBlock();
}

void RichTextDocument::EndEdit() {
    if (editDepth_ == 0 || --editDepth_ > 0) return;
    usedIds_.reset();
    newTables_.clear();
    const bool spotsKept = objectSpotsGeneration_ == generation_;
    const std::uint64_t generation = generation_;
    editCursor_.endEditBlock();
    editCursor_ = QTextCursor();
    ++generation_;
    // The change Qt reports is that of the scope's edits, which the fields and pictures follow.
    if (spotsKept && generation_ - generation <= 2) objectSpotsGeneration_ = generation_;
}

// Qt lays out (and reports the change) when the outermost edit block ends, from the first
// place changed in it.
void RichTextDocument::LayOutEdits() const {
    tablesChanged_ = false;
    newTables_.clear();
    if (editDepth_ == 0) return;
    const bool spotsKept = objectSpotsGeneration_ == generation_;
    const std::uint64_t generation = generation_;
    editCursor_.endEditBlock();
    editCursor_.beginEditBlock();
    // The change Qt reports is that of the edits so far, which the fields and pictures follow
    // (unless the report led to other edits).
    if (spotsKept && generation_ - generation <= 1) objectSpotsGeneration_ = generation_;
}

void RichTextDocument::SettleTables() const {
    if (tablesChanged_ || !newTables_.empty()) LayOutEdits();
}

void RichTextDocument::RemoveSelection(QTextCursor& cursor) {
    if (!cursor.hasSelection()) return;
    if (editDepth_ > 0) {
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        // A table read in since the edits were laid out is not among the frames yet: it stays
        // as it is when the selection keeps clear of it or lies within one of its cells.
        for (const QPointer<QTextTable>& fresh : newTables_) {
            const QTextTable* table = fresh.data();
            if (table == nullptr || end <= table->firstPosition() - 1 || start > table->lastPosition()) continue;
            const QTextTableCell cell = table->cellAt(start);
            if (!cell.isValid() || start < cell.firstPosition() || end > cell.lastPosition()) tablesChanged_ = true;
        }
        if (!tablesChanged_) {
            // The structure is current: a table goes when the selection reaches into or over one.
            const QTextFrame* frame = document_->frameAt(start);
            tablesChanged_ = frame != document_->frameAt(end);
            for (const QTextFrame* child : frame->childFrames()) {
                if (child->firstPosition() <= end && child->lastPosition() >= start) tablesChanged_ = true;
            }
        }
        if (tablesChanged_) usedIds_.reset();
        // A field or picture goes when all of it stands in the selection; the ids in use are kept
        // up to date where the fields and pictures of the whole text are known.
        const bool known = objectSpotsGeneration_ == generation_;
        for (QTextBlock block = document_->findBlock(start); usedIds_ && block.isValid() && block.position() < end;
             block = block.next()) {
            for (QTextBlock::iterator it = block.begin(); usedIds_ && !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.position() >= end || fragment.position() + fragment.length() <= start) continue;
                const QTextCharFormat format = fragment.charFormat();
                const int field = format.intProperty(kFieldId);
                if (field <= 0 && !format.isImageFormat()) continue;
                if (!known) {
                    usedIds_.reset();
                    break;
                }
                if (field > 0 &&
                    std::all_of(objectSpots_.fields.begin(), objectSpots_.fields.end(), [&](const FieldSpan& span) {
                        return span.id != field || (span.start >= start && span.end <= end);
                    })) {
                    usedIds_->fields.erase(field);
                }
                const int picture = format.isImageFormat() ? format.intProperty(kPictureId) : 0;
                if (picture > 0 && std::all_of(objectSpots_.pictures.begin(), objectSpots_.pictures.end(),
                                               [&](const PictureSpot& spot) {
                                                   return spot.id != picture ||
                                                          (spot.position >= start && spot.position < end);
                                               })) {
                    usedIds_->pictures.erase(picture);
                }
            }
        }
    }
    const ChangeNote note(*this, cursor);
    cursor.removeSelectedText();
}

RichTextDocument::UsedIds RichTextDocument::CollectUsedIds() const {
    UsedIds ids;
    const ObjectSpots& spots = GatherObjectSpots();
    for (const FieldSpan& span : spots.fields) ids.fields.insert(span.id);
    for (const PictureSpot& spot : spots.pictures) ids.pictures.insert(spot.id);
    for (QTextTable* table : AllTables()) ids.tables.insert(table->format().intProperty(kTableId));
    const UsedIds held = HeldIds();
    ids.fields.insert(held.fields.begin(), held.fields.end());
    ids.pictures.insert(held.pictures.begin(), held.pictures.end());
    ids.tables.insert(held.tables.begin(), held.tables.end());
    return ids;
}

const QTextDocument& RichTextDocument::Paged(std::unique_ptr<QTextDocument>& copy) const {
    LayOutEdits();
    if (view_ == nullptr) {
        ApplyPendingLayout();
        return *document_;
    }
    if (drawnPictures_) ShowDrawnPictures(*document_);
    copy.reset(document_->clone());
    PictureDrawing::Install(*copy->documentLayout(), scaledPictures_);
    LayOutAsThisOne(*copy);
    return *copy;
}

void RichTextDocument::Reset() {
    ++generation_;
    keptPositions_.clear();
    heldTables_.clear();
    drawnPictureNames_.clear();
    readiedPieces_ = 0;
    scaledPictures_->Clear();
    picturesToScale_.clear();
    tablesChanged_ = true;
    usedIds_.reset();
    document_->clear();
    shownPictures_.clear();
    if (view_ == nullptr) {
        pageLayoutPending_ = false;
        ApplyLayout(*document_);
    } else {
        QTextFrameFormat frame = document_->rootFrame()->frameFormat();
        frame.setMargin(kViewMargin);
        document_->rootFrame()->setFrameFormat(frame);
    }
    SetCursor(QTextCursor(document_.get()));
}

// ---- The whole text

QString RichTextDocument::Text() const {
    if (textGeneration_ == generation_) return textCache_;
    const QString raw = document_->toRawText();
    QString text = raw;
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || (u >= 0xFDD0 && u <= 0xFDEF)) {
            c = QLatin1Char('\n');
        }
    }
    // A paragraph end (or a table's end) before a paragraph that starts a new page is a form feed.
    auto breaks = [&raw](int position) {
        return position >= 0 && position < raw.size() &&
               (raw[position] == QChar::ParagraphSeparator || raw[position].unicode() == 0xFDD1);
    };
    // The blocks follow each other without a gap, so each one's position is counted on rather
    // than looked up; a document uses few paragraph formats in many blocks, so each format's
    // page breaks are looked up once.
    QHash<int, int> breaksOfFormat;
    int position = 0;
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        const int formatIndex = block.blockFormatIndex();
        auto known = breaksOfFormat.constFind(formatIndex);
        if (known == breaksOfFormat.constEnd()) {
            known = breaksOfFormat.insert(formatIndex, static_cast<int>(block.blockFormat().pageBreakPolicy()));
        }
        const int policy = *known;
        if ((policy & QTextFormat::PageBreak_AlwaysBefore) && breaks(position - 1))
            text[position - 1] = QLatin1Char('\f');
        const int end = position + block.length() - 1;
        if ((policy & QTextFormat::PageBreak_AlwaysAfter) && breaks(end)) text[end] = QLatin1Char('\f');
        position += block.length();
    }
    textCache_ = text;
    textGeneration_ = generation_;
    return text;
}

int RichTextDocument::Length() const {
    return document_->characterCount() - 1;
}

QChar RichTextDocument::Character(int position) const {
    if (position < 0 || position >= Length()) return QChar();
    if (textGeneration_ == generation_) return textCache_[position];
    const QChar c = document_->characterAt(position);
    const char16_t u = c.unicode();
    if (u == QChar::ParagraphSeparator || u == 0xFDD1) {
        // The end of a paragraph or table: a form feed where the next paragraph starts a new page.
        const QTextBlock block = document_->findBlock(position);
        const QTextBlock next = block.next();
        const bool pageBreak =
            (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) ||
            (next.isValid() && (next.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
        return pageBreak ? QLatin1Char('\f') : QLatin1Char('\n');
    }
    if (u == QChar::LineSeparator || (u >= 0xFDD0 && u <= 0xFDEF)) return QLatin1Char('\n');
    return c;
}

QString RichTextDocument::TextRange(int start, int length) const {
    start = std::clamp(start, 0, Length());
    length = std::clamp(length, 0, Length() - start);
    if (textGeneration_ == generation_) return textCache_.mid(start, length);
    QString text;
    text.reserve(length);
    for (int position = start; position < start + length; ++position) text += Character(position);
    return text;
}

void RichTextDocument::SetText(const QString& text) {
    const ChangeNote note(*this);
    const UndoPause pause(*document_);
    Reset();
    QTextCursor cursor(document_.get());
    InsertPlainText(cursor, text, QTextCharFormat());
    cursor.setPosition(0);
    SetCursor(cursor);
}

// ---- Files

void RichTextDocument::InsertModel(QTextCursor& cursor, const QByteArray& bytes, const QString& linkFolder,
                                   bool replace, const QHash<QString, QByteArray>* givenPictures,
                                   const QHash<QString, DrawnPicture>* drawnPictures) {
    const rtf::Document model =
        rtf::ReadRtf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    std::optional<UndoPause> pause;
    // The pictures of a text being replaced are kept until the new text is read.
    const ScopeGuard forgetReady([this] { readyPictures_.clear(); });
    if (replace) {
        pause.emplace(*document_);
        readyPictures_ = shownPictures_;
        Reset();
        cursor = QTextCursor(document_.get());
        if (model.page) {
            const rtf::PageSetup& page = *model.page;
            SetLayout(PageLayout{page.width, page.height, page.marginLeft, page.marginRight, page.marginTop,
                                 page.marginBottom});
        }
    } else {
        RemoveSelection(cursor);
    }
    // The reader asks whether the caret stands in a table, which a table read in since the
    // edits were laid out does not tell yet.
    if (tablesChanged_ || NewTableAt(cursor.position()) != nullptr) SettleTables();
    UsedIds used = usedIds_ && editDepth_ > 0 ? *std::move(usedIds_) : CollectUsedIds();
    usedIds_.reset();
    std::set<int>& tables = used.tables;
    BuildContext context{IdAllocator(std::move(used.fields)),
                         IdAllocator(tables),
                         IdAllocator(std::move(used.pictures)),
                         {},
                         {},
                         {},
                         {},
                         {},
                         {}};
    context.fieldCreated = [this](int id) { Q_EMIT FieldCreated(id); };
    context.tableCreated = [this, &tables](int& id) {
        int requested = id;
        Q_EMIT TableCreated(&requested);
        if (requested > 0 && !tables.contains(requested)) id = requested;
        tables.insert(id);
    };
    context.tableInserted = [this](QTextTable* table) {
        if (editDepth_ > 0) newTables_.emplace_back(table);
    };
    context.addPictureResource = [this](const QByteArray& data, const QImage& shown) {
        return AddPictureResource(data, shown);
    };
    context.linkedPicturesAllowed = linkedPicturesAllowed_;
    context.linkFolder = linkFolder;
    context.givenPictures = givenPictures;
    context.drawnPictures = drawnPictures;
    context.addDrawnPicture = [this](const DrawnPicture& picture) { return AddPictureResource(picture); };
    // The text read goes in at the cursor.
    const ChangeNote note(*this, cursor.position(), cursor.position());
    InsertDocument(cursor, model, context);
    if (editDepth_ > 0) usedIds_ = UsedIds{context.fieldIds.Used(), tables, context.pictureIds.Used()};
}

void RichTextDocument::Load(const QString& path) {
    const QByteArray bytes = ReadRtfFile(path);
    try {
        QTextCursor cursor(document_.get());
        // A pane not yet shown has no size of its own yet: the text is laid out once, at the
        // pane's size, not at a passing one first. Without a page size Qt lays nothing out.
        if (view_ != nullptr && editDepth_ == 0 && !view_->isVisible() && !document_->pageSize().isNull() &&
            !viewPageSizePending_) {
            viewPageSizePending_ = document_->pageSize();
            document_->setPageSize(QSizeF(0, 0));
            view_->installEventFilter(this);
        }
        InsertModel(cursor, bytes, QFileInfo(path).absolutePath(), true);
        cursor.setPosition(0);
        SetCursor(cursor);
    } catch (const Error& error) {
        throw Error("The file \"" + FileName(path) + "\" could not be read. " + error.what());
    }
}

void RichTextDocument::InsertFile(const QString& path) {
    const QByteArray bytes = ReadRtfFile(path);
    try {
        QTextCursor cursor = Cursor();
        InsertModel(cursor, bytes, QFileInfo(path).absolutePath(), false);
        SetCursor(cursor);
    } catch (const Error& error) {
        throw Error("The file \"" + FileName(path) + "\" could not be read. " + error.what());
    }
}

void RichTextDocument::SetRtf(const QByteArray& rtf) {
    QTextCursor cursor(document_.get());
    InsertModel(cursor, rtf, QString(), true);
    cursor.setPosition(0);
    SetCursor(cursor);
}

void RichTextDocument::InsertRtf(const QByteArray& rtf) {
    QTextCursor cursor = Cursor();
    InsertModel(cursor, rtf, QString(), false);
    SetCursor(cursor);
}

void RichTextDocument::InsertRtf(const QByteArray& rtf, const QHash<QString, QByteArray>& pictures,
                                 const QHash<QString, DrawnPicture>& drawn) {
    QTextCursor cursor = Cursor();
    InsertModel(cursor, rtf, QString(), false, &pictures, &drawn);
    SetCursor(cursor);
}

QByteArray RichTextDocument::ToRtf() const {
    const std::string rtf = rtf::WriteRtf(ToRtfModel());
    return QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size()));
}

rtf::Document RichTextDocument::ToRtfModel() const {
    // Tables read in since the edits of an edit scope were laid out join the document's frames.
    SettleTables();
    // A table still held is written in its place.
    const std::unique_ptr<QTextDocument> whole = WithHeldTablesBack();
    return ExtractDocument(whole ? *whole : *document_, pageLayout_);
}

std::size_t RichTextDocument::BlockOfPosition(int position) const {
    SettleTables();
    // A held table's stand-in is one table, as the table is.
    return ExtractedBlockAt(*document_, position);
}

void RichTextDocument::Save(const QString& path) const {
    const QByteArray rtf = ToRtf();
    // Throws with the system's reason ("No space left on device"); the old file stays as it was.
    (void)ReplaceFile(QFile::encodeName(path).toStdString(),
                      std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())));
}

// ---- Selection

int RichTextDocument::SelectionStart() const {
    return Cursor().selectionStart();
}

int RichTextDocument::SelectionLength() const {
    const QTextCursor cursor = Cursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextDocument::SetSelectionStart(int position) {
    const int length = Length();
    QTextCursor cursor = Cursor();
    cursor.setPosition(position < 0 ? length : std::min(position, length));
    SetCursor(cursor);
}

void RichTextDocument::SetSelectionLength(int length) {
    Select(SelectionStart(), length);
}

void RichTextDocument::Select(int start, int length) {
    const int end = Length();
    start = start < 0 ? end : std::min(start, end);
    const int last = std::clamp(start + std::max(length, 0), start, end);
    // Qt fits a selection that reaches into a table to its cells by the document's frames: a
    // table read in since the edits were laid out must be among them then, unless the selection
    // stays within one of its cells.
    const QTextTable* table = NewTableAt(start);
    if (table != NewTableAt(last) || (table != nullptr && table->cellAt(start) != table->cellAt(last))) SettleTables();
    QTextCursor cursor = Cursor();
    cursor.setPosition(start);
    cursor.setPosition(last, QTextCursor::KeepAnchor);
    SetCursor(cursor);
}

int RichTextDocument::KeepPosition(int position) {
    QTextCursor kept(document_.get());
    kept.setPosition(std::clamp(position, 0, Length()));
    keptPositions_.push_back(kept);
    return static_cast<int>(keptPositions_.size());
}

int RichTextDocument::KeptPosition(int id) const {
    if (id < 1 || id > static_cast<int>(keptPositions_.size())) return -1;
    return keptPositions_[static_cast<std::size_t>(id - 1)].position();
}

QString RichTextDocument::SelectedText() const {
    return Text().mid(SelectionStart(), SelectionLength());
}

QTextCharFormat RichTextDocument::InsertFormat(const QTextCursor& cursor) const {
    // What is typed next to a wrap point is text.
    if (cursor.hasSelection()) {
        QTextCharFormat format = WithoutObject(CharFormatAt(*document_, cursor.selectionStart()));
        format.clearProperty(kWrapPoint);
        return format;
    }
    QTextCharFormat format = WithoutObject(cursor.charFormat());
    format.clearProperty(kWrapPoint);
    // Text typed at the edge of a field is not part of it: only between two of its characters.
    const int id = format.intProperty(kFieldId);
    const int position = cursor.position();
    if (id > 0 && (position == 0 || CharFormatAt(*document_, position - 1).intProperty(kFieldId) != id ||
                   CharFormatAt(*document_, position).intProperty(kFieldId) != id)) {
        format = WithoutField(format);
    }
    return format;
}

void RichTextDocument::ReplaceRange(QTextCursor& cursor, const QString& text) {
    const ChangeNote note(*this, cursor);
    const QTextCharFormat format = InsertFormat(cursor);
    cursor.beginEditBlock();
    RemoveSelection(cursor);
    InsertPlainText(cursor, text, format);
    if (text.isEmpty()) cursor.setCharFormat(format);  // the caret keeps the format of what was there
    cursor.endEditBlock();
}

void RichTextDocument::ReplaceSelection(const QString& text) {
    QTextCursor cursor = Cursor();
    ReplaceRange(cursor, text);
    SetCursor(cursor);
}

// ---- Undo

bool RichTextDocument::CanUndo() const {
    return document_->isUndoAvailable();
}

void RichTextDocument::Undo() {
    const ChangeNote note(*this);
    if (view_ != nullptr) {
        view_->undo();
        return;
    }
    document_->undo(&cursor_);
}

void RichTextDocument::SetUndoEnabled(bool enabled) {
    document_->setUndoRedoEnabled(enabled);
}

}  // namespace cindral
