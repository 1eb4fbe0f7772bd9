#include "Classes/ObjectLayers/Locks/SequenceLock.h"

bool SequenceLock::initKeys(const Frame& lockFrame, const Keys& keys) {
    answer = keys.answer;
    history.assign(answer.size(), 0);
    if (!initLock(lockFrame, keys.count)) return false;
    for (int index = 0; index < std::ssize(buttons); ++index) buttons[index]->setTag(index + 1);
    return true;
}

void SequenceLock::changeInput(Button* button, int /*index*/) {
    history.erase(history.begin());
    history.push_back(button->getTag());
}
