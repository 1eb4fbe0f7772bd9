/*
 * Holds a dial lock's settings and steps its numbers round their range.
 */
#include "Classes/ObjectLayers/Locks/DialLock.h"

bool DialLock::initDials(const Frame& lockFrame, const Dials& lockDials) {
    // Must come before initLock, which shows every input at once and reads it from here.
    dials.emplace(lockDials);
    return initLock(lockFrame, dials->current.size());
}

void DialLock::changeInput(Button* /*button*/, int index) {
    dials->current[index] = dials->states.after(dials->current[index]);
}
