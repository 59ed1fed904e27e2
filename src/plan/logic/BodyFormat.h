#pragma once

namespace cindral::plan {

// The body text of a plan topic, as the built-in topics are written and as the editor starts a
// topic's text: the plan's font at the size the bound plan's body text has before the user's
// size step, each paragraph followed by 120 twips (6 points) of space.
inline constexpr double kBodyFontSize = 12;
inline constexpr int kBodySpaceAfter = 120;

}  // namespace cindral::plan
