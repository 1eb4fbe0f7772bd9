#pragma once

#include "Classes/ObjectLayers/Locks/DialLock.h"

/// The suitcase in the second round: the hours that the clock's heart, star and moon point to.
class SuitcaseInput2 : public DialLock {
public:
    static constexpr char LAYER_NAME[] = "SuitcaseInput2.csb";
    static inline const Numbers DEFAULT_PASSWORDS{1, 1, 1};
    static inline const Numbers CORRECT_PASSWORDS{11, 6, 3};
    static inline Numbers currentPasswords = DEFAULT_PASSWORDS;

    static SuitcaseInput2* create() { return make<SuitcaseInput2>(); }
    bool init() override;
};
