/*
 * Works out the folders the program reads and writes: the plan folder, the shipped data, the
 * sample plans, the guidance texts and the user's own data folder, and also the spelling lexicon
 * paths. Each finder tries its candidates in a fixed order and falls back to a default.
 * ImportOtherEditionPlans also copies plans from a sibling installation whose program folder is
 * stored in the settings. The functions keep no state between calls.
 */
#include "shell/Folders.h"

#include "shell/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace cindral {

namespace {

// An empty folder stays empty rather than becoming "/", the root. "a/b" becomes "a/b/"; "a/b/" is
// returned unchanged.
QString WithSlash(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(u'/')) return folder;
    return folder + u'/';
}

// Without QDir::CaseSensitive, entryList matches the name filter in any case, so "PLAN.bp1" counts
// for "plan.BP1". Hidden and system entries count as well.
bool ExistsInAnyCase(const QDir& dir, const QString& name) {
    return !dir.entryList({name}, QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty();
}

}  // namespace

QString FindPlanFolder(const QString& documentsOverride) {
    QString folder = documentsOverride;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath also succeeds for a folder that already exists. Only when it cannot be made does the
    // home folder serve.
    if (!folder.isEmpty() && QDir().mkpath(folder)) return QDir::cleanPath(QDir(folder).absolutePath());
    return QDir::cleanPath(QDir::homePath());
}

int ImportOtherEditionPlans(const SettingsStore& store, const QString& documentsFolder) {
    const auto sibling = store.Open(SettingsStore::kSiblingAppKey);
    const QString appPath =
        sibling->value(SettingsStore::kOptionsSection + QStringLiteral("/AppPath"), QString()).toString().trimmed();
    if (appPath.isEmpty()) return 0;
    // The stored folder may be written with either separator.
    const QString path = QString(appPath).replace(u'\\', u'/');
    // The search runs on an upper-cased copy, so "/Components" or "/components" are found too.
    const qsizetype at = path.toUpper().indexOf(QStringLiteral("/COMPONENTS"));
    // left(at + 1) keeps the slash: for "C:/Prog/App/Components/bin", at is 11 and the base is
    // "C:/Prog/App/".
    const QDir base(at >= 0 ? path.left(at + 1) : documentsFolder);
    if (!base.exists()) return 0;
    QStringList names = base.entryList({QStringLiteral("*.BPW")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    if (names.size() > 100) names = names.mid(0, 100);
    const QDir target(documentsFolder);
    int copied = 0;
    for (const QString& name : names) {
        // The "*.BPW" filter guarantees a three-letter extension, so dropping the last three
        // characters keeps the dot: "plan.bpw" becomes "plan.bp1".
        const QString targetName = name.left(name.size() - 3) + QStringLiteral("bp1");
        if (ExistsInAnyCase(target, targetName)) continue;
        // A copy that fails is not counted and the loop goes on with the next name.
        if (QFile::copy(base.filePath(name), target.filePath(targetName))) ++copied;
    }
    return copied;
}

QString FindDataFolder(const QString& programFolder) {
    const QDir program(programFolder);
    for (const QString& candidate :
         {program.filePath(QStringLiteral("data")), program.filePath(QStringLiteral("../share/cindral"))}) {
        if (QFileInfo(candidate).isDir()) return WithSlash(QDir::cleanPath(candidate));
    }
    return WithSlash(QStringLiteral(CINDRAL_DATA_DIR));
}

QString FindSampleFolder(const QString& programFolder) {
    const QDir program(programFolder);
    for (const QString& candidate :
         {program.filePath(QStringLiteral("samples")), program.filePath(QStringLiteral("../share/cindral/samples"))}) {
        if (QFileInfo(candidate).isDir()) return WithSlash(QDir::cleanPath(candidate));
    }
    return WithSlash(QStringLiteral(CINDRAL_SAMPLES_DIR));
}

QString LocateTextFolder(const QString& programFolder, const QString& dataFolder) {
    if (QFileInfo(QDir(programFolder).filePath(QStringLiteral("INTRO.WTF"))).isFile()) return WithSlash(programFolder);
    return WithSlash(QDir(dataFolder).filePath(QStringLiteral("text")));
}

// The result of mkpath is not checked; the path is returned either way.
QString FindUserDataFolder(const QString& override) {
    QString folder = override;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty()) folder = QDir::home().filePath(QStringLiteral(".local/share/Cindral"));
    QDir().mkpath(folder);
    return WithSlash(QDir::cleanPath(folder));
}

SpellingLexicons ChooseSpellingLexicons(const QString& countryCode, const QString& userDataFolder,
                                        const QString& dictionaryFolder) {
    QString dictionary = QStringLiteral("en_US");
    // The match is exact and case-sensitive, so "ca" or "GB" get "en_US". "UK" with the default
    // folder gives "/usr/share/hunspell/en_GB".
    if (countryCode == QLatin1String("CA")) dictionary = QStringLiteral("en_CA");
    if (countryCode == QLatin1String("UK")) dictionary = QStringLiteral("en_GB");
    const QDir user(userDataFolder);
    return {QDir(dictionaryFolder).filePath(dictionary), user.filePath(QStringLiteral("userdic.txt")),
            user.filePath(QStringLiteral("correct.txt"))};
}

}  // namespace cindral
