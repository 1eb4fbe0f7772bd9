#pragma once

#include "Classes/Scenes/ObjectLayer.h"

class SentenceLayer;

/// The cut-scene before the first play: four frames, which the story box turns as its text is read.
class Opening : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Opening.csb";

    static Opening* create() { return make<Opening>(); }
    bool init() override;
    void loadLayer() override {}
    void touch(Vec2 location) override;

    /// Goes on by one step of the story, which may bring the next frame.
    void nextScene();
    int getStepCount() const { return stepCount; }
    /// Holds up a picture with a button that takes it away and goes on.
    void Brief();

    /// After a wait, pops the top layer behind a slow dip to black; then come the tutorial and the room's music.
    static void fadeIntoRoom(float wait);
    using ObjectLayer::close;
    void close() { fadeIntoRoom(0); }

private:
    void flyPlane();
    void showStory();
    void turnToFrame(int number);

    Widgets frames;
    SentenceLayer* sentenceLayer = nullptr;
    int stepCount = 0;
};
