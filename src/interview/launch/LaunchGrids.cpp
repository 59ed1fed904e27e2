#include "interview/launch/LaunchGrids.h"

namespace cindral {

// The asset and loan grids are not built yet: until they are, their pages show their
// guidance text with an empty grid, and the lists of the plan are left as they are.

void SetUpListGrids(const LaunchListGrids&, PageHost&) {}

void FillListGrid(const LaunchListGrids&, LaunchList, PageHost&) {}

void SaveListGrid(const LaunchListGrids&, LaunchList, PageHost&) {}

}  // namespace cindral
