#pragma once

#include "Classes/ObjectLayers/Locks/WheelLock.h"

/// The top drawer by the door: a letter and three digits, from the far planet's ring. Solving it spends the binoculars.
class DoorDrawerInputTop : public WheelLock {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawerInputTop.csb";
    static inline const Pattern PATTERN{
        {"A", "C", "E", "H", "K", "N", "R", "T", "V", "W"},
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
    };
    static inline const Symbols CORRECT_PASSWORDS{"H", "4", "0", "7"};
    static inline const Symbols DEFAULT_PASSWORDS{"A", "1", "1", "1"};
    static inline Symbols currentPassword = DEFAULT_PASSWORDS;
    static inline const std::size_t BUTTOM_NUM = PATTERN.size();

    static DoorDrawerInputTop* create() { return make<DoorDrawerInputTop>(); }
    bool init() override;
};
