#pragma once

#include <optional>

#include "Classes/ObjectLayers/Locks/CombinationLock.h"

/// A row of wheels, each turning through its own table of symbols. A button's tag is its place in that table.
class WheelLock : public CombinationLock {
public:
    using Symbols = std::vector<std::string>;
    using Pattern = std::vector<Symbols>;

protected:
    struct Wheels {
        std::size_t count;
        const Pattern& pattern;
        /// Outlives the layer, so that the lock is found as it was left.
        Symbols& current;
        const Symbols& answer;
        /// Until this holds, every wheel skips its last symbol.
        bool (*lastReleased)() = [] { return true; };
    };

    bool initWheels(const Frame& lockFrame, const Wheels& lockWheels);
    void setNextString(Button* button, int index);

private:
    void showInput(Button* button, int index) override { button->setTitleText(wheels->current[index]); }
    void changeInput(Button* button, int index) override { setNextString(button, index); }
    bool matchesAnswer() const override { return wheels->current == wheels->answer; }
    int findPosition(int index) const;

    std::optional<Wheels> wheels;
};
