/*
 * Tests TempFolder, the per-run private folder: it is made with owner-only permissions under a
 * base, removed with all its contents on destruction, and accepts only file names that stay inside
 * it. The topic tests cover how keys map to KRTRTF file names, which files DeleteTempFiles
 * removes, and how texts written at the open are recalled from memory only while their files are
 * untouched. The FileNames test checks the name helpers on their own.
 */
#include "model/Error.h"
#include "model/FileNames.h"
#include "model/OutlineBlock.h"
#include "model/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace cindral {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) {
    std::ofstream(file) << "x";
}

TEST(TempFolder, IsPrivateAndRemovedWithEverythingInIt) {
    TempFolder base;
    fs::path created;
    {
        TempFolder temp(base.Path());
        created = temp.Path();
        EXPECT_EQ(created.parent_path(), base.Path());
        struct stat info {};
        ASSERT_EQ(::stat(created.c_str(), &info), 0);
        // Masking off the type bits leaves 0700: only the owner may read, write or enter the
        // folder.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        Touch(temp.TopicFile("I1001"));
        fs::create_directory(temp.Path() / "nested");
        Touch(temp.Path() / "nested" / "x.txt");
    }
    // Leaving the scope removes the folder even with a nested folder and files inside it.
    EXPECT_FALSE(fs::exists(created));
}

TEST(TempFolder, TwoRunsGetTwoFolders) {
    TempFolder a, b;
    EXPECT_NE(a.Path(), b.Path());
}

TEST(TempFolder, MissingBaseIsAClearError) {
    EXPECT_THROW(TempFolder(fs::path("/nonexistent-cindral-base/deeper")), Error);
}

TEST(TempFolder, FileNamesCannotLeaveTheFolder) {
    TempFolder temp;
    EXPECT_EQ(temp.File(ConvertTempFile), temp.Path() / "Convert.bp1");
    // Empty names, dot entries, any separator and absolute paths are refused, so File can only
    // name an entry directly inside the folder.
    for (const char* bad : {"", "..", ".", "../x", "a/b", "/etc/passwd"}) {
        EXPECT_THROW(temp.File(bad), Error) << bad;
    }
    EXPECT_EQ(temp.TopicFile("I1001"), temp.Path() / "KRTRTFI1001.TMP");
    for (const char* bad : {"", "I", "X12", "I12a", "I/1", "R..", "I123456789", "../R1"}) {
        EXPECT_THROW(temp.TopicFile(bad), Error) << bad;
    }
}

TEST(TempFolder, TopicKeysAreSortedAndOnlyTopicFiles) {
    TempFolder temp;
    for (const char* key : {"I1002", "R1", "I1001"}) Touch(temp.TopicFile(key));
    // KRTRTFbad.TMP has the topic prefix and extension but no valid key, so TopicKeys leaves it
    // out along with the other two files.
    Touch(temp.File("KRTRTFbad.TMP"));
    Touch(temp.File("KRTView.RTF"));
    Touch(temp.File("notes.txt"));
    // Keys come back sorted, I1001 before I1002 before R1, not in the order they were created.
    EXPECT_EQ(temp.TopicKeys(), (std::vector<std::string>{"I1001", "I1002", "R1"}));
}

TEST(TempFolder, DeleteTempFilesRemovesOnlyTheProgramsFiles) {
    TempFolder temp;
    // Names match regardless of case (krtview.rtf goes too), but a KRT prefix with another name,
    // another .TMP file or a .bak suffix are kept.
    const char* doomed[] = {"KRTRTFI1001.TMP", "KRTWMF0.WMF", "KRTGRF.BMP", "KRTView.RTF", "krtview.rtf"};
    const char* kept[] = {"Convert.bp1", "KRTnotes.txt", "other.TMP", "KRTView.RTF.bak"};
    for (const char* name : doomed) Touch(temp.File(name));
    for (const char* name : kept) Touch(temp.File(name));
    temp.DeleteTempFiles();
    for (const char* name : doomed) EXPECT_FALSE(fs::exists(temp.File(name))) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(temp.File(name))) << name;
}

// A save copies the topic texts written at the open from memory only while their files are the
// ones written: a file replaced, rewritten in place or deleted since is read (or left out) again.
TEST(TempFolder, TopicTextsWrittenAtTheOpenAreRecalledOnlyWhileUntouched) {
    TempFolder temp;
    OutlineBlock outline;
    outline.Topics = {{"I2", "{\\rtf1 two}"}, {"I3", "{\\rtf1 three}"}, {"I4", "{\\rtf1 four}"}, {"I5", "five"}};
    StoreTopicFiles(outline, temp);
    EXPECT_EQ(ReadTopicFiles(temp), outline.Topics);

    // I3 replaced by a new file of the same size (as the editor stores a topic).
    const auto replace = [&](const char* key, const std::string& bytes) {
        // Writing a staged file and renaming it over the topic gives a new file with the same size
        // as the old one.
        const auto staged = temp.Path() / "staged";
        std::ofstream(staged, std::ios::binary) << bytes;
        std::filesystem::rename(staged, temp.TopicFile(key));
    };
    replace("I3", "{\\rtf1 THREE}");
    // I4 rewritten in place with other bytes of another length.
    std::ofstream(temp.TopicFile("I4"), std::ios::binary | std::ios::trunc) << "{\\rtf1 four, longer}";
    std::filesystem::remove(temp.TopicFile("I5"));
    const std::vector<TopicText> read = ReadTopicFiles(temp);
    // I5 was deleted, so three texts remain, in key order, with I3 and I4 read again.
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].Rtf, "{\\rtf1 two}");
    EXPECT_EQ(read[1].Rtf, "{\\rtf1 THREE}");
    EXPECT_EQ(read[2].Rtf, "{\\rtf1 four, longer}");

    // After DeleteTempFiles nothing is recalled, even for a file of the same name and size.
    temp.DeleteTempFiles();
    EXPECT_FALSE(temp.Topics().Recall(temp.TopicFile("I2")));
}

// TopicKeyOfFileName accepts any case in prefix and extension and gives an empty key for a missing
// key, another extension or a non-digit; a name made only of the extension letters does not have
// that extension.
TEST(FileNames, TopicFileNamesAndKeys) {
    EXPECT_EQ(TopicFileName("I1001"), "KRTRTFI1001.TMP");
    EXPECT_EQ(TopicKeyOfFileName("KRTRTFI1001.TMP"), "I1001");
    EXPECT_EQ(TopicKeyOfFileName("krtrtfR12.tmp"), "R12");
    EXPECT_EQ(TopicKeyOfFileName("KRTRTF.TMP"), "");
    EXPECT_EQ(TopicKeyOfFileName("KRTRTFI1001.RTF"), "");
    EXPECT_EQ(TopicKeyOfFileName("KRTRTFI1x01.TMP"), "");
    EXPECT_EQ(ChartPictureFileName(0), "KRTWMF0.WMF");
    EXPECT_EQ(ChartPictureFileName(12), "KRTWMF12.WMF");
    EXPECT_TRUE(HasExtension("Plan1.BP1", PlanFileExtension));
    EXPECT_TRUE(HasExtension("old.UDF", OldPlanFileExtension));
    EXPECT_FALSE(HasExtension("bp1", PlanFileExtension));
}

}  // namespace
}  // namespace cindral
