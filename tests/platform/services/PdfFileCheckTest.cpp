#include "platform/services/PdfFileCheck.h"

#include "model/FileReplacement.h"
#include "support/FileSizeLimit.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace cindral {
namespace {

// A whole document as the PDF writer ends it.
QByteArray WholePdf() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(QPointF(200, 400), QStringLiteral("A whole page"));
        writer.newPage();
        painter.drawText(QPointF(200, 400), QStringLiteral("And another"));
    }
    return buffer.data();
}

// The file as a writer leaves it in a replacement: whole, cut short where the disk filled up
// (with the disk still full, or with room again), or with bytes lost before its end.
TEST(PdfFileCheck, OnlyAWholeDocumentPasses) {
    const QByteArray whole = WholePdf();
    ASSERT_GT(whole.size(), 2000);
    const qsizetype half = whole.size() / 2;
    const struct {
        const char* name;
        QByteArray written;
        bool full;  // the file can take no more when it is checked
        QString problem;
    } cases[] = {
        {"whole", whole, false, {}},
        {"whole, the disk full after it", whole, true, {}},
        {"cut, the disk full", whole.left(half), true, QStringLiteral("File too large")},
        {"cut, room again", whole.left(half), false, QStringLiteral("the PDF writer did not finish the file")},
        {"its last bytes lost", whole.chopped(3), false, QStringLiteral("the PDF writer did not finish the file")},
        {"bytes lost inside", whole.left(half) + whole.mid(half + 40), false,
         QStringLiteral("the PDF writer did not finish the file")},
        {"nothing written, the disk full", QByteArray(), true, QStringLiteral("File too large")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("out.pdf"));
        FileReplacement file(QFile::encodeName(target).toStdString(), std::nullopt);
        file.Write(std::string_view(c.written.constData(), static_cast<std::size_t>(c.written.size())));
        QString problem;
        {
            std::optional<testing::FileSizeLimit> limit;
            if (c.full) limit.emplace(static_cast<rlim_t>(c.written.size()));
            problem = IncompletePdf(file);
            // What a writer that failed part-way is told.
            EXPECT_EQ(PdfWriteProblem(file), c.full ? QStringLiteral("File too large") : QString());
        }
        EXPECT_EQ(problem, c.problem);
        // The check leaves the file as it found it.
        QFile written(QFile::decodeName(file.WritePath().c_str()));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), c.written);
    }
}

}  // namespace
}  // namespace cindral
