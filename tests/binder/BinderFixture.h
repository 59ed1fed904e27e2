#pragma once

#include "binder/PlanBinder.h"
#include "model/ObjectDescriptor.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cindral::testing {

// One topic's text for a fixture: paragraphs of plain text and, between them, objects as the
// editor keeps them (a one-cell table holding the caption field that carries the descriptor).
struct TopicPart {
    std::string Text;                        // a paragraph, when no object
    std::optional<ObjectDescriptor> Object;  // an object table
    std::string Caption = "Object";
    std::string InCell = "";  // text in the object's cell after its caption field
};
std::string TopicRtf(const std::vector<TopicPart>& parts);
// A topic of one paragraph.
inline std::string Para(const std::string& text) {
    return TopicRtf({{text, std::nullopt}});
}

// Report and chart builders that make fixed blocks, count their calls and can be told to fail or
// to make nothing.
class FakeObjectBuilders final : public PlanObjectBuilders {
public:
    PlanBlock MakeReportBlock(int reportCode, const LeftEdge& leftEdge) override;
    PlanBlock MakeChartBlock(int chartCode, int period, int alignment, const AlignedLeftEdge& leftEdge) override;

    enum class Mode { Write, Throw, WriteNothing };
    Mode ReportMode = Mode::Write;
    Mode ChartMode = Mode::Write;
    std::vector<std::string> Calls;  // "report 5", "chart 2/4/1"
    int TableRows = 3;
    // A chart block as a framed cell with its title and a picture this tall (twips), when not 0.
    int ChartPictureHeight = 0;
};

// A temporary folder with topic files and templates, and the input of a build over it.
class BinderFixture {
    QTemporaryDir dir_;

public:
    BinderFixture();

    // A section with topics (keys R1.., I1..), each topic given its text (empty: no file).
    void AddSection(const std::string& title, bool printed,
                    const std::vector<std::pair<std::string, std::string>>& topics,
                    const std::vector<bool>& topicPrinted = {});
    void WriteTemplate(const QString& name, const std::string& rtf);
    QString Folder() const { return dir_.path(); }

    PlanBindInput Input;
    FakeObjectBuilders Builders;

    std::unique_ptr<PlanBinder> Bind(const PlanBinder::Progress& progress = {});

private:
    int nextKey_ = 1;
};

// A paragraph of n words, for filling pages.
std::string Words(int count);
// What is wrong with the pages of a bound plan: a topic or section heading that stands on
// another page than the first line of its text (fewer headings with text found than the minimum
// given is a fault too), a heading alone on its page, a table that begins on one page and ends on another although it
// would fit on one (a one-cell block always), a table reaching above the body of its page (into the band of the page
// header) or below it.
std::vector<std::string> PageFaults(PlanBinder& binder, int minimumHeadings);
// The headings of the bound plan as its contents list them ("2.3 Title"; a section's first
// topic has none).
std::vector<QString> HeadingsOf(const PlanBinder& binder);
std::string JoinedLines(const std::vector<std::string>& lines);

// The default front and appendix options off, so a test switches on what it looks at.
void NoFrontPagesNoAppendix(PlanBindInput& input);

}  // namespace cindral::testing
