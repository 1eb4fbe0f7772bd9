/*
 * Turns wheels of symbols by keeping each wheel's position in its button's tag and its symbol in
 * the shared input.
 */
#include "Classes/ObjectLayers/Locks/WheelLock.h"

#include <algorithm>

bool WheelLock::initWheels(const Frame& lockFrame, const Wheels& lockWheels) {
    wheels.emplace(lockWheels);
    if (!initLock(lockFrame, wheels->count)) return false;
    // initLock has numbered the tags from 1, so the positions can only be put there after it.
    for (int index = 0; index < std::ssize(buttons); ++index) buttons[index]->setTag(findPosition(index));
    return true;
}

int WheelLock::findPosition(int index) const {
    // A symbol that is on a wheel twice is taken to be the later one.
    const Symbols& symbols = wheels->pattern[index];
    // The reverse search makes the distance to rend one more than the position: for D in D, T, E,
    // P, K it is 5 - 4 = 1, which gives 0. A missing symbol gives -1, and the next tap then leads
    // to 0.
    const auto found = std::find(symbols.rbegin(), symbols.rend(), wheels->current[index]);
    return static_cast<int>(symbols.rend() - found) - 1;
}

void WheelLock::setNextString(Button* button, int index) {
    const Symbols& symbols = wheels->pattern[index];
    // Of five symbols, 0 to 3 come round before the release and 0 to 4 after it. Each wheel needs
    // at least two, or the remainder below would divide by zero.
    const int reachable = static_cast<int>(symbols.size()) - (wheels->lastReleased() ? 0 : 1);
    button->setTag((button->getTag() + 1) % reachable);
    wheels->current[index] = symbols[button->getTag()];
}
