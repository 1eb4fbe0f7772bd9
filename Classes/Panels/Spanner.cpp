/*
 * Waits for a tap on the small spanner's panel and, if the lamp is selected and the battery pack
 * already used, combines lamp and small spanner into the big one.
 */
#include "Classes/Panels/Spanner.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Manager/SoundManager.h"

bool Spanner::initWithItemType(ItemType type) {
    if (!initAs(type)) return false;
    setWidgetEvent(this, [this] {
        if (selectedItem() == ItemType::LAMP && isUsed(ItemType::BATTERY_PACK)) enlarge();
    });
    return true;
}

void Spanner::enlarge() {
    playEffect(SoundManager::fileName::GREATE);
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.5f);
    combine({ItemType::SMALL_SPANNER, ItemType::LAMP}, ItemType::BIG_SPANNER);
}
