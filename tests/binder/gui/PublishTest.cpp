#include "BinderAppFixture.h"

#include "binder/PlanPrinting.h"
#include "support/PdfText.h"

#include <QPushButton>
#include <QRegularExpression>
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
    binder::PageFacts facts;
    int pageCount = 0;
};

TEST_F(PublishTest, TheFileHoldsTheTextPagesThenTheRealReportsBesideThePlan) {
    const PrinterDescription printer = fakes.Printing.CurrentPrinter();
    ASSERT_TRUE(session->Pdf().Ready());
    ASSERT_TRUE(Publish());
    const QString pdf = Beside(QStringLiteral(".pdf"));
    ASSERT_TRUE(QFileInfo(pdf).isFile());
    EXPECT_EQ(fakes.Documents.Opened(), QStringList{pdf});

    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_EQ(pages.captured(1).toInt(), pageCount);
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
    EXPECT_FALSE(session->PublishMode());
}

// Every word of the published plan lies inside the paper's margins: the landscape report
// pages' tables, shrunk to fit, and their page numbers too, with the right margin as wide as
// the left one.
TEST_F(PublishTest, EveryWordOfEveryPageLiesInsideTheMargins) {
    ASSERT_TRUE(Publish());
    const std::vector<PdfPageBoxes> pages = PdfWordBoxes(Beside(QStringLiteral(".pdf")));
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

TEST_F(PublishTest, CancelDuringTheBuildLeavesNoPdf) {
    const QString pdf = Beside(QStringLiteral(".pdf"));
    ASSERT_TRUE(QFile(pdf).open(QIODevice::WriteOnly));  // an earlier publishing's file
    EXPECT_FALSE(Publish(QString(), [](BinderWindow& binder) {
        QTimer::singleShot(0, &binder, [&binder] { binder.CancelBuildButton()->click(); });
    }));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(QDir(Folder(QStringLiteral("Documents")))
                    .entryList({QStringLiteral("*.part")}, QDir::Hidden | QDir::Files)
                    .isEmpty());
    EXPECT_TRUE(fakes.Documents.Opened().isEmpty());
    EXPECT_FALSE(session->Pdf().PdfPrinterActive());
    EXPECT_TRUE(session->Pdf().Ready());
}

TEST_F(PublishTest, AFileThatCannotBeCreatedStopsWithAMessageAndPrintsNothing) {
    EXPECT_FALSE(Publish(Folder(QStringLiteral("no such folder/Acme.pdf"))));
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_TRUE(fakes.Messages.Last().Text.contains(QStringLiteral("cannot be created")));
    EXPECT_TRUE(fakes.Printing.Calls().isEmpty());
    EXPECT_EQ(pageCount, 0);  // nothing was bound
    EXPECT_TRUE(session->Pdf().Ready());
}

TEST(PlanOutputPathTest, BesideThePlanOrPlanInThePlanFolder) {
    EXPECT_EQ(PlanOutputPath(QStringLiteral("/p/Acme.bp1"), QStringLiteral("/docs/"), QStringLiteral(".rtf")),
              QStringLiteral("/p/Acme.rtf"));
    EXPECT_EQ(PlanOutputPath(QString(), QStringLiteral("/docs/"), QStringLiteral(".pdf")),
              QStringLiteral("/docs/Plan.pdf"));
}

}  // namespace
}  // namespace cindral::testing
