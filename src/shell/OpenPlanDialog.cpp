// File > Open and File > Sample Plans, with the conversion of older plan files.
#include "engine/DepreciationClasses.h"
#include "model/FileNames.h"
#include "model/OldPlanFile.h"
#include "model/PlanFile.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowRegistry.h"
#include "shell/Country.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>

namespace cindral {

namespace {

const QString kPlanExtension = QString::fromLatin1(PlanFileExtension.data(), PlanFileExtension.size());

QString FromPath(const std::string& path) {
    return QString::fromStdString(path);
}

bool SameFolder(const QString& a, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() &&
           QDir::cleanPath(QFileInfo(a.trimmed()).absoluteFilePath())
                   .compare(QDir::cleanPath(QFileInfo(b.trimmed()).absoluteFilePath()), Qt::CaseInsensitive) == 0;
}

}  // namespace

void FileCommands::OpenPlanDialog() {
    Environment& env = state_.Env;
    if (!ConfirmSaveChanges()) {
        // Cancelled: a later File > Open is an ordinary Open again.
        sampleMode_ = false;
        return;
    }
    PlanState& plan = state_.Plan();
    for (;;) {
        FileDialogRequest request;
        request.Mode = FileDialogMode::Open;
        request.Title = sampleMode_ ? QStringLiteral("Sample Plans") : QStringLiteral("Open File");
        request.InitialFolder = sampleMode_ ? env.SampleFolder : env.CurrentFolder;
        request.DefaultExtension = kPlanExtension.mid(1);
        request.FilterIndex = 1;
        QString filter =
            ProductName() + QStringLiteral(" Files (*") + kPlanExtension + QStringLiteral(")|*") + kPlanExtension;
        filter += sampleMode_ ? QStringLiteral("|All Files (*.*)|*.*")
                              : QStringLiteral("|Old Korvane Files (*.udf)|*.udf|All Files (*.*)|*.*");
        request.Filters = FileFilter::ParseList(filter);
        request.PathMustExist = true;
        request.FileMustExist = true;
        // The samples are only read; they may well lie in a folder the user cannot write.
        request.NoReadOnlyReturn = !sampleMode_;
        const FileDialogResult chosen = AskForFile(request);
        if (!chosen.Accepted) {
            sampleMode_ = false;
            return;
        }
        QString name = chosen.Path.trimmed();
        if (name.isEmpty()) continue;
        const QString extension = name.size() > 4 ? name.right(4).toUpper() : QString();
        if (name.size() > 4 && extension != QLatin1String(".BP1") && extension != QLatin1String(".UDF")) {
            Warn(QStringLiteral("The file selected is not a valid business plan file.  Extension must be ") +
                     kPlanExtension + QStringLiteral(" or udf"),
                 QStringLiteral("Open File"));
            continue;
        }
        if (extension == QLatin1String(".UDF")) {
            if (!main_.TopPanel()->isHidden()) {
                plan.SkipModifiedTest = true;  // the user has just been asked
                ClosePlan();
            }
            const QString target = FromPath(ConvertedPlanPath(name.toStdString()).string());
            if (QFileInfo::exists(target)) {
                MessageRequest ask;
                ask.Title = ProductName();
                ask.Text = QStringLiteral("The file [") + QFileInfo(target).fileName().chopped(4) +
                           QStringLiteral(
                               "] has already been converted. Do you wish to overwrite the previously "
                               "converted file?");
                ask.Icon = MessageIcon::Question;
                ask.Buttons = MessageButtons::YesNoCancel;
                ask.Beep = true;
                if (svc_.Messages.Ask(ask) != MessageAnswer::Yes) continue;
            }
            // An older plan records no country: it is converted for the run's.
            const EngineEnvironment engine(RunCountry(settings_, state_).toStdString());
            const ConversionRules rules{engine.CountryCode(), [&engine](int category) {
                                            const DepreciationClass& c = ClassForCategory(engine.Classes(), category);
                                            return AssetClassRate{c.Method, c.MonthlyRate};
                                        }};
            const FileResult converted = ConvertOldPlanFile(files_, name.toStdString(), rules, svc_.Today);
            if (!converted) {
                Warn(QStringLiteral("Cannot open the plan file.\n\n") + FromPath(converted.Message),
                     QStringLiteral("Open"));
                continue;
            }
            name = target;
        }
        // A shipped sample is only read, however it is opened.
        const bool fromSamples = IsSamplePlan(name);
        std::string previous = std::exchange(plan.CurrentPlanFile, name.toStdString());
        const FileResult read = files_.ReadPlanFile(RunCountry(settings_, state_).toStdString(),
                                                    fromSamples ? PlanFileLock::Shared : PlanFileLock::Exclusive);
        if (!read) {
            plan.CurrentPlanFile = std::move(previous);
            Warn(QStringLiteral("Cannot open the plan file.\n\n") + FromPath(read.Message), QStringLiteral("Open"));
            continue;
        }
        env.CurrentFolder = FromPath(files_.CurrentFolder().string());
        SyncAccountRows();
        if (fromSamples) {
            TakeAsSample();
        } else if (!sampleMode_) {
            AddRecentFile(FromPath(plan.CurrentPlanFile));
            BuildRecentFilesMenu();
        }
        RefreshSaveItem();
        sampleMode_ = false;
        return;
    }
}

bool FileCommands::IsSamplePlan(const QString& path) const {
    return !state_.Env.SampleFolder.isEmpty() && SameFolder(QFileInfo(path).absolutePath(), state_.Env.SampleFolder);
}

void FileCommands::TakeAsSample() {
    // A sample is saved as a copy in the documents folder, never over the shipped one.
    Environment& env = state_.Env;
    PlanState& plan = state_.Plan();
    if (!main_.Unseen()) {
        WindowRegistry& windows = main_.Windows();
        const bool autoShow = windows.AutoShowChildren();
        windows.SetAutoShowChildren(false);
        windows.Load(WindowNames::PlanEditor);
        windows.SetAutoShowChildren(autoShow);
    }
    env.CurrentFolder = env.DocumentsFolder;
    samplePlanName_ = FromPath(plan.CurrentPlanFile);
    const QString shown = PlanDisplayName(samplePlanName_);
    if (!shown.isEmpty())
        plan.CurrentPlanFile = QDir(env.DocumentsFolder).filePath(shown + kPlanExtension).toStdString();
    plan.PlanIsSample = true;
}

}  // namespace cindral
