/*
 * Takes a popup from its opening to its removal through one animation function. init() starts the
 * opening itself, so show() only has to attach the layer, and closing ends with the layer removing
 * itself.
 */
#include "Classes/Panels/LineAt.h"

#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SceneManager.h"

namespace {
constexpr float POP_TIME = 0.5f;
constexpr float BOUNCE_TIME = 0.1f;
constexpr float BOUNCE_SCALE = 1.2f;
constexpr float PAUSE_AFTER_CLOSING = 0.2f;
}  // namespace

bool LineAt::init() {
    if (!BaseLayer::init()) return false;
    frame = addSceneFile(*this, "LineAt.csb")->get(Constants::FrameLayer::FRAME);
    frame->setOpacity(TRANSPARENT);
    closeButton = frame->get(ObjectConstants::ObjectName::CLOSE);
    setWidgetEvent(closeButton, [this] { runAnimation(/*open=*/false); });
    runAnimation(/*open=*/true);
    DataManager::getInstance()->saveLineAt();
    return true;
}

void LineAt::show() {
    currentLayer()->addChild(this, ZOrder::MESSAGE_FRAME);
}

void LineAt::runAnimation(bool open) {
    // Opening blocks touches for 0.5 seconds, closing for 0.5 + 0.2 = 0.7.
    GameManager::getInstance()->createTouchBlockLayer(open ? POP_TIME : POP_TIME + PAUSE_AFTER_CLOSING);
    // Off while closing, so that the closing cannot be started twice.
    closeButton->setTouchEnabled(open);
    const auto grow = [](float seconds, float size) { return easeInOut(scaleTo(seconds, size)); };
    if (open) {
        frame->setScale(0);
        frame->run(easeInOut(fadeIn(POP_TIME)));
        // Overshoots to 1.2 in 0.4 seconds and settles in 0.1, ending together with the fade.
        frame->run(sequence(grow(POP_TIME - BOUNCE_TIME, BOUNCE_SCALE), grow(BOUNCE_TIME, 1)));
    } else {
        frame->run(sequence(grow(BOUNCE_TIME, BOUNCE_SCALE), grow(POP_TIME - BOUNCE_TIME, 0)));
        frame->run(sequence(easeInOut(fadeOut(POP_TIME)), [this] { removeFromParent(); }));
    }
}
