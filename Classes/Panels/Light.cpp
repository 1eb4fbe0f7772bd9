#include "Classes/Panels/Light.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Manager/SoundManager.h"

namespace {

bool isBattery(ItemType item) {
    return item == ItemType::BATTERY_FROM_RABBIT || item == ItemType::BATTERY_FROM_CLOCK ||
           item == ItemType::BATTERY_PACK;
}

/// A single battery is used once it is in the lamp, or has joined the other in the pack.
int usedSingles() {
    return int{isUsed(ItemType::BATTERY_FROM_RABBIT)} + int{isUsed(ItemType::BATTERY_FROM_CLOCK)};
}

}  // namespace

bool Light::initWithItemType(ItemType type) {
    if (!initAs(type)) return false;
    Node* root = addSceneFile(*this, LAYER_NAME);
    firstCell = root->getNumbered(1);
    secondCell = root->getNumbered(2);
    hatch = root->get(ObjectConstants::ObjectName::OPEN);
    glow = root->get("light");
    setWidgetEvent(this, [this] {
        if (!hatch->isVisible()) {
            if (!isUsed(ItemType::BATTERY_PACK)) openHatch();
        } else if (isBattery(selectedItem())) {
            insert(selectedItem());
        }
    });
    return true;
}

void Light::openHatch() {
    hatch->setVisible(true);
    playEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT);
    const bool holdsOne = !isGot(ItemType::BATTERY_PACK) && usedSingles() > 0;
    firstCell->setOpacity(holdsOne ? OPAQUE : TRANSPARENT);
}

void Light::insert(ItemType battery) {
    // The used pack is what marks the lamp as lit, so the second single battery counts as one.
    if (battery != ItemType::BATTERY_PACK && usedSingles() > 0) {
        Item* pack = ItemManager::getInstance()->getItem(ItemType::BATTERY_PACK);
        pack->obtainItem();
        pack->use();
    }
    spend(battery);
    GameManager::getInstance()->beginIgnoringInteractionEvents(2);
    firstCell->run(fadeIn(1));
    if (!isUsed(ItemType::BATTERY_PACK)) return;
    secondCell->run(fadeIn(1));
    glow->run(sequence(delay(1), fadeIn(1), [] { ItemManager::getInstance()->loadTexture(); }));
}
