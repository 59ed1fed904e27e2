#pragma once

namespace cindral {

// The desktop's font configuration is read once per process, and that reading is the largest
// single piece of the program's start. It needs nothing of Qt, so it runs on a thread of its
// own while the application object and the main window's first parts are made.
//   BeginReadingFontConfiguration: first thing in main(), before the application object.
//   AwaitFontConfiguration: before the first text is measured or drawn (RunStartup calls it);
//   it returns at once when the reading was never begun or is over.
void BeginReadingFontConfiguration();
void AwaitFontConfiguration();

}  // namespace cindral
