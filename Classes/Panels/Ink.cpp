/*
 * Routes taps on a close-up by what is selected in the bar, opening a tin or colouring a roller.
 * handleTouch() asks isShutTin() and rollerMeetsInk() what a tap means. Both depend on whether the
 * screwdriver is used, so the tin has to be opened before anything can be combined.
 */
#include "Classes/Panels/Ink.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"

using ObjectConstants::ObjectName::ACTION_;

bool Ink::initWithItemType(ItemType type) {
    if (!initAs(type)) return false;
    Node* root = addSceneFile(*this, LAYER_NAME);
    screwdriver = root->get(ACTION_);
    stuckLid = root->get(std::string(ACTION_) + "2");
    setTouchHandler([this](TouchEvent event) { handleTouch(event); });
    return true;
}

void Ink::handleTouch(TouchEvent event) {
    if (event == TouchEvent::MOVED) return;
    const bool withScrewdriver = selectedItem() == ItemType::SCREWDRIVER;
    // Shown only while the finger is down: an ended or cancelled touch makes the first test false,
    // and moves return before this line.
    stuckLid->setVisible(event == TouchEvent::BEGAN && isShutTin() && !withScrewdriver);
    if (event != TouchEvent::ENDED) return;
    if (isShutTin() && withScrewdriver) {
        priseOpen();
    } else if (rollerMeetsInk()) {
        combine({ItemType::WHITE_ROLLER, ItemType::INK}, ItemType::RED_ROLLER);
    }
}

bool Ink::isShutTin() const {
    return getItemType() == ItemType::INK && !isUsed(ItemType::SCREWDRIVER);
}

bool Ink::rollerMeetsInk() const {
    const auto meet = [this](ItemType shown, ItemType held) {
        return getItemType() == shown && selectedItem() == held;
    };
    return isUsed(ItemType::SCREWDRIVER) &&
           (meet(ItemType::INK, ItemType::WHITE_ROLLER) || meet(ItemType::WHITE_ROLLER, ItemType::INK));
}

void Ink::priseOpen() {
    // The lid comes off after 1 + 0.5 seconds and changeTexture() takes 1 more, hence 2.5.
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.5f);
    const auto lidComesOff = [this] {
        // Spent before the pictures are looked up, since they follow the progress.
        spend(ItemType::SCREWDRIVER);
        ItemManager::getInstance()->loadTexture();
        changeTexture(ItemManager::getInstance()->getItemFileName(ItemType::INK));
    };
    screwdriver->run(sequence(fadeIn(1), delay(0.5), lidComesOff, fadeOut(0.5f)));
}
