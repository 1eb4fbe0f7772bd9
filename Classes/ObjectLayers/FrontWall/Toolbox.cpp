/*
 * Opens the box with a key and shows what it holds in this round. A tap on the lid either starts
 * action, which plays the key and then calls liftLid, or leads to the sandwich. The opacity of the
 * lid tells shut from open, while loadLayer takes the settled look from the shared front wall
 * state.
 */
#include "Classes/ObjectLayers/FrontWall/Toolbox.h"

#include "Classes/ObjectLayers/FrontWall/FrontWallState.h"
#include "Classes/ObjectLayers/FrontWall/Sandwich.h"

namespace {

constexpr char KEY_INSERTED[] = "1";
constexpr char KEY_TURNED[] = "2";
constexpr float LID_VOLUME = 0.5f;

}  // namespace

bool Toolbox::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    openLid = front()->get(ObjectName::OPEN);
    spanner = front()->get(ObjectName::ITEM);
    sandwich = front()->get(ObjectName::BREAD);
    lostBook = front()->get(ObjectName::OBJ);

    setItemEvent(ItemType::SMALL_SPANNER, spanner);
    setBonusGameItem(ItemType::BOOK_IN_TOOLBOX, lostBook);
    setWidgetEvent(openLid, [this] {
        const bool holdsKey = selectedItem() == ItemType::KEY || selectedItem() == ItemType::KEY_2;
        // A key works only on a shut lid; once it is open, the tap goes on to the sandwich check
        // even with a key selected.
        if (holdsKey && openLid->getOpacity() == TRANSPARENT) {
            action();
        } else if (isSandwichInView()) {
            showNextLayer(Sandwich::create());
        }
    });
    return finishInit();
}

void Toolbox::loadLayer() {
    openLid->setOpacity(opaqueIf(isToolboxOpen()));
    spanner->setVisible(isSpannerInView());
    sandwich->setVisible(isSandwichInView());
    lostBook->setVisible(isToolboxBookInView());
    front()->get(ObjectName::GIRL)->setVisible(isWrenAtPlane());
}

void Toolbox::action() {
    playEffect(fileName::DOOR_OPEN_LIGHT, {.volume = LID_VOLUME, .delay = 2.5f});
    holdPlayer(5);
    spend(selectedItem());

    const Action glimpse = sequence(fadeIn(1), delay(1), fadeOut(1));
    front()->get(KEY_INSERTED)->run(glimpse);
    front()->get(KEY_TURNED)->runAfter(2, glimpse);
    // The inserted key shows from 0 s to 3 s and the turned one from 2 s to 5 s, so the lid rises
    // while the latter fades.
    runAfter(4, [this] { liftLid(); });
}

void Toolbox::liftLid() {
    openLid->run(fadeIn(1));
    playEffect(fileName::DOOR_OPEN_LIGHT, {.volume = LID_VOLUME});

    const auto reveal = [](Widget* content, bool isInside) {
        // loadLayer hid the contents of the shut box, so a fade alone would not show them.
        content->setVisible(isInside);
        content->setOpacity(TRANSPARENT);
        if (isInside) content->runAfter(0.2, fadeIn(1));
    };
    reveal(spanner, !isSecondRound());
    reveal(sandwich, !isSecondRound());
    reveal(lostBook, isSecondRound());
}
