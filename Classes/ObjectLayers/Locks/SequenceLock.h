#pragma once

#include "Classes/ObjectLayers/Locks/CombinationLock.h"

/// A keypad without a display, which opens when the latest taps are its answer. It forgets them when it is left.
class SequenceLock : public CombinationLock {
protected:
    struct Keys {
        std::size_t count;
        /// The keys' numbers, from 1, oldest tap first.
        const Numbers& answer;
    };

    bool initKeys(const Frame& lockFrame, const Keys& keys);

private:
    void changeInput(Button* button, int index) override;
    bool matchesAnswer() const override { return history == answer; }

    Numbers answer;
    Numbers history;
};
