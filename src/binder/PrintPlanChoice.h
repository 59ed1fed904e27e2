#pragma once

namespace cindral {

// How the user left the "Print Business Plan" dialog: closed it, or asked for the bound plan
// in preview or for its publication.
enum class PrintPlanChoice { Closed, Preview, Publish };

}  // namespace cindral
