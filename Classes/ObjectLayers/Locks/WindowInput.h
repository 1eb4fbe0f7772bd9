#pragma once

#include "Classes/ObjectLayers/Locks/BarLock.h"

/// The shutters: arrows that turn clockwise in eighths, to point as the vanes outside the elephant's window.
class WindowInput : public BarLock {
public:
    static constexpr char LAYER_NAME[] = "WindowInput.csb";
    static inline const Numbers DEFAULT_BAR_LIST{1, 1, 1, 1};
    static inline const Numbers CORRECT_BAR_LIST{6, 2, 8, 4};
    static inline Numbers currentBarList = DEFAULT_BAR_LIST;

    static WindowInput* create() { return make<WindowInput>(); }
    bool init() override;
};
