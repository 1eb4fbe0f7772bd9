#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The room, at the bottom of the game screen's stack: four walls whose pictures follow the player's progress and
/// whose hot-spots open the close-ups.
class HomeLayer : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "HomeLayer.csb";

    static HomeLayer* create() { return make<HomeLayer>(); }
    bool init() override;
    void loadLayer() override;
    void loadFusuma() {}

private:
    /// In the order of `points`.
    enum class Wall { FRONT, RIGHT, BACK, LEFT };

    Widget* wall(Wall which) const { return points[static_cast<std::size_t>(which)]; }
    bool shows(Wall which, std::string_view picture) const { return wall(which)->get(picture)->isVisible(); }
    void slideAlong(Direction direction) override { slide(decorations, direction); }

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();
    /// Sets the lettered bubbles rising from the moon's crater, for good.
    void action();
    /// Sets the clock's bells lighting up in the order of the box's code, for good.
    void clockAction();

    bool actionStarted = false;
    /// What hangs from the beams: one container for each wall.
    Widgets decorations;
};
