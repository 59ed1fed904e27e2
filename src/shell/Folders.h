#pragma once

#include <QString>

namespace cindral {

class SettingsStore;

// The folder of the user's plans, without a trailing "/": the user's documents folder (made
// when it does not exist yet); the home folder when there is none. documentsOverride, when
// given, stands for the documents folder (tests).
QString FindPlanFolder(const QString& documentsOverride = {});

// Copies, once each, the plans of the sibling installation into the plan folder: the files
// matching "*.BPW" (in any case) in the folder that precedes "/COMPONENTS" in the sibling's
// stored program folder (the documents folder when there is no such part), at most the first
// 100 names in name order. Each copy is named like the original with the extension ".bp1"; an
// existing file of that name (in any case) is never overwritten. Only regular files are
// copied. Returns the number of plans copied. Every failure is passed over.
int ImportOtherEditionPlans(const SettingsStore& store, const QString& documentsFolder);

// The shipped data (help pages, resource pages, templates): "data" beside the program, else
// "../share/cindral" beside it, else the source tree's data folder. With a trailing "/".
QString FindDataFolder(const QString& programFolder);

// The folder of the sample plans of File > Sample Plans, with a trailing "/": "samples" beside
// the program, else "../share/cindral/samples" beside it, else the build's samples folder.
QString FindSampleFolder(const QString& programFolder);

// The folder of the shipped guidance texts, with a trailing "/": the program folder when the
// welcome text "INTRO.WTF" is there, else the data folder's "text" folder.
QString LocateTextFolder(const QString& programFolder, const QString& dataFolder);

// The user's own data folder (word lists and the like), made when missing; with a trailing "/".
QString FindUserDataFolder(const QString& override = {});

// The spelling lexicons by country code: "CA" Canadian, "UK" British, anything else American
// English dictionaries of the system; the user's word lists in the user's data folder.
struct SpellingLexicons {
    QString Main;         // dictionary base path, without ".dic"/".aff"
    QString User;         // the user's added words
    QString Corrections;  // the user's corrections
};
SpellingLexicons ChooseSpellingLexicons(const QString& countryCode, const QString& userDataFolder,
                                        const QString& dictionaryFolder = QStringLiteral("/usr/share/hunspell"));

}  // namespace cindral
