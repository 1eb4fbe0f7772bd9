#include "Classes/ObjectLayers/Bells.h"

namespace {

constexpr float LEAD_IN = 0.5f;
constexpr float BEAT = 2;
constexpr float REST = 2;

}  // namespace

void ringBells(Node& clock, const Peal& peal) {
    const Action blink = sequence(peal.onStrike, fadeIn(0.2f), delay(0.6), fadeOut(0.2f));
    // The last bell also waits for the next round, so that stopping the bells stops everything.
    const Action lastBlink = sequence(blink, delay(REST), peal.again);
    float start = LEAD_IN;
    for (std::size_t i = 0; i < peal.order.size(); ++i, start += BEAT) {
        clock.getNumbered(peal.order[i])->runAfter(start, i + 1 < peal.order.size() ? blink : lastBlink);
    }
}

void stopBells(Node& clock, std::span<const int> order) {
    for (const int number : order) {
        Widget* light = clock.getNumbered(number);
        light->stopAllActions();
        light->run(fadeOut(0.1f));
    }
}
