/*
 * Routes a tap on the sleeping girl three ways: the selected energy drink wakes her, her
 * transparent widget leads on to the box, and otherwise she snores. Her opacity, restored by
 * `loadLayer`, is the state that `tapGirl` reads.
 */
#include "Classes/ObjectLayers/BackWall/GirlSand.h"

#include "Classes/ObjectLayers/BackWall/BoxView.h"

bool GirlSand::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    girl = front()->get(ObjectName::GIRL);
    setWidgetEvent(girl, [this] { tapGirl(); });
    return finishInit();
}

void GirlSand::loadLayer() {
    girl->setOpacity(opaqueIf(!isUsed(ItemType::ENERGY_DRINK)));
    front()->get(ObjectName::OBJ)->setVisible(!isUsed(ItemType::SCOOP));
}

void GirlSand::tapGirl() {
    if (selectedItem() == ItemType::ENERGY_DRINK) {
        wake();
    } else if (girl->getOpacity() == TRANSPARENT) {
        showNextLayer(BoxView::create());
    } else if (!snoring) {
        snore();
    }
}

void GirlSand::wake() {
    // The tint's 1 + 2.5 + 1 seconds. She vanishes at 2, inside the black stretch from 1 to 3.5.
    constexpr float LENGTH = 4.5f;
    touchBlock(LENGTH);
    GameManager::getInstance()->hiddenButtons(LENGTH);
    promise(ConditionType::GIRL_WOKEN);
    spend(ItemType::ENERGY_DRINK);
    playEffect(fileName::DRINK, {.delay = 1});
    complete(ConditionType::GIRL_WOKEN);
    // She slips away while the view is dark.
    girl->runAfter(2, fadeOut(0));
    front()->run(sequence(tintTo(1, Color::BLACK), delay(2.5), tintTo(1, Color::WHITE)));
}

void GirlSand::snore() {
    snoring = true;
    playEffect(fileName::SLEEP_GIRL, {.delay = 1});
    // Until then further taps are ignored, so the snores don't pile up.
    runAfter(4, [this] { snoring = false; });
}
