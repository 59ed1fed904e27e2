/*
 * Switches a monthly statement between its Year 1 to 3 and Summary views by hiding grid columns,
 * moving the scroll point and retitling the report. Every entry point first passes the view
 * through ClampYearView, so an out-of-range view acts as Year 1. ApplyYearView relies on
 * TitleWithViewSuffix and on ReportGridLayout's month and year column numbers.
 */
#include "statements/logic/ReportYearView.h"

#include "statements/logic/Report.h"

namespace cindral {

int ClampYearView(int yearView) {
    return yearView >= 1 && yearView <= 4 ? yearView : 1;
}

int BestFitOrientationFor(int yearView) {
    return ClampYearView(yearView) == 4 ? 1 : 2;
}

std::string TitleWithViewSuffix(const std::string& caption, int yearView) {
    static const char* const kSuffixes[] = {"(Year 1)", "(Year 2)", "(Year 3)", "(Summary)"};
    const std::size_t open = caption.find('(');
    std::string title = open == std::string::npos ? caption : caption.substr(0, open);
    // The clamp keeps the index within the four suffixes.
    title += kSuffixes[ClampYearView(yearView) - 1];
    return title;
}

void ApplyYearView(Report& report, int yearView) {
    if (!report.HasYearViews) return;
    namespace layout = ReportGridLayout;
    const int view = ClampYearView(yearView);
    ReportTable& table = report.Table;
    int firstShown = layout::FirstYearColumn;
    int lastMonth = 0;
    if (view <= 3) {
        // For view 2 the shown months run from MonthColumn(13) to MonthColumn(24). The Summary
        // leaves lastMonth at 0, so no month column qualifies and scrolling starts at the first
        // year column.
        firstShown = layout::MonthColumn(12 * view - 11);
        lastMonth = layout::MonthColumn(12 * view);
    }
    for (int col = layout::FirstMonthColumn; col <= table.ColumnCount(); ++col) {
        const bool month = col >= firstShown && col <= lastMonth;
        const bool year = col >= layout::FirstYearColumn && (view == 4 || col == layout::YearColumn(view));
        table.SetColumnHidden(col, !month && !year);
    }
    // Freezing the columns before the first shown one keeps the caption columns in place while the
    // rest scroll.
    table.SetScroll(firstShown, firstShown - 1);
    report.Title = TitleWithViewSuffix(report.Title, view);
    report.YearView = view;
}

std::string TitleAsShown(const std::string& caption) {
    std::string shown;
    shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        shown += caption[i];
        // The pair "&&" is kept as one "&", so "Profit && Loss" becomes "Profit & Loss"; a lone
        // "&" stays as it is.
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') ++i;
    }
    return shown;
}

}  // namespace cindral
