/*
 * Leads to the rabbit and the crater, and blows bubbles round after round once the corkscrew has
 * been used. `loadLayer` starts the stream and `action` renews it through its own callback.
 */
#include "Classes/ObjectLayers/BackWall/RabbitView.h"

#include "Classes/ObjectLayers/BackWall/BackWallState.h"
#include "Classes/ObjectLayers/BackWall/Rabbit.h"
#include "Classes/ObjectLayers/BackWall/RabbitViewCork.h"
#include "Classes/ObjectLayers/Bubbles.h"

bool RabbitView::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    setHotSpot<RabbitViewCork>(front()->get(ObjectName::OBJ));
    setHotSpot<Rabbit>(front()->get(ObjectName::RABBIT));
    return finishInit();
}

void RabbitView::loadLayer() {
    const bool uncorked = isUsed(ItemType::CORKSCREW);
    loadNeighbours(*front());
    front()->get(ObjectName::OBJ)->setOpacity(opaqueIf(!uncorked));
    front()->get(ObjectName::FACE)->setVisible(isRabbitFed());
    front()->get(ObjectName::CARROT)->setVisible(isRabbitFed());
    front()->get(ObjectName::BOOK)->setVisible(isSecondRound() && !isRabbitFed());
    // `action` keeps itself going, so a repeated `loadLayer` must not start a second stream beside
    // the first.
    if (uncorked && !bubbling) action();
}

void RabbitView::action() {
    constexpr BubbleStream STREAM{.crater = {550, 459}, .path = CLOSE_BUBBLE_PATH, .flightTime = 2, .finalScale = 0.5f};
    bubbling = true;
    blowBubbles(*this, STREAM, [this] { action(); });
}
