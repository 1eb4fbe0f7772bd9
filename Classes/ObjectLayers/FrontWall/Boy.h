#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The middle of the room: Taro or Mina, and the bell jar that is broken so that its bluebell can be watered.
class Boy : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Boy.csb";

    static Boy* create() { return make<Boy>(); }
    bool init() override;
    void loadLayer() override;
    using ObjectLayer::close;
    /// Ends the introduction: leaves at once, and has the screen start the music and the tutorial.
    void close();

private:
    void setupButton();
    /// The plane and what goes on around it, in the background.
    void loadFrontWall();
    /// Played to a player who has not had the tutorial.
    void playIntroduction();
    void waterFlower();
    void breakJar(ItemType hammer);
    void knock();

    /// Also the hot-spot of the whole stand, transparent while the first jar is whole.
    Widget* brokenJar = nullptr;
    Widget* secondJar = nullptr;
    Widget* lostBook = nullptr;
    Widget* standInBloom = nullptr;
    Widget* black = nullptr;
    ParticleSystem* water = nullptr;
};
