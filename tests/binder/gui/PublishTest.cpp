#include "BinderAppFixture.h"

#include "binder/PlanPrinting.h"
#include "support/FatMount.h"
#include "support/FileSizeLimit.h"
#include "support/GoldenFile.h"
#include "support/PdfText.h"

#include <sys/stat.h>

#include <limits>
#include <memory>
#include <optional>

#include <QCryptographicHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

namespace cindral::testing {
namespace {

class PublishTest : public BinderAppFixture {
protected:
    // Publishes as the Publish button does, keeping the page facts of the build.
    bool Publish(const QString& path = QString(), const std::function<void(BinderWindow&)>& whileShown = {}) {
        session->RunBinder = [&](QDialog& dialog) {
            auto& binder = static_cast<BinderWindow&>(dialog);
            if (whileShown) whileShown(binder);
            const int result = dialog.exec();
            if (binder.Binder() != nullptr) {
                facts = binder.Binder()->Facts();
                pageCount = binder.PageCount();
            }
            return result;
        };
        return session->PublishTo(path);
    }
    QStringList FolderEntries() const {
        return QDir(Folder(QStringLiteral("Documents")))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The sample as published by this test: a copy of its PDF and its build's page facts, kept for
    // the tests of this suite that only read what the publishing wrote.
    void ShareThePublishedSample() {
        if (shared_) return;
        auto published = std::make_unique<SharedPublish>();
        published->Pdf = published->Folder.filePath(QStringLiteral("Acme.pdf"));
        ASSERT_TRUE(QFile::copy(Beside(QStringLiteral(".pdf")), published->Pdf));
        published->Facts = facts;
        published->PageCount = pageCount;
        shared_ = std::move(published);
    }
    // The published sample's PDF: the one an earlier test of the suite published, else one
    // published now. facts and pageCount are its build's.
    QString PublishedSample() {
        if (!shared_) {
            if (!Publish()) return {};
            ShareThePublishedSample();
            if (!shared_) return {};
        }
        facts = shared_->Facts;
        pageCount = shared_->PageCount;
        return shared_->Pdf;
    }
    static void TearDownTestSuite() { shared_.reset(); }

    binder::PageFacts facts;
    int pageCount = 0;

private:
    struct SharedPublish {
        QTemporaryDir Folder;
        QString Pdf;
        binder::PageFacts Facts;
        int PageCount = 0;
    };
    static inline std::unique_ptr<SharedPublish> shared_;
};

TEST_F(PublishTest, TheFileHoldsTheTextPagesThenTheRealReportsBesideThePlan) {
    const PrinterDescription printer = fakes.Printing.CurrentPrinter();
    ASSERT_TRUE(session->Pdf().Ready());
    ASSERT_TRUE(Publish());
    const QString pdf = Beside(QStringLiteral(".pdf"));
    ASSERT_TRUE(QFileInfo(pdf).isFile());
    EXPECT_EQ(fakes.Documents.Opened(), QStringList{pdf});
    ShareThePublishedSample();

    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_EQ(pages.captured(1).toInt(), pageCount);
    // Its title is the company of the title page, its creator the program.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Title:\\s+Acme Inc\\.$"), QRegularExpression::MultilineOption)
                    .match(info)
                    .hasMatch())
        << info.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Creator:\\s+Cindral$"), QRegularExpression::MultilineOption)
                    .match(info)
                    .hasMatch())
        << info.toStdString();
    ASSERT_GT(facts.FirstReportPage, facts.FirstBodyPage);
    ASSERT_FALSE(facts.AppendixPageTable.empty());
    EXPECT_EQ(pageCount - facts.FirstReportPage + 1, static_cast<int>(facts.AppendixPageTable.size()));

    const QStringList text = PdfPages(pdf);
    ASSERT_EQ(text.size(), pageCount);
    EXPECT_TRUE(text[0].contains(QStringLiteral("Non-Disclosure Agreement")));
    // No header on the front pages; the first body page is numbered 1 under the company.
    const QRegularExpression header(QStringLiteral("^\\s*Acme Inc\\.\\s+(\\d+)\\s*$"),
                                    QRegularExpression::MultilineOption);
    for (int page = 1; page < facts.FirstBodyPage; ++page) {
        EXPECT_FALSE(header.match(text[page - 1]).hasMatch()) << "front page " << page;
    }
    const QRegularExpressionMatch first = header.match(text[facts.FirstBodyPage - 1]);
    ASSERT_TRUE(first.hasMatch()) << text[facts.FirstBodyPage - 1].left(300).toStdString();
    EXPECT_EQ(first.captured(1), QStringLiteral("1"));
    // Report pages: the real report, in landscape, its footer numbered page - FrontPageCount.
    for (int page = facts.FirstReportPage; page <= pageCount; ++page) {
        const QString& report = text[page - 1];
        EXPECT_FALSE(report.contains(QStringLiteral("Press the 'View Report' button"))) << page;
        EXPECT_TRUE(report.contains(QStringLiteral("Acme Inc."))) << page;
        EXPECT_TRUE(report.contains(QString::number(page - facts.FrontPageCount))) << page;
    }
    const QString lastInfo = ToolOutput(
        QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QString::number(pageCount), QStringLiteral("-l"), QString::number(pageCount), pdf});
    EXPECT_TRUE(lastInfo.contains(QStringLiteral("842 x 595")) || lastInfo.contains(QStringLiteral("792 x 612")))
        << lastInfo.toStdString();
    // The user's printer printed nothing and is still the one it was.
    EXPECT_FALSE(fakes.Printing.Calls().contains(QStringLiteral("BeginDocument")));
    EXPECT_EQ(fakes.Printing.CurrentPrinter(), printer);
}

// Every word of the published plan lies inside the paper's margins: the landscape report
// pages' tables, shrunk to fit, and their page numbers too, with the right margin as wide as
// the left one.
TEST_F(PublishTest, EveryWordOfEveryPageLiesInsideTheMargins) {
    const QString pdf = PublishedSample();
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<PdfPageBoxes> pages = PdfWordBoxes(pdf);
    ASSERT_EQ(static_cast<int>(pages.size()), pageCount);
    constexpr double kMargin = 17;  // points: a quarter inch, less the padding of a cell
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PdfPageBoxes& page = pages[p];
        const int number = static_cast<int>(p) + 1;
        const QRectF inside(kMargin, kMargin, page.Width - 2 * kMargin, page.Height - 2 * kMargin);
        double left = page.Width;
        double right = 0;
        for (const PdfWord& word : page.Words) {
            EXPECT_TRUE(inside.contains(word.Box))
                << "page " << number << ": \"" << word.Text.toStdString() << "\" at " << word.Box.left() << ","
                << word.Box.top() << " - " << word.Box.right() << "," << word.Box.bottom();
            left = std::min(left, word.Box.left());
            right = std::max(right, word.Box.right());
        }
        if (number >= facts.FirstReportPage && !page.Words.empty()) {
            EXPECT_GT(page.Width, page.Height) << "page " << number;
            EXPECT_GE(page.Width - right, left - 3)
                << "page " << number << ": the right margin is narrower than the left";
        }
    }
}

// The published plan keeps its pages: the same number, each with the same words as the file
// tests/binder/golden/bakery-published-pages.txt records, one line a page (its word count, a
// digest of its words and its first and last words).
TEST_F(PublishTest, ThePublishedSampleKeepsItsPagesWordForWord) {
    const QString pdf = PublishedSample();
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), pageCount);
    std::string record;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QStringList words = pages[page].simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QByteArray digest =
            QCryptographicHash::hash(words.join(QLatin1Char(' ')).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
        record += QStringLiteral("%1 %2 %3 | %4 ... %5\n")
                      .arg(page + 1)
                      .arg(words.size())
                      .arg(QString::fromLatin1(digest), words.mid(0, 6).join(QLatin1Char(' ')),
                           words.mid(std::max<qsizetype>(0, words.size() - 6)).join(QLatin1Char(' ')))
                      .toStdString();
    }
    EXPECT_EQ(CompareWithGoldenFile("binder/golden/bakery-published-pages.txt", record), "");
}

TEST_F(PublishTest, CancelDuringTheBuildKeepsTheEarlierPdfAndLeavesNothingBesideIt) {
    const QString pdf = Beside(QStringLiteral(".pdf"));
    WriteFile(pdf, "an earlier publishing's file");
    const QStringList before = FolderEntries();
    EXPECT_FALSE(Publish(QString(), [](BinderWindow& binder) {
        QTimer::singleShot(0, &binder, [&binder] { binder.CancelBuildButton()->click(); });
    }));
    EXPECT_EQ(ReadFile(pdf), "an earlier publishing's file");
    EXPECT_EQ(FolderEntries(), before);
    EXPECT_TRUE(fakes.Documents.Opened().isEmpty());
    EXPECT_FALSE(session->Pdf().PdfPrinterActive());
    EXPECT_TRUE(session->Pdf().Ready());
}

// Writes that fail midway (a full disk; here the file size limit, whose signal is ignored so
// that the write reports EFBIG): no success, the reason shown, the earlier PDF untouched and no
// temporary left beside it. Files the earlier versions left when killed are cleared away.
TEST_F(PublishTest, AFailedWriteKeepsTheEarlierPdfAndSaysWhy) {
    // The sample's PDF beside the plan, as an earlier publishing left it.
    const QString sample = PublishedSample();
    ASSERT_FALSE(sample.isEmpty());
    const QString pdf = Beside(QStringLiteral(".pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf) || QFile::copy(sample, pdf));
    const QByteArray earlier = ReadFile(pdf);
    ASSERT_GT(earlier.size(), 40000);
    const QString leftOver =
        QDir(Folder(QStringLiteral("Documents"))).filePath(QStringLiteral(".Acme.pdf.0a1b2c3d.part"));
    WriteFile(leftOver, "%PDF-1.4 partial");
    const QStringList before = FolderEntries();
    const qsizetype openedBefore = fakes.Documents.Opened().size();
    fakes.Messages.Clear();
    // The limit starts once the plan is bound, so that only the PDF meets it.
    std::optional<FileSizeLimit> limit;
    const bool published = Publish(QString(), [&limit, &earlier](BinderWindow& binder) {
        auto* watch = new QTimer(&binder);
        QObject::connect(watch, &QTimer::timeout, &binder, [&limit, &earlier, &binder, watch] {
            if (binder.BuildInProgress() || binder.Binder() == nullptr) return;
            limit.emplace(static_cast<rlim_t>(earlier.size() / 2));
            watch->stop();
        });
        watch->start(0);
    });
    ASSERT_TRUE(limit.has_value());
    limit.reset();
    EXPECT_FALSE(published);
    EXPECT_EQ(ReadFile(pdf), earlier);
    QStringList expected = before;
    expected.removeAll(QFileInfo(leftOver).fileName());
    EXPECT_EQ(FolderEntries(), expected);
    EXPECT_EQ(fakes.Documents.Opened().size(), openedBefore);
    ASSERT_GE(fakes.Messages.Count(), 1);
    EXPECT_EQ(
        fakes.Messages.Last().Text,
        QStringLiteral("The file \"%1\" could not be published: File too large.").arg(QDir::toNativeSeparators(pdf)));
    // The next publishing, with room again, replaces the PDF.
    ASSERT_TRUE(Publish());
    EXPECT_NE(ReadFile(pdf), QByteArray());
    EXPECT_TRUE(ToolOutput(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Pages:")));
}

// Print to File fails as publishing does (here the file size limit): the message names the file
// and the system's reason, the earlier file stays and nothing is left beside it.
TEST_F(PublishTest, AFailedPrintToFileNamesTheFileAndTheReason) {
    const QString pdf = Folder(QStringLiteral("Documents/Printed.pdf"));
    WriteFile(pdf, "an earlier printout");
    const QStringList before = FolderEntries();
    const std::unique_ptr<BinderWindow> binder = Preview();
    PrintIntoFiles(*binder);
    fakes.Messages.Clear();
    fakes.FileDialogs.ScriptPath(pdf);
    {
        const FileSizeLimit limit(8192);
        binder->PrintButton()->click();
    }
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(
        fakes.Messages.Last().Text,
        QStringLiteral("The file \"%1\" could not be printed: File too large.").arg(QDir::toNativeSeparators(pdf)));
    EXPECT_EQ(ReadFile(pdf), "an earlier printout");
    EXPECT_EQ(FolderEntries(), before);
    // With room again the pages are printed into it.
    fakes.Messages.Clear();
    fakes.FileDialogs.ScriptPath(pdf);
    binder->PrintButton()->click();
    EXPECT_EQ(fakes.Messages.Count(), 0);
    EXPECT_TRUE(ToolOutput(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Pages:")));
    binder->close();
}

// A page that cannot be drawn (an amount too large to calculate with, on a report page of the
// Appendix) stops publishing and Print to File with that reason, not the printer's, and leaves
// nothing on disk.
TEST_F(PublishTest, APageThatCannotBeDrawnStopsWithItsOwnReason) {
    shell->State().Plan().Plan.ItemsTransferredIn[14].Cost =
        Currency::FromRaw(std::numeric_limits<std::int64_t>::min());
    const QStringList before = FolderEntries();
    fakes.Messages.Clear();
    EXPECT_FALSE(Publish());
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text,
              "The business plan could not be published: The amount is too large to calculate with.");
    EXPECT_EQ(FolderEntries(), before);
    EXPECT_TRUE(fakes.Documents.Opened().isEmpty());

    const std::unique_ptr<BinderWindow> binder = Preview();
    PrintIntoFiles(*binder);
    fakes.Messages.Clear();
    fakes.FileDialogs.ScriptPath(Folder(QStringLiteral("Documents/Printed.pdf")));
    binder->PrintButton()->click();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text,
              "The business plan could not be printed: The amount is too large to calculate with.");
    EXPECT_EQ(FolderEntries(), before);
    binder->close();
}

// A private plan's PDF and RTF are as private as the plan, whatever the umask, also over an
// earlier PDF that was readable by all.
TEST_F(PublishTest, ThePdfAndTheRtfTakeThePlansPermissions) {
    const mode_t savedMask = ::umask(022);
    ASSERT_EQ(::chmod(QFile::encodeName(planPath).constData(), 0600), 0);
    const QString pdf = Beside(QStringLiteral(".pdf"));
    const auto modeOf = [](const QString& path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0u;
    };
    WriteFile(pdf, "earlier");
    ASSERT_EQ(::chmod(QFile::encodeName(pdf).constData(), 0644), 0);
    ASSERT_TRUE(Publish());
    EXPECT_EQ(modeOf(pdf), 0600u);
    ASSERT_TRUE(Publish());
    EXPECT_EQ(modeOf(pdf), 0600u);

    const std::unique_ptr<BinderWindow> binder = Preview();
    binder->ExportButton()->click();
    const QString rtf = Beside(QStringLiteral(".rtf"));
    ASSERT_TRUE(QFileInfo(rtf).isFile());
    EXPECT_EQ(modeOf(rtf), 0600u);
    binder->close();
    ::umask(savedMask);
}

// An export that cannot be written whole says so in one sentence with the whole path and the
// system's reason (it writes a file; it saves nothing), and keeps the earlier file.
TEST_F(PublishTest, AFailedExportGivesTheSystemsReason) {
    const QString rtf = Beside(QStringLiteral(".rtf"));
    WriteFile(rtf, "{\\rtf1 earlier}");
    const QStringList before = FolderEntries();
    const std::unique_ptr<BinderWindow> binder = Preview();
    fakes.Messages.Clear();
    {
        const FileSizeLimit limit(4096);
        binder->ExportButton()->click();
    }
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text,
              QStringLiteral("The business plan could not be exported: the file \"%1\" could not be written (File "
                             "too large).")
                  .arg(rtf));
    EXPECT_EQ(ReadFile(rtf), "{\\rtf1 earlier}");
    EXPECT_EQ(FolderEntries(), before);
    binder->close();
}

TEST_F(PublishTest, AFileThatCannotBeCreatedStopsWithAMessageAndPrintsNothing) {
    EXPECT_FALSE(Publish(Folder(QStringLiteral("no such folder/Acme.pdf"))));
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_TRUE(fakes.Messages.Last().Text.contains(QStringLiteral("cannot be created")));
    EXPECT_TRUE(fakes.Printing.Calls().isEmpty());
    EXPECT_EQ(pageCount, 0);  // nothing was bound
    EXPECT_TRUE(session->Pdf().Ready());
}

// The plan itself, under any of its names, is never written over by its own output; nor is a
// file the user may not write (decided by its mode, so for root too). Each is refused with a
// message that names the file, and left as it was.
TEST_F(PublishTest, ThePlanItselfAndReadOnlyFilesAreNeverOutputs) {
    const QString hardLink = Beside(QStringLiteral(" link.pdf"));
    ASSERT_EQ(::link(QFile::encodeName(planPath).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString pdf = Beside(QStringLiteral(".pdf"));
    WriteFile(pdf, "an earlier publishing's file");
    ASSERT_EQ(::chmod(QFile::encodeName(pdf).constData(), 0444), 0);
    const QByteArray plan = ReadFile(planPath);
    const QStringList before = FolderEntries();
    const QString readOnly = QStringLiteral("The file \"%1\" is read-only; it was left as it is.");
    const QString itself = QStringLiteral("The file \"%1\" is the plan itself; please choose another name.");
    const struct {
        QString target;
        QString message;
    } cases[] = {
        {planPath, itself.arg(planPath)},
        {hardLink, itself.arg(hardLink)},
        {pdf, readOnly.arg(pdf)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        fakes.Messages.Clear();
        EXPECT_FALSE(Publish(c.target));
        ASSERT_EQ(fakes.Messages.Count(), 1);
        EXPECT_EQ(fakes.Messages.Last().Text, QStringLiteral("The business plan cannot be published. ") + c.message);
        EXPECT_EQ(pageCount, 0);  // refused before anything was bound
    }
    EXPECT_EQ(ReadFile(planPath), plan);
    EXPECT_EQ(ReadFile(pdf), "an earlier publishing's file");
    EXPECT_EQ(FolderEntries(), before);
    EXPECT_TRUE(fakes.Documents.Opened().isEmpty());

    // Export writes beside the plan: a read-only RTF there is kept.
    const QString rtf = Beside(QStringLiteral(".rtf"));
    WriteFile(rtf, "{\\rtf1 earlier}");
    ASSERT_EQ(::chmod(QFile::encodeName(rtf).constData(), 0444), 0);
    const std::unique_ptr<BinderWindow> binder = Preview();
    fakes.Messages.Clear();
    binder->ExportButton()->click();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text,
              QStringLiteral("The business plan could not be exported. ") + readOnly.arg(rtf));
    EXPECT_EQ(ReadFile(rtf), "{\\rtf1 earlier}");

    // Print to File onto the plan or onto the read-only PDF prints nothing.
    PrintIntoFiles(*binder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        fakes.Messages.Clear();
        fakes.FileDialogs.ScriptPath(c.target);
        binder->PrintButton()->click();
        ASSERT_EQ(fakes.Messages.Count(), 1);
        EXPECT_EQ(fakes.Messages.Last().Text, QStringLiteral("Nothing was printed. ") + c.message);
    }
    EXPECT_EQ(ReadFile(planPath), plan);
    EXPECT_EQ(ReadFile(pdf), "an earlier publishing's file");
    binder->close();
}

// A read-only plan is published and exported, and again: its PDF and RTF are readable as the
// plan is, and their owner may write them.
TEST_F(PublishTest, AReadOnlyPlansOutputsCanBeWrittenAgain) {
    ASSERT_EQ(::chmod(QFile::encodeName(planPath).constData(), 0440), 0);
    ASSERT_TRUE(Publish());
    ASSERT_TRUE(Publish());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(Beside(QStringLiteral(".pdf"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ::chmod(QFile::encodeName(planPath).constData(), 0600);
}

// Onto a FAT stick, which keeps no Unix modes and may hand out fewer bytes than a read asks
// for: the PDF is published whole, and published again over the first.
TEST_F(PublishTest, APdfIsPublishedOntoAFatStick) {
    const FatMount fat;
    if (fat.Folder().empty()) GTEST_SKIP() << fat.Missing();
    const QString pdf = QString::fromStdString((fat.Folder() / "plan.pdf").string());
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        fakes.Messages.Clear();
        ASSERT_TRUE(Publish(pdf)) << (fakes.Messages.Count() > 0 ? fakes.Messages.Last().Text.toStdString() : "");
        EXPECT_TRUE(ToolOutput(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Pages:")));
        EXPECT_EQ(QDir(QFileInfo(pdf).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("plan.pdf")});
    }
}

TEST(PlanOutputPathTest, BesideThePlanOrPlanInThePlanFolder) {
    EXPECT_EQ(PlanOutputPath(QStringLiteral("/p/Acme.bp1"), QStringLiteral("/docs/"), QStringLiteral(".rtf")),
              QStringLiteral("/p/Acme.rtf"));
    EXPECT_EQ(PlanOutputPath(QString(), QStringLiteral("/docs/"), QStringLiteral(".pdf")),
              QStringLiteral("/docs/Plan.pdf"));
}

}  // namespace
}  // namespace cindral::testing
