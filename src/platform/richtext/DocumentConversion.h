#pragma once

#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextTypes.h"
#include "platform/richtext/rtf/RtfDocument.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <set>

class QTextCursor;
class QTextTable;
class QTextDocument;

// Inside the rich-text component: the RTF model in and out of a Qt text document.
namespace cindral::richtext {

// Hands out the lowest positive id not in use.
class IdAllocator {
public:
    explicit IdAllocator(std::set<int> used = {}) : used_(std::move(used)) {}
    int Take();
    void Use(int id) { used_.insert(id); }
    const std::set<int>& Used() const { return used_; }

private:
    std::set<int> used_;
};

struct BuildContext {
    IdAllocator fieldIds;
    IdAllocator tableIds;
    IdAllocator pictureIds;
    std::function<void(int id)> fieldCreated;
    std::function<void(int& id)> tableCreated;  // may change the table's id
    std::function<void(QTextTable* table)> tableInserted;
    // Gives the resource name; shown: the picture as reading the bytes gives it, when it is at
    // hand (null otherwise: the bytes are read).
    std::function<QString(const QByteArray& bytes, const QImage& shown)> addPictureResource;
    bool linkedPicturesAllowed = false;  // read the files that INCLUDEPICTURE fields name
    QString linkFolder;                  // where relative picture paths are looked up
    // Pictures given with the text by the paths its INCLUDEPICTURE fields name: read from here,
    // not from a file; drawn ones are shown as they are and kept by addDrawnPicture.
    const QHash<QString, QByteArray>* givenPictures = nullptr;
    const QHash<QString, DrawnPicture>* drawnPictures = nullptr;
    std::function<QString(const DrawnPicture& picture)> addDrawnPicture = {};  // gives the resource name
};

// Inserts the document's content at the cursor, which ends after it.
void InsertDocument(QTextCursor& cursor, const rtf::Document& document, BuildContext& context);

// The content of a Qt text document as an RTF model.
rtf::Document ExtractDocument(const QTextDocument& document, const std::optional<PageLayout>& page);
// The block of that model a position falls in (past the end: the last).
std::size_t ExtractedBlockAt(const QTextDocument& document, int position);

}  // namespace cindral::richtext
