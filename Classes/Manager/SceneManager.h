#pragma once

#include "Classes/Common/Prelude.h"
#include "Classes/Common/Singleton.h"

/// Where overlays lie on the current layer. Panels without a name here are plain children, at 0.
namespace ZOrder {
inline constexpr int MESSAGE_FRAME = 100;
inline constexpr int HINT_VIEW = 120;
inline constexpr int NOTES_PAD = 200;
inline constexpr int INPUT_BLOCKER = 1000;
}  // namespace ZOrder

/// Builds the screens and switches between them.
class SceneManager {
public:
    enum class SceneType { TITLE, GAME, CLEAR, CREDIT, SPLASH };

    static SceneManager* getInstance() { return singleton(sceneManager); }

    /// Builds a screen, which becomes the current one at once, before it runs. Null, and nothing changes, if it can't.
    Scene* scene(SceneType type);
    SceneType getSceneType() const { return currentSceneType; }
    /// The root layer of the screen that was built last; overlays and delayed work go onto it. While a screen is being
    /// built this is still the one before, and null for the first.
    Layer* getCurrentLayer() const { return currentLayer; }

    /// Without a transition.
    void sceneWithFade(SceneType type);
    /// Through white.
    void sceneWithFade(SceneType type, float seconds);
    /// Through a colour, in two seconds.
    void sceneWithFade(SceneType type, Color color);
    /// Closes an iris over this screen, and a second later opens one over the next.
    void sceneWithClipping(SceneType type, float seconds);
    /// Dips the screen to black for three seconds, and calls `whileBlack` halfway.
    void fade(Callback whileBlack = [] {});

    /// Of the physics world of the screen that was built last. A speed of 1 is normal, and 0 freezes it.
    void setGravity(Vec2 gravity, float speed);
    // Every screen accepts every contact, and passes it to the mini-game host if that is on top.
    bool onContactBegin(const PhysicsContact& contact);
    bool onContactPostSolve(const PhysicsContact& contact);

private:
    static inline SceneManager* sceneManager = nullptr;
    RefPtr<Scene> currentScene;
    SceneType currentSceneType = SceneType::TITLE;
    RefPtr<Layer> currentLayer;
};

inline Layer* currentLayer() {
    return SceneManager::getInstance()->getCurrentLayer();
}
