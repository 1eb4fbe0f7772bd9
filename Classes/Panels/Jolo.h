/*
 * Declares a close-up whose scene reflects one condition, next to a list of three numbers.
 */
#pragma once

#include <array>

#include "Classes/Panels/ItemLayer.h"

/// The watering can, which shows whether it has been filled.
class Jolo : public ItemLayer {
public:
    static constexpr char LAYER_NAME[] = "Jolo.csb";
    static constexpr std::array<int, 3> DEFAULT_BAR_LIST{0, 0, 0};
    static constexpr std::array<int, 3> CORRECT_BAR_LIST{1, 2, 3};
    // Shared by all instances, so its values outlast any one close-up.
    static inline std::array<int, 3> currentBarList = DEFAULT_BAR_LIST;

    static Jolo* createWithItemType(ItemType type) { return makeItem<Jolo>(type); }
    bool initWithItemType(ItemType type);
    void changeItem() {}
};
