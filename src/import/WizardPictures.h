#pragma once

#include <QPixmap>

namespace cindral {

// The projection wizard's pictures, drawn at run time: the band along its left edge (a rising
// line of figures over a ledger), the finish mark of its last step, and the small picture of
// its "Retrieving Information..." note.
QPixmap WizardSidePicture(int width, int height);
QPixmap WizardFinishPicture(int size);
QPixmap WizardPollPicture(int size);

}  // namespace cindral
