/*
 * Launches a round of bubbles, each growing and fading in along the path and then removing itself,
 * and finally schedules the next round on the parent.
 */
#include "Classes/ObjectLayers/Bubbles.h"

namespace {

constexpr int BUBBLE_COUNT = 4;
constexpr float LEAD_IN = 0.5f;
constexpr float REST = 2;
constexpr float FIRST_SCALE = 0.01f;
constexpr Opacity FINAL_OPACITY = 127;

}  // namespace

void blowBubbles(Node& parent, const BubbleStream& stream, Callback again) {
    const float time = stream.flightTime;
    const Action flight =
        together(bezierBy(time, stream.path), fadeTo(time, FINAL_OPACITY), scaleTo(time, stream.finalScale));
    float start = LEAD_IN;
    // With a flight time of 2, bubbles leave at 0.5, 2.5, 4.5 and 6.5; the loop ends with `start`
    // at 8.5, so `again` comes at 10.5.
    for (int number = 1; number <= BUBBLE_COUNT; ++number, start += time) {
        auto* bubble = ImageView::create("_" + std::to_string(number) + ".png");
        bubble->setPosition(stream.crater);
        bubble->setScale(FIRST_SCALE);
        bubble->setOpacity(TRANSPARENT);
        parent.addChild(bubble);
        bubble->runAfter(start, sequence(flight, removeSelf()));
    }
    parent.runAfter(start + REST, std::move(again));
}
