#pragma once

#include <QImage>

namespace cindral {

// The splash window's picture with its copyright notice, drawn while Cindral is built
// (MakeSplashPicture.cpp): an image over pixels kept in the program, made without drawing.
QImage SplashWindowPicture();

}  // namespace cindral
