#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// A chest of three locked drawers. A subclass says which locks guard them and what lies inside; the cabinet opens and
/// shuts them. A drawer is open while its picture shows, and that is not saved.
class Cabinet : public ObjectLayer {
public:
    /// Shows the answers on the solved locks, and slides open the drawers whose locks have just been solved.
    void loadLayer() override;

    /// Whether every drawer is shut.
    bool canOpen() const;
    /// False only while an item's close-up is showing over an open drawer.
    bool isClose() const;
    void closeAll();

protected:
    /// The tag of a drawer's button, and the name of its open picture.
    enum class Drawer { TOP = 1, CENTER, BOTTOM };

    struct DrawerLock {
        Drawer drawer;
        std::function<ObjectLayer*()> create;
        ConditionType solved;
        ConditionType opened;
        /// The spot that shows when the drawer slides open by itself.
        const char* reveals;
        bool secondRoundOnly = false;
    };

    struct ItemSpot {
        Drawer drawer{};
        const char* name = nullptr;
        ItemType item = ItemType::NONE;
        /// Takes the place of `item` in the second round.
        ItemType secondRoundItem = ItemType::NONE;
    };

    /// The whole of a subclass's `init`. A drawer with several locks asks for them in the order given.
    bool initCabinet(const std::string& sceneFile, std::vector<DrawerLock> drawerLocks,
                     std::vector<ItemSpot> itemSpots);

private:
    static ItemType itemOnOffer(const ItemSpot& spot);
    static bool isStocked(const ItemSpot& spot);

    void setupButton(Widget* button);
    void tapDrawer(Drawer drawer);
    void slideOpen(Drawer drawer);
    void hideSpots();

    std::vector<DrawerLock> locks;
    std::vector<ItemSpot> spots;
    std::vector<Widget*> openPictures;
};
