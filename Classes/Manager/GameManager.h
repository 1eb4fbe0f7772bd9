#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Common/Singleton.h"

/// What screens, panels and object layers share about interaction: whether input is blocked, which panels are open,
/// and the game screen's header and footer.
class GameManager {
public:
    static constexpr int FIRST_GIRLS_POS = 3;
    /// True while the notes pad slides in; widgets ignore taps then.
    static inline bool isTouch = false;
    static inline int currentGirlsPos = FIRST_GIRLS_POS;

    static GameManager* getInstance() { return singleton(game); }

    // The shared blocker. There is at most one, so the first end that comes frees the input.
    void beginIgnoringInteractionEvents();
    void beginIgnoringInteractionEvents(float seconds);
    void endIgnoringInteractionEvents();
    /// A blocker of its own, which nothing but its time ends.
    void createTouchBlockLayer(float seconds);

    // These do nothing unless the game screen is the current one.
    void hiddenButtons();
    void hiddenButtons(float seconds);
    void showButtons();
    void setGameSceneTouchEnabled(bool enabled);
    void showParticle();
    void hiddenParticle();

    void showTutorialLayer();

    // Each panel sets its flag when it is made and clears it when it goes. They are counted, since the next panel of a
    // kind may be made before the last has gone.
    void setItemViewLayerFlg(bool open) { count(itemViews, open); }
    bool isItemViewLayer() const { return itemViews > 0; }
    void setMenuLayerFlg(bool open) { count(menus, open); }
    bool isMenuLayer() const { return menus > 0; }
    void setTutorialFlg(bool open) { count(tutorials, open); }
    bool isTutorialLayer() const { return tutorials > 0; }
    void setHintViewFlg(bool open) { count(hintViews, open); }

    /// Where the last touch on the game screen ended, in the object layers' coordinates.
    Vec2 lastTouchPoint;

private:
    static void count(int& panels, bool open) { panels = std::max(panels + (open ? 1 : -1), 0); }

    static inline GameManager* game = nullptr;
    RefPtr<BaseLayer> sharedBlocker;
    int itemViews = 0;
    int menus = 0;
    int tutorials = 0;
    int hintViews = 0;
};
