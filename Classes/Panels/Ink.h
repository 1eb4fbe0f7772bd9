#pragma once

#include "Classes/Panels/ItemLayer.h"

/// The tin of ink, or the white roller. The screwdriver opens the tin, and the open tin turns the roller red.
class Ink : public ItemLayer {
public:
    static constexpr char LAYER_NAME[] = "Ink.csb";

    static Ink* createWithItemType(ItemType type) { return makeItem<Ink>(type); }
    bool initWithItemType(ItemType type);

private:
    void handleTouch(TouchEvent event);
    bool isShutTin() const;
    bool rollerMeetsInk() const;
    void priseOpen();

    Widget* screwdriver = nullptr;
    Widget* stuckLid = nullptr;
};
