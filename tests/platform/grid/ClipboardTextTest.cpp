/*
 * Checks the tab-separated text that carries rows of cells through the clipboard: encoding and
 * decoding round trip, every line-end form is read, and breaks inside a cell are flattened.
 */
#include "platform/grid/GridClipboard.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(TabSeparatedText, RoundTripsRowsOfCells) {
    const std::vector<QStringList> rows{{QStringLiteral("500"), QStringLiteral(""), QStringLiteral("-12.5")},
                                        {QStringLiteral("Rent"), QStringLiteral("Standard"), QStringLiteral("7")}};
    const QString text = EncodeTabSeparated(rows);
    // Each row ends with a line feed, the last row included, and an empty cell still keeps its
    // tabs.
    EXPECT_EQ(text, QStringLiteral("500\t\t-12.5\nRent\tStandard\t7\n"));
    EXPECT_EQ(DecodeTabSeparated(text), rows);
}

TEST(TabSeparatedText, ReadsEveryLineEndAndOneValue) {
    using Rows = std::vector<QStringList>;
    EXPECT_EQ(DecodeTabSeparated(QStringLiteral("500")), (Rows{{QStringLiteral("500")}}));
    EXPECT_EQ(DecodeTabSeparated(QStringLiteral("500\r\n")), (Rows{{QStringLiteral("500")}}));
    // CR LF, a lone CR and a lone LF each end a row, a final line end adds no row, and empty text
    // gives no rows.
    EXPECT_EQ(DecodeTabSeparated(QStringLiteral("1\t2\r\n3\t4\r5")), (Rows{{QStringLiteral("1"), QStringLiteral("2")},
                                                                           {QStringLiteral("3"), QStringLiteral("4")},
                                                                           {QStringLiteral("5")}}));
    // An empty line inside the text is an empty row.
    EXPECT_EQ(DecodeTabSeparated(QStringLiteral("1\n\n2\n")).size(), 3u);
    EXPECT_TRUE(DecodeTabSeparated(QString()).empty());
}

TEST(TabSeparatedText, BreaksInsideACellBecomeBlanks) {
    // Each CR, LF or tab inside a cell becomes one blank and other blanks stay, so the CR LF and
    // three blanks give five blanks.
    EXPECT_EQ(EncodeTabSeparated({{QStringLiteral("Jan\r\n   2025   "), QStringLiteral("a\tb")}}),
              QStringLiteral("Jan     2025   \ta b\n"));
}

}  // namespace
}  // namespace cindral
