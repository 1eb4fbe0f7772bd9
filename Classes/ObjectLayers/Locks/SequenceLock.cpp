/*
 * Keeps a sliding window of the latest taps, as long as the answer.
 */
#include "Classes/ObjectLayers/Locks/SequenceLock.h"

bool SequenceLock::initKeys(const Frame& lockFrame, const Keys& keys) {
    answer = keys.answer;
    // Keys count from 1, so the zeros match none of them. The answer must not be empty, as
    // changeInput erases a first element.
    history.assign(answer.size(), 0);
    return initLock(lockFrame, keys.count);
}

void SequenceLock::changeInput(Button* button, int /*index*/) {
    history.erase(history.begin());
    history.push_back(button->getTag());
}
