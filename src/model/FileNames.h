#pragma once

#include <string>
#include <string_view>

namespace cindral {

// Every file name and extension the program writes or looks for, in one place. Temporary
// files live in the private per-run folder (model/TempFolder.h); their names begin with the
// edition code, except the report table and chart block files.

// Prefix of the temporary files' names; exactly three characters, because the plan save takes
// a topic's key from the file name after the prefix and "RTF".
inline constexpr std::string_view EditionCode = "KRT";

// Plan files and their relatives.
inline constexpr std::string_view PlanFileExtension = ".bp1";
inline constexpr std::string_view ConvertedPlanExtension = ".BP1";  // an older plan converted beside itself
inline constexpr std::string_view BackupFileExtension = ".bpb";
inline constexpr std::string_view OldPlanFileExtension = ".udf";
inline constexpr std::string_view SiblingPlanExtension = ".BPW";  // plans of the sibling installation
inline constexpr std::string_view UnnamedPlanName = "Plan";       // base name for a plan without a file
inline constexpr std::string_view RichTextExportExtension = ".rtf";
inline constexpr std::string_view PdfExtension = ".pdf";

// Temporary files.
inline constexpr std::string_view TopicFilePrefix = "KRTRTF";  // EditionCode & "RTF"
inline constexpr std::string_view TopicFileExtension = ".TMP";
inline constexpr std::string_view ConvertTempFile = "Convert.bp1";  // an older plan is converted here first
inline constexpr std::string_view ScaledPictureFile = "KRTGRF.BMP";
inline constexpr std::string_view ChartPictureExtension = ".WMF";
// Extensions of the edition-coded files that DeleteTempFiles removes.
inline constexpr std::string_view TempFileExtensions[] = {".TMP", ".WMF", ".BMP", ".RTF"};

// Shipped texts.
inline constexpr std::string_view GuideTextExtension = ".WTF";
inline constexpr std::string_view UkGuideTextExtension = ".UKF";
inline constexpr std::string_view WelcomeGuideFile = "INTRO.WTF";
inline constexpr std::string_view HandCursorFile = "hand.cur";

// True for an outline key that may become part of a file name: "R" (a section) or "I" (a
// topic) followed by one to seven digits, eight characters at most.
bool IsOutlineKey(std::string_view key);

// The topic file of an outline key: EditionCode & "RTF" & key & ".TMP". Throws cindral::Error
// for a key that IsOutlineKey refuses, so no text from a file can name a path.
std::string TopicFileName(std::string_view key);

// The key of a topic file name, or "" when the name is not one of TopicFileName's.
std::string TopicKeyOfFileName(std::string_view fileName);

// The n-th chart picture of a plan build: EditionCode & "WMF" & n & ".WMF".
std::string ChartPictureFileName(int n);

// Case-insensitive (ASCII) comparison of a file name's ending, as the user sees ".BP1" and
// ".bp1" as one extension.
bool HasExtension(std::string_view fileName, std::string_view extension);

}  // namespace cindral
