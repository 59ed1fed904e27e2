#pragma once

#include "binder/PlanBindInput.h"
#include "binder/PlanObjectBuilders.h"
#include "binder/PlanPrinting.h"
#include "platform/forms/WindowContext.h"

namespace cindral {

class PlanBinder;
class PlanEditorLink;
class PrintService;

// The report and chart builders of the running program, for the objects of a build: reports
// through the statement builders in their plan-export mode (each report table made from the
// report itself, without a window; the projection's side carried in the request), graphs through
// the charts' plan-document entry. One is made for each build: it numbers the build's chart
// pictures from 0.
class AppObjectBuilders final : public PlanObjectBuilders {
public:
    explicit AppObjectBuilders(const WindowContext& context) : context_(context) {}

    PlanBlock MakeReportBlock(int reportCode, const LeftEdge& leftEdge) override;
    PlanBlock MakeChartBlock(int chartCode, int period, int alignment, const AlignedLeftEdge& leftEdge) override;

private:
    WindowContext context_;
    int pictures_ = 0;  // the chart pictures of the build so far
};

// The page the plan is bound on: the current printer's paper taken portrait (the printer itself
// is left as it is); with no printer installed Letter, or A4 for a UK plan. The binder's
// margins.
PageLayout BinderPageFor(PrintService& printer, bool ukPlan);

// What a build reads of the running program: the plan editor's outline (the topic being edited
// is read from its file, so the caller has the editor store it first: SaveCurrentRTF; the
// default outline's tags when no editor is loaded is the caller's affair: an empty outline
// binds no section), the plan's document options, the plan font options and the folders. A
// topic that cannot be read is put to the user, who may go on without its text.
PlanBindInput PlanBindInputFor(const WindowContext& context, const PlanEditorLink* editor);

// A finished build as printing, publishing and Export read it: with the plan's company and the
// plan font options of the running program.
BoundPlan BoundPlanOf(const WindowContext& context, PlanBinder& binder);

}  // namespace cindral
