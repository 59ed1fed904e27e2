/*
 * Tests `CompleteChosenPath`, which completes a name chosen in a file dialog with a default
 * extension. It also tests `FileFilter` parsing of the pipe-separated filter form and its
 * rewriting into Qt's `;;`-separated filter string. The path cases run as one parameterized test,
 * one row each.
 */
#include "platform/services/FileDialogService.h"

#include <gtest/gtest.h>

#include <ostream>

namespace cindral {
namespace {

// One row: the path as chosen, the default extension without its dot, the completed path expected,
// and whether the path's own extension differs from the default.
struct ChosenPathCase {
    const char* chosen;
    const char* defaultExtension;
    const char* expectedPath;
    bool differs;
};

// Lets googletest name a failing row by its input instead of dumping the struct's bytes.
void PrintTo(const ChosenPathCase& c, std::ostream* out) {
    *out << c.chosen << " with ." << c.defaultExtension;
}

class ChosenPath : public ::testing::TestWithParam<ChosenPathCase> {};

TEST_P(ChosenPath, CompletesAsTheDialogDoes) {
    const ChosenPathCase& c = GetParam();
    const FileDialogResult result =
        CompleteChosenPath(QString::fromUtf8(c.chosen), QString::fromUtf8(c.defaultExtension));
    EXPECT_TRUE(result.Accepted);
    EXPECT_EQ(result.Path, QString::fromUtf8(c.expectedPath));
    EXPECT_EQ(result.ExtensionDiffers, c.differs);
}

// The rows show the rules. A name without an extension gets the default. The comparison ignores
// case, so `.BP1` matches `bp1`. Another extension is kept but flagged. A dot in a folder name
// does not count as an extension. A trailing dot takes the default without doubling the dot. An
// empty default extension never flags.
INSTANTIATE_TEST_SUITE_P(Cases, ChosenPath,
                         ::testing::Values(ChosenPathCase{"/home/u/Budget", "bp1", "/home/u/Budget.bp1", false},
                                           ChosenPathCase{"/home/u/Budget.bp1", "bp1", "/home/u/Budget.bp1", false},
                                           ChosenPathCase{"/home/u/Budget.BP1", "bp1", "/home/u/Budget.BP1", false},
                                           ChosenPathCase{"/home/u/Budget.txt", "bp1", "/home/u/Budget.txt", true},
                                           ChosenPathCase{"/home/u/Budget.bpb", "bp1", "/home/u/Budget.bpb", true},
                                           ChosenPathCase{"/home/u/plans.d/Budget", "bp1", "/home/u/plans.d/Budget.bp1",
                                                          false},
                                           ChosenPathCase{"/home/u/Budget.", "bpb", "/home/u/Budget.bpb", false},
                                           ChosenPathCase{"/home/u/Backup.bpb", "bpb", "/home/u/Backup.bpb", false},
                                           ChosenPathCase{"/home/u/Budget.txt", "", "/home/u/Budget.txt", false}));

// A name of blanks only is refused rather than completed to `".bp1"`.
TEST(ChosenPathEdge, EmptyNameIsNotAChoice) {
    EXPECT_FALSE(CompleteChosenPath(QStringLiteral("  "), QStringLiteral("bp1")).Accepted);
}

// `"*.*"` becomes `"*"` in the Qt string, so files without a dot are listed too.
TEST(FileFilters, ReadsThePipeFormAndWritesQtFilters) {
    const auto open = FileFilter::ParseList(
        QStringLiteral("Cindral Files (*.bp1)|*.bp1|Old Korvane Files (*.udf)|*.udf|All Files (*.*)|*.*"));
    ASSERT_EQ(open.size(), 3);
    EXPECT_EQ(open[1].Description, QStringLiteral("Old Korvane Files (*.udf)"));
    EXPECT_EQ(open[1].Patterns, QStringList{QStringLiteral("*.udf")});
    EXPECT_EQ(QtFilterString(open), QStringLiteral("Cindral Files (*.bp1);;Old Korvane Files (*.udf);;All Files (*)"));

    // A description without its pattern gets it added so that Qt can read it.
    EXPECT_EQ(QtFilterString(FileFilter::ParseList(QStringLiteral("Cindral|*.bp1"))),
              QStringLiteral("Cindral (*.bp1)"));
    // Semicolon-separated patterns become the space-separated list Qt expects in the parentheses.
    EXPECT_EQ(QtFilterString(FileFilter::ParseList(QStringLiteral("Pictures|*.png;*.jpg"))),
              QStringLiteral("Pictures (*.png *.jpg)"));
    // A dangling description without pattern is dropped.
    EXPECT_EQ(FileFilter::ParseList(QStringLiteral("Cindral|*.bp1|Broken")).size(), 1);
}

}  // namespace
}  // namespace cindral
