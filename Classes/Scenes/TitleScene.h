#pragma once

#include "Classes/Manager/SceneManager.h"
#include "Classes/Scenes/TarnScene.h"

/// The first screen. A cover fades off the artwork and the name appears; then a tap anywhere starts the game.
class TitleScene : public Tarn::Scene {
public:
    static constexpr char TITLE_EN[] = "title_windmere_en.png";
    static constexpr char TITLE_CHANGE_EN[] = "title_challenge_en.png";

    static TitleScene* create() { return make<TitleScene>(); }
    bool init() override;

    /// Whites out, and goes on to another screen.
    void sceneTransition(SceneManager::SceneType type);
    /// Asks before deleting the saved game and starting a new one.
    void showFrameLayer();
    /// Shows a picture in the middle of the screen until it is tapped.
    void showImage(const std::string& file, bool fadesIn);
    /// A slower entrance for the name alone.
    void fadeLabels();
    void showSnow() {}
    void showReviewLayer() {}

    /// Two pictures, the second below the first, that scroll upward without end while the update is scheduled.
    void setStrips(Node* first, Node* second) { strips = {first, second}; }
    void update(float delta) override;

private:
    void createButtons();
    void fadeImages();

    Widget* titleName = nullptr;
    Widget* titleChange = nullptr;
    Widget* challenge = nullptr;
    /// Stays on top, transparent, as the tap area.
    Widget* cover = nullptr;
    std::pair<RefPtr<Node>, RefPtr<Node>> strips;
};
