#pragma once

#include "Classes/ObjectLayers/Locks/DialLock.h"

/// Dials that show pictures for numbers. A bar in state k shows its child named k, and in state 0 none.
class BarLock : public DialLock {
protected:
    bool initBars(const Frame& lockFrame, const Dials& bars) { return initDials(lockFrame, bars); }

private:
    void showState(Button* bar, int state) override;
};
