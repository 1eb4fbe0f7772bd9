#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The base of the clock's two doors: each has a lock on it and an item behind it, and is shut at every visit.
class ClockDoor : public ObjectLayer {
public:
    void loadLayer() override;

protected:
    struct Setup {
        const char* scene;
        ConditionType solved;
        ConditionType opened;
        ItemType item;
        const char* itemPicture;
    };

    bool initDoor(const Setup& doorSetup);
    virtual ObjectLayer* createLock() const = 0;

private:
    void tapDoor();
    void open();

    Setup setup{};
    /// The open door, transparent while it is shut.
    Widget* door = nullptr;
    Widget* item = nullptr;
};
