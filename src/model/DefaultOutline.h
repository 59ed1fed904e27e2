#pragma once

#include "model/Outline.h"

#include <vector>

namespace cindral {

// The outline a plan document starts from when its plan file holds no outline block: 10
// sections (keys R1 to R10) and 51 topics (I2 to I52), every section beginning with an
// "Introduction". Sections carry image 1, topics image 3, except the first topic, I2, which is
// the one shown (image 4); every node's tag is "10000".
std::vector<OutlineSection> DefaultOutline();

}  // namespace cindral
