#pragma once

#include <optional>

#include "Classes/ObjectLayers/Locks/CombinationLock.h"

/// A row of dials, each showing a number that a tap advances.
class DialLock : public CombinationLock {
protected:
    /// Whole numbers that run from `first` to `last` and then start again.
    struct Cycle {
        int first = 0;
        int last = 0;
        int after(int value) const { return value == last ? first : value + 1; }
    };
    struct Dials {
        Cycle states;
        /// Outlives the layer, so that the lock is found as it was left.
        Numbers& current;
        const Numbers& answer;
    };

    bool initDials(const Frame& lockFrame, const Dials& lockDials);
    /// Puts a dial's number in its title.
    virtual void showState(Button* dial, int state) { dial->setTitleText(std::to_string(state)); }

    std::optional<Dials> dials;

private:
    void showInput(Button* button, int index) override { showState(button, dials->current[index]); }
    void changeInput(Button* button, int index) override;
    bool matchesAnswer() const override { return dials->current == dials->answer; }
};
