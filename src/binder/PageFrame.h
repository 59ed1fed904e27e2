#pragma once

#include "binder/logic/PageFacts.h"
#include "platform/richtext/RichTextTypes.h"

#include <QString>

class QPainter;

namespace cindral {

// The page header of the bound plan as preview, printing and publishing draw it over a page.
struct PageFrameText {
    QString Company;     // without outer blanks
    int PageNumber = 0;  // 0: a front page, no header
    QString FontName;
    double Points = 12;  // 12 + FontSizing
};

// The header of a page of the bound plan: none on the front pages; from the first body page the
// company in italics at the left margin and the page number (page 1 being the first body page)
// at the right margin.
PageFrameText FrameForPage(int page, const binder::PageFacts& facts, const QString& company, const QString& fontName,
                           int fontSizing);

// Draws the header in the band from 720 to 1440 twips below the top edge, over a thin rule, on a
// painter whose origin is the page's top left corner at pixelsPerTwip device pixels a twip.
// The footer band below the text carries nothing visible.
void DrawPageFrame(QPainter& painter, const PageFrameText& text, const PageLayout& page, double pixelsPerTwip);

}  // namespace cindral
