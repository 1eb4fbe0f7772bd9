/*
 * Lets the corkscrew draw the crater's cork and then blows bubbles round after round. The stream
 * starts in `init` on a later visit, or at the end of `drawCork` when the cork has just gone.
 */
#include "Classes/ObjectLayers/BackWall/RabbitViewCork.h"

#include "Classes/ObjectLayers/Bubbles.h"

bool RabbitViewCork::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    cork = front()->get(ObjectName::OBJ);
    setItemUse(cork, ItemType::CORKSCREW, [this] { drawCork(); });
    if (isUsed(ItemType::CORKSCREW)) action();
    return finishInit();
}

void RabbitViewCork::loadLayer() {
    cork->setOpacity(opaqueIf(!isUsed(ItemType::CORKSCREW)));
}

void RabbitViewCork::drawCork() {
    spend(ItemType::CORKSCREW);
    holdPlayer(3);
    playEffect(fileName::DHUKUSHI, {.volume = 0.7f});
    playEffect(fileName::GREATE, {.delay = 2});
    front()->get(ObjectName::ACTION_)->run(sequence(fadeIn(0.5f), delay(0.5), fadeOut(1)));
    // The first bubbles are called for at 2, when the cork has faded, one second before the hold
    // ends.
    cork->run(sequence(delay(1), fadeOut(1), [this] { action(); }));
}

void RabbitViewCork::action() {
    constexpr BubbleStream STREAM{.crater = {230, 456}, .path = CLOSE_BUBBLE_PATH, .flightTime = 2, .finalScale = 1};
    blowBubbles(*this, STREAM, [this] { action(); });
}
