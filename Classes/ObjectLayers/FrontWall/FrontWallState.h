#pragma once

// What several views of the front wall show, so that they cannot disagree.

#include "Classes/Manager/Progress.h"

inline bool isWrenAtPlane() {
    return isDone(ConditionType::GIRL_WOKEN) && !isSecondRound();
}

inline bool hasWrenToyHammer() {
    return isUsed(ItemType::TOY_HAMMER) && !isSecondRound();
}

inline bool isSandwichInView() {
    return isUsed(ItemType::KEY) && !isSecondRound();
}

/// The toolbox is locked again for the second round.
inline bool isToolboxOpen() {
    return isSandwichInView() || isUsed(ItemType::KEY_2);
}

inline bool isSpannerInView() {
    return isToolboxOpen() && !isGot(ItemType::SMALL_SPANNER);
}

inline bool isToolboxBookInView() {
    return isUsed(ItemType::KEY_2) && !isGot(ItemType::BOOK_IN_TOOLBOX);
}
