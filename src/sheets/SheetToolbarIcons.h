#pragma once

#include <QIcon>

namespace cindral {

// The pictures of a sheet's toolbar, drawn at run time: 1 cut, 2 copy, 3 paste, 4 delete,
// 5 row properties, 6 functions, 7 graph, 8 report, 9 wizard.
QIcon SheetToolbarIcon(int picture);

}  // namespace cindral
