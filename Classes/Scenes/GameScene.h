#pragma once

#include "Classes/Scenes/TarnScene.h"

class BonusListLayer;
class ItemListLayer;
class ObjectLayer;

/// The play screen: the item bar above, the navigation buttons below, and between them a stack of object layers with
/// the room at its bottom. Only the top layer is seen and touched.
class GameScene : public Tarn::Scene {
public:
    static GameScene* create() { return make<GameScene>(); }
    /// The current screen, if it is a game screen.
    static GameScene* current();
    GameScene();
    ~GameScene() override;
    bool init() override;

    void addObjectLayer(ObjectLayer* layer);
    /// Goes back a layer; the room itself stays.
    void removeObjectLayer();
    void removeObjectLayer(int count);
    /// Refreshes the visible layers from the saved progress.
    void loadObjectLayers();
    std::vector<RefPtr<ObjectLayer>> getObjectLayers() const;
    ObjectLayer* getTopLayer() const;
    ItemListLayer* getItemListLayer() const { return itemListLayer; }
    BonusListLayer* getBonusListLayer() const { return bonusListLayer; }

    /// The arrows while the room is on top, and the back button while it is not.
    void setBtnVisble(ObjectLayer* top);
    void setBtnVisble(bool left, bool right, bool back);
    /// While false, neither the back button nor the object layers take touches.
    void setTouchBlockEnabled(bool enabled);
    bool isTouchBlocked() const { return blocker->isTouchEnabled(); }
    // The header and the footer.
    void hiddenButtons() { setBarsVisible(false); }
    void showButtons() { setBarsVisible(true); }
    bool areButtonsShown() const { return footer->isVisible(); }
    /// Puts them in place without their banner strips, and shows them if the opening has been seen.
    void setVisibleAds();
    void setVisibleAds(bool onHeader, bool onFooter);

    /// Stores the play time and the tap count.
    void save();
    void resetCounters();
    /// Sets the back button swinging, for good, to the exit door's code.
    void action();
    bool isActionStarted() const { return actionStarted; }
    /// Shows a notice a second from now.
    void showFrameLayer(const std::string& text, Callback onConfirm);
    void showParticle() {}
    void hiddenParticle() {}
    void stopParticle() {}
    void adjusumentBarSize() {}

    void update(float delta) override { playTime += delta; }
    void touch(Vec2 location) override;
    void touchMoved(Vec2 location) override;
    void touchEnded(Vec2 location) override;
    void touchCancelled(Vec2) override { swipeStart = {}; }

private:
    static ObjectLayer* getFirstRoom();
    void findNodes(Node& root);
    void setupButtons();
    void scheduleStart();
    void setBarsVisible(bool shown);
    /// Lights the back button and that many of its studs, or none for its rest.
    void showSwingCount(int count);

    Vec2 swipeStart;
    double playTime = 0;
    int tapCount = 0;
    bool actionStarted = false;
    Widget* header = nullptr;
    Widget* footer = nullptr;
    Widget* container = nullptr;
    Widget* blocker = nullptr;
    Widget* backButton = nullptr;
    Widget* leftButton = nullptr;
    Widget* rightButton = nullptr;
    ItemListLayer* itemListLayer = nullptr;
    BonusListLayer* bonusListLayer = nullptr;
    std::vector<RefPtr<ObjectLayer>> objectLayers;
};
