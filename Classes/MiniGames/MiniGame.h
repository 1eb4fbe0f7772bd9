#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Data/ConditionType.h"
#include "Classes/Manager/SoundManager.h"
#include "Engine/Physics/PhysicsBody.h"

/// What the mini-games have in common: a title with a start button, tutorial pages, a black veil to change the set
/// behind, and a clear picture after which the game saves its condition and leaves.
class MiniGame : public BaseLayer {
public:
    virtual void onContactBegin(const PhysicsContact& contact) = 0;
    virtual void onContactPostSolve(const PhysicsContact& /*contact*/) {}

    /// A bump, and a burst of stars.
    void showParticle(Vec2 position);
    /// Saves the game as cleared, and pops its host.
    void close();

    void runPlayer() {}
    void setScore(int /*score*/) {}
    int getScore() const { return 0; }
    void stopGame() {}

protected:
    using fileName = SoundManager::fileName;

    struct Description {
        const char* scene;
        const char* music;
        ConditionType completes;
        const char* englishTitle;
        /// One text for each tutorial page.
        std::vector<const char*> englishPages;
    };

    bool initGame(const Description& description);
    /// Leads from the tap on the start button to `beginTutorial`.
    virtual void startAnimation() = 0;
    void beginTutorial();
    /// Leads from the tap on the last page, by way of `dismissTutorial`, to the play.
    virtual void finishTutorial() = 0;
    /// Takes the pages' frame away and dips the veil, which is down from 1 s to 1.5 s and gone at 2.5 s.
    void dismissTutorial();
    /// Applause, the clear picture after a while, and `close` six seconds after that.
    void celebrate(float applauseDelay, float pictureDelay);

    /// For the veil: it comes down, stays for half a second, and lifts.
    static Action dip(float fadeSeconds = 0.5f);
    static void blockInput(float seconds);
    static void setGravity(Vec2 gravity, float speed);

    Node* root = nullptr;
    ImageView* title = nullptr;
    Widget* veil = nullptr;
    Widget* scoreBoard = nullptr;
    bool playing = false;

private:
    void localize(const Description& description);
    void setupButtons();
    void start();
    /// Turns to the next page, once the present one is fully there.
    void tutorial();

    ConditionType clearCondition{};
    Widget* startButton = nullptr;
    Widget* frame = nullptr;
    std::vector<Widget*> pages;
    std::size_t pageIndex = 0;
};
