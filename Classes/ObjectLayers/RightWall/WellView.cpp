/*
 * Plays the frog's scene as one long sequence on his node, whose children are the three finds.
 * Tapping him or a wrong find breaks it off and closes the layer, while the ax is an ordinary item
 * to pick up.
 */
#include "Classes/ObjectLayers/RightWall/WellView.h"

namespace {

constexpr Vec2 SURFACED{300, -235};
constexpr Vec2 SUBMERGED{300, -581};
constexpr Vec2 OFFERING{288, -235};

Action riseTo(Vec2 place) {
    return easeInOut(moveTo(1.5f, place));
}

// Runs while the frog is down, so that the change isn't seen. The sound comes 0.2 seconds into the
// next rise, as the first one does in `fish`.
Action swapFind(Widget* last, Widget* next) {
    return [last, next] {
        playEffect(SoundManager::fileName::FISHING_FINISH, {.delay = 0.2f});
        last->setVisible(false);
        next->setVisible(true);
    };
}

}  // namespace

bool WellView::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    closeDelay = 1.7f;
    frog = front()->get(ObjectName::OBJ);
    angryFrog = front()->get(ObjectName::ANGRY);
    teapot = frog->getNumbered(1);
    boot = frog->getNumbered(2);
    ax = frog->getNumbered(3);
    setItemEvent(ItemType::AX_2, ax);
    ax->setVisible(false);
    for (Widget* notYours : {frog, teapot, boot}) setWidgetEvent(notYours, [this] { sendAway(); });
    if (!isGot(ItemType::AX_2)) fish();
    return finishInit();
}

// Each rise and dive takes 1.5 + 1 + 2 + 1 = 5.5 seconds, so after the opening half second the
// finds change at 6 and 11.5, and the ax is up at 13. The last rise leaves the frog's touch off,
// so he can't send the player away while he offers the ax.
void WellView::fish() {
    const Action showAndDive =
        sequence([this] { frog->setTouchEnabled(true); }, riseTo(SURFACED), delay(1.0f),
                 easeInOut(moveTo(2.0f, SUBMERGED)), [this] { frog->setTouchEnabled(false); }, delay(1.0f));
    playEffect(fileName::FISHING_FINISH, {.delay = 0.7f});
    frog->run(
        sequence(delay(0.5f), showAndDive, swapFind(teapot, boot), showAndDive, swapFind(boot, ax), riseTo(OFFERING)));
}

// The frog is stopped first, or he would go on to dive and change finds behind the angry picture.
void WellView::sendAway() {
    frog->stopAllActions();
    front()->run(scaleTo(0.2f, 2));
    holdPlayer(closeDelay);
    angryFrog->setVisible(true);
    close();
}
