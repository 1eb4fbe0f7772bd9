/*
 * Covers the screen with a coloured layer that has a round hole, or with a video. The hole is a
 * polygon used as an inverted stencil: scaling it from 0 to 1 uncovers the screen, from 1 to 0
 * covers it. The video goes on the current layer, under a touch blocker that lasts as long.
 */
#include "Classes/Manager/Animator.h"

#include "Classes/Common/BaseLayer.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SceneManager.h"

namespace {

constexpr int IRIS_CORNERS = 50;
/// More than half the screen's diagonal.
constexpr double IRIS_RADIUS = 700;
constexpr Color IRIS_COLOR{182, 52, 54};

DrawNode* createHole() {
    std::vector<Vec2> corners;
    for (int i = 0; i < IRIS_CORNERS; ++i) {
        // Whole-number division drops the fraction: corner 1 is at 7 degrees instead of 7.2,
        // corner 49 at 352.
        const int degrees = i * 360 / IRIS_CORNERS;
        const double angle = degrees * 3.14 / 180;
        corners.push_back(
            {static_cast<float>(IRIS_RADIUS * std::cos(angle)), static_cast<float>(IRIS_RADIUS * std::sin(angle))});
    }
    auto* hole = DrawNode::create();
    hole->setPosition(director().getWinSize().centre());
    hole->drawPolygon(corners, Color::WHITE);
    return hole;
}

}  // namespace

void Animator::clipping(bool open, bool close, float seconds, Node* parent) {
    DrawNode* hole = createHole();
    auto* iris = ClippingNode::create(hole);
    iris->setInverted(true);
    iris->addChild(BaseLayer::create(IRIS_COLOR));
    parent->addChild(iris);

    const Action removeIris = [iris] { iris->removeFromParent(); };
    // An iris that opens, even one asked to close as well, starts shut.
    hole->setScale(open ? 0 : 1);
    if (open && close) {
        // The hole is already at 0, so the first step only holds it there.
        hole->run(sequence(scaleTo(seconds, 0), delay(1), scaleTo(seconds, 1), removeIris));
    } else if (open) {
        hole->run(sequence(easeInOut(scaleTo(seconds, 1)), removeIris));
    } else {
        hole->run(easeInOut(scaleTo(seconds, 0)));
    }
}

void Animator::showMovie(const std::string& file, float seconds) {
    GameManager::getInstance()->createTouchBlockLayer(seconds);
    auto* player = VideoPlayer::create();
    player->setContentSize(director().getWinSize());
    player->setPosition(director().getWinSize().centre());
    player->setKeepAspectRatioEnabled(true);
    currentLayer()->addChild(player);
    player->setFileName(file);
    player->play();
    player->runAfter(seconds, removeSelf());
}
