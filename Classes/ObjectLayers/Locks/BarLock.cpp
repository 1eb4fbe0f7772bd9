/*
 * Shows a bar's state through its numbered children, which must run from 1 to states.last.
 */
#include "Classes/ObjectLayers/Locks/BarLock.h"

void BarLock::showState(Button* bar, int state) {
    bar->setTag(state);
    for (int picture = 1; picture <= dials->states.last; ++picture) {
        bar->getNumbered(picture)->setVisible(picture == state);
    }
}
