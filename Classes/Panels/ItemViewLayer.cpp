/*
 * Shows one item with a short pop and sends it flying back to the bar on closing. createItem()
 * gives items that can be worked on a class of their own and the rest a plain image. The
 * GameManager flag is up for as long as the object lives, which is how the bar knows that a
 * close-up is open.
 */
#include "Classes/Panels/ItemViewLayer.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Panels/Ink.h"
#include "Classes/Panels/Jolo.h"
#include "Classes/Panels/Light.h"
#include "Classes/Panels/Spanner.h"

namespace Names = Constants::ItemViewLayer;

namespace {
constexpr float HEADER_HEIGHT = 200;
constexpr float FLIGHT_INTO_HEADER = 170;
constexpr float FLIGHT_TIME = 0.2f;
}  // namespace

ItemViewLayer* ItemViewLayer::createWithItemType(ItemType type) {
    return makeWith<ItemViewLayer>([type](ItemViewLayer& view) { return view.initWithItemType(type); });
}

ItemViewLayer::ItemViewLayer() {
    // Set here rather than in initWithItemType(), so that it pairs with the destructor even if
    // initialising fails.
    GameManager::getInstance()->setItemViewLayerFlg(true);
}

ItemViewLayer::~ItemViewLayer() {
    GameManager::getInstance()->setItemViewLayerFlg(false);
}

bool ItemViewLayer::initWithItemType(ItemType type) {
    if (!BaseLayer::init()) return false;
    itemType = type;
    GameManager::getInstance()->createTouchBlockLayer(0.3f);
    setContentSize({getContentSize().width, getContentSize().height - HEADER_HEIGHT});

    viewImage = addSceneFile(*this, Names::NAME)->get(Names::LAYER);
    itemNode = createItem(type);
    itemNode->setPosition(viewImage->getContentSize().centre());
    viewImage->addChild(itemNode);
    viewImage->setScale(0.8f);
    viewImage->setOpacity(TRANSPARENT);
    viewImage->run(easeInOut(fadeIn(0.1f)));
    // Grows from 0.8 to 1.05 and settles at 1, in 0.2 seconds, which is inside the 0.3 of the
    // touch block.
    viewImage->run(sequence(easeInOut(scaleTo(0.1f, 1.05f)), easeInOut(scaleTo(0.1f, 1))));
    Widget* closeButton = viewImage->get(Names::CLOSE);
    closeButton->setLocalZOrder(itemNode->getLocalZOrder() + 1);
    setWidgetEvent(closeButton, [this] { close(); });
    return true;
}

ImageView* ItemViewLayer::createItem(ItemType type) {
    switch (type) {
        case ItemType::INK:
        case ItemType::WHITE_ROLLER: return Ink::createWithItemType(type);
        case ItemType::LAMP: return Light::createWithItemType(type);
        case ItemType::SMALL_SPANNER: return Spanner::createWithItemType(type);
        case ItemType::WATERING_CAN: return Jolo::createWithItemType(type);
        default: return ImageView::create(ItemManager::getInstance()->getItemFileName(type));
    }
}

void ItemViewLayer::close() {
    // Keeps a second tap from starting the flight again.
    GameManager::getInstance()->beginIgnoringInteractionEvents(FLIGHT_TIME);
    ItemManager* items = ItemManager::getInstance();
    items->loadTexture();
    const auto* special = dynamic_cast<ItemLayer*>(itemNode);
    // A combination changes the special item's type but not this view's: ink may have become the
    // red roller, and should fly to that one's slot.
    const ItemType shown = special ? special->getItemType() : itemType;
    // The layer is 200 shorter than the screen area it started with, so 170 above its top ends 30
    // below the old one.
    const Vec2 target{items->getItemPosition(shown).x, getContentSize().height + FLIGHT_INTO_HEADER};
    viewImage->setAnchorPoint({0.5f, 0.5f});
    viewImage->run(easeInOut(moveTo(FLIGHT_TIME, target)));
    viewImage->run(sequence(easeInOut(scaleTo(FLIGHT_TIME, 0)), [this] { removeFromParent(); }));
    // The slot's position has been read by now, so spending the item cannot alter the target.
    if (isUsed(itemType)) spend(itemType);
}
