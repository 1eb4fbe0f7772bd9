/*
 * A new scene waits in `next` until `tick` makes it the running one; the old one lives on as
 * `outgoing` until the fade's time is up, and `draw` picks between them.
 */
#include "Engine/Scene/Stage.h"

#include "Engine/Core/Director.h"
#include "Engine/Graphics/Renderer.h"

namespace engine {

void Stage::replaceScene(Scene* scene, FadeTransition transition) {
    if (!scene) return;
    retire(next);
    next = scene;
    nextFade = transition;
}

void Stage::tick(float delta) {
    if (next) {
        retire(outgoing);
        outgoing = std::exchange(running, std::exchange(next, nullptr));
        running->setRunning(true);
        fade = nextFade;
        fadeElapsed = 0;
    }
    fadeElapsed += delta;
    // At zero seconds this holds in the very tick of the change, so `draw` never divides by zero.
    if (fadeElapsed >= fade.seconds - TIME_TOLERANCE) retire(outgoing);
}

void Stage::draw(Renderer& renderer) {
    const double progress = outgoing ? fadeElapsed / fade.seconds : 1;
    if (Scene* shown = progress < 0.5 ? outgoing : running) shown->visit(renderer, {});
    renderer.drawPostponed();
    if (!outgoing) return;
    // At a quarter, 1 - |0.5 - 1| gives half cover; halfway it is full and hides the swap.
    const auto cover = static_cast<Opacity>(std::lround(OPAQUE * (1 - std::abs(2 * progress - 1))));
    renderer.fill({{}, director().getWinSize()}, {.tint = fade.color.withOpacity(cover)});
}

void Stage::clear() {
    retire(next);
    retire(outgoing);
    retire(running);
}

void Stage::retire(RefPtr<Scene>& scene) {
    if (!scene) return;
    scene->cleanUp();
    autorelease(std::exchange(scene, nullptr).get());
}

}  // namespace engine
