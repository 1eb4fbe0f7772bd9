#pragma once

#include "Classes/Scenes/TarnScene.h"

class ResultLayer;

/// The end of a round. It records the clear and resets the hunt for the books, plays one of two endings, and leads
/// back to the title.
class ClearScene : public Tarn::Scene {
public:
    static constexpr char EN_REVIEW_MESSAGE[] = "";

    static ClearScene* create() { return make<ClearScene>(); }
    bool init() override;

    /// Hands over from the caption to the panel with the buttons.
    void showNextLayer();
    /// Puts the review panel into the device's language.
    void localize();

private:
    void createButtons();
    void runAnimation();
    void onCaptionTapped();
    /// The invitation to play on, which is shown once ever.
    void showAndroidReview();
    /// Tells the player of the hunt for the books.
    void showFrameLayer();
    void enableButtons(bool enabled);
    void leaveInASecond();
    void sceneTransition();

    /// Whether the round that has just ended found every book.
    bool allFound = false;
    Widget* background = nullptr;
    Widget* caption = nullptr;
    Widget* panel = nullptr;
    Button* reviewButton = nullptr;
    Button* titleButton = nullptr;
    ResultLayer* resultLayer = nullptr;
};
