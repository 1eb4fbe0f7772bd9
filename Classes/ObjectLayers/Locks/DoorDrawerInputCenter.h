#pragma once

#include "Classes/ObjectLayers/Locks/WheelLock.h"

/// The middle drawer by the door: four letters, from the bubbles that rise once the moon is uncorked.
class DoorDrawerInputCenter : public WheelLock {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawerInputCenter.csb";
    static inline const Pattern PATTERN{
        {"B", "L", "F", "C", "M"},
        {"A", "O", "I", "E", "U"},
        {"N", "R", "L", "K", "S"},
        {"D", "T", "E", "P", "K"},
    };
    static inline const Symbols CORRECT_PASSWORDS{"M", "I", "S", "T"};
    static inline const Symbols DEFAULT_PASSWORDS{"B", "A", "N", "D"};
    static inline Symbols currentPassword = DEFAULT_PASSWORDS;
    static inline const std::size_t BUTTOM_NUM = PATTERN.size();

    static DoorDrawerInputCenter* create() { return make<DoorDrawerInputCenter>(); }
    bool init() override;
};
