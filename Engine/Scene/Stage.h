#pragma once

#include "Engine/Scene/Scene.h"

namespace engine {

/// A change of scene that fades the old one into a colour and the new one out of it, half the time each.
struct FadeTransition {
    float seconds = 0;
    Color color = Color::BLACK;
};

/// Holds the running scene, and changes it for another.
class Stage {
public:
    /// Takes effect at the next tick. During a transition both scenes run, and neither gets touches.
    void replaceScene(Scene* scene, FadeTransition transition = {});
    /// During a transition, the incoming one.
    Scene* getRunningScene() const { return running; }
    bool isAboutToChange() const { return next != nullptr; }
    bool isChanging() const { return next || outgoing; }

    void tick(float delta);
    void draw(Renderer& renderer);
    void clear();

private:
    static void retire(RefPtr<Scene>& scene);

    RefPtr<Scene> running;
    RefPtr<Scene> outgoing;
    RefPtr<Scene> next;
    FadeTransition fade;
    FadeTransition nextFade;
    double fadeElapsed = 0;
};

}  // namespace engine
