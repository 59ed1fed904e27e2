#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace cindral {

// The shell's pictures, drawn at run time: nothing to ship or load.
QPixmap BannerPicture(int index);       // 0, 1, 2: the banner's three pictures
QPixmap LedgrinReturnPixmap(int size);  // the "Return to Ledgrin" arrow, size x size
QPixmap LogoPicture();                  // the maker's logo beside the banner
// The splash window's ground with the product's name; the splash window shows it, with its
// notice, as drawn while Cindral is built (MakeSplashPicture.cpp).
QPixmap SplashPicture(const QString& productName);
QIcon ProgramIcon();
QPixmap TexturePicture();  // 200 x 200, tiled behind the question pages
// The section tab's image: set 4 shows the dollar sign on the money tabs, set 5 (another
// currency sign or the UK) the plan's currency sign, or a neutral coin when sign is empty or
// "$"; a selected tab is drawn filled.
QIcon SectionTabIcon(int imageSet, int tab, bool selected, const QString& sign = {});
// The letter or sign a section tab's image shows: "$" on the money tabs (3 and 4) of set 4, the
// sign (or the neutral coin) there in set 5.
QString SectionTabGlyph(int imageSet, int tab, const QString& sign = {});

// Draws the pictures the main window shows first (the logo, the first banner picture and the
// section tabs' images of one set, with one tab selected) on the calling thread, which need not
// be the main thread. The functions above take each of them, once, instead of drawing it.
void DrawStartPicturesAhead(int tabImageSet, int selectedTab, const QString& sign = {});

}  // namespace cindral
