#pragma once

/// An item, by its id in the item table.
enum class ItemType {
    NONE = 0,

    // The first round.
    BATTERY_FROM_RABBIT = 1001,
    BATTERY_FROM_CLOCK = 1002,
    CARROT = 1003,
    NEEDLE = 1004,
    KEY = 1005,
    CORKSCREW = 1006,
    SCREWDRIVER = 1007,
    INK = 1008,
    WHITE_ROLLER = 1009,
    RED_ROLLER = 1010,
    SCOOP = 1011,
    LAMP = 1012,
    LEVER = 1013,
    SMALL_SPANNER = 1014,
    BIG_SPANNER = 1015,
    WATERING_CAN = 1016,
    ENERGY_DRINK = 1017,
    TOY_HAMMER = 1018,
    HAMMER = 1019,
    BINOCULARS = 1020,
    RECORDER = 1021,
    AX = 1022,
    BATTERY_PACK = 1023,

    // The second round; every clear puts these back.
    SCISSORS = 1024,
    NEEDLE_2 = 1025,
    KEY_2 = 1026,
    HAMMER_2 = 1027,
    AX_2 = 1028,
    RECORDER_2 = 1029,
    CARROT_2 = 1030,
    SCOOP_2 = 1031,

    // The second round's collectibles, by their hiding places.
    BOOK_IN_TOOLBOX = 1101,
    BOOK_IN_PLANET = 1102,
    BOOK_IN_JAR = 1103,
    BOOK_IN_TREE = 1104,
    BOOK_IN_SUITCASE = 1105,
    BOOK_IN_BOX = 1106,
    BOOK_IN_POT = 1107,
    BOOK_FROM_RABBIT = 1108,
};

constexpr bool isCollectible(ItemType type) {
    return type >= ItemType::BOOK_IN_TOOLBOX && type < ItemType{1200};
}

constexpr bool belongsToSecondRound(ItemType type) {
    return (type >= ItemType::SCISSORS && type <= ItemType::SCOOP_2) || type >= ItemType::BOOK_IN_TOOLBOX;
}
