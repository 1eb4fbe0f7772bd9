#pragma once

#include "Classes/ObjectLayers/Locks/DialLock.h"

/// The king's top drawer: three digits, from the note on his chair.
class KingDrawerInputTop : public DialLock {
public:
    static constexpr char LAYER_NAME[] = "KingDrawerInputTop.csb";
    static inline const Numbers DEFAULT_PASSWORDS{0, 0, 0};
    static inline const Numbers CORRECT_PASSWORDS{8, 0, 6};
    static inline Numbers currentPasswords = DEFAULT_PASSWORDS;

    static KingDrawerInputTop* create() { return make<KingDrawerInputTop>(); }
    bool init() override;
};
