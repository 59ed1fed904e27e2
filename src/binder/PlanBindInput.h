#pragma once

#include "binder/logic/Appendix.h"
#include "model/Outline.h"
#include "platform/richtext/RichTextTypes.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace cindral {

// Everything one build of the bound plan reads: the outline and where its topic files are,
// the plan's document options, the plan font options and the page. Taken from the running
// program by PlanBindInputFor, or made by hand in tests.
struct PlanBindInput {
    std::vector<OutlineSection> Outline;

    // `PlanOptions` entries 1 to 4: a front page counts only when its entry is -1; the
    // Appendix when its entry is not 0.
    bool NonDisclosurePage = true;
    bool TitlePage = true;
    bool ContentsPage = true;
    bool Appendix = true;
    binder::AppendixReportSelection AppendixReports{};
    std::string AppendixText;   // UTF-8, CR LF between lines
    std::string TitlePageInfo;  // UTF-8, CR LF between lines
    std::string CompanyName;    // UTF-8

    QString FontName = QStringLiteral("Times New Roman");
    int FontSizing = 0;  // points added to the base sizes
    bool DoubleSpace = false;
    bool ChartsUnavailable = false;  // graph objects are left out

    PageLayout Page;        // the printer's page with the binder's margins
    QString TempFolder;     // the topic files, the picture block and the bound plan
    QString TextFolder;     // "BPTitle.wtf", "NonDisc.wtf"
    QString DataFolder;     // "RPTINS.WBM"
    QString ProgramFolder;  // where a picture stored without a findable path is looked for
    QString SampleFolder;   // and then here: the sample plans' pictures are shipped beside them
    // The period line of a report year (`FormatDateRange`), "For year ending ...".
    std::function<QString(int year)> DateRange;
    // A topic whose file is there but cannot be read, by its section's and its own title and the
    // reader's reason: true binds it without its text, false stops the build as Cancel does.
    // When unset the build stops with a cindral::Error that names the topic and the reason.
    std::function<bool(const std::string& section, const std::string& topic, const QString& reason)> UnreadableTopic;
};

// What the user is told of a topic that cannot be read: where it stands and the reader's reason.
QString UnreadableTopicText(const std::string& section, const std::string& topic, const QString& reason);

// The binder's margins: top, left and right one inch (the page header stands in the band from
// 720 to 1440), bottom 1455.
PageLayout BinderPageLayout(int pageWidth, int pageHeight);

}  // namespace cindral
