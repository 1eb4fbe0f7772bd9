/*
 * Handles the view of Taro and the jar, and the introduction until it has been seen. `brokenJar`
 * is the tap target for jar and flower alike, and `setupButton` picks the outcome from the
 * selected item and what is showing. `waterFlower` and `breakJar` change the pictures by hand
 * behind a black fade; on a later visit `loadLayer` derives them from the items used. `close` ends
 * the introduction and hands the game over to the player.
 */
#include "Classes/ObjectLayers/FrontWall/Boy.h"

#include "Classes/Manager/SceneManager.h"
#include "Classes/ObjectLayers/FrontWall/Airplane.h"
#include "Classes/ObjectLayers/FrontWall/Book.h"
#include "Classes/ObjectLayers/FrontWall/FrontWallState.h"
#include "Classes/Scenes/GameScene.h"

namespace {

constexpr char LIGHT[] = "light";
constexpr char SPANNER[] = "spanner";
constexpr char BOOK_IN_TOOLBOX[] = "booktoolbox";

}  // namespace

bool Boy::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    brokenJar = front()->get(ObjectName::BREAK);
    secondJar = front()->get(ObjectName::CASE);
    lostBook = front()->get(ObjectName::BOOK);
    standInBloom = front()->get(ObjectName::NONE);
    black = front()->get(ObjectName::BLACK);
    water = front()->get<ParticleSystem>(ObjectName::PARTICLE);
    // No water flows until `waterFlower` restarts the system.
    water->stopSystem();

    setItemEvent(ItemType::LAMP, front()->get(LIGHT));
    setBonusGameItem(ItemType::BOOK_IN_JAR, lostBook);
    setHotSpot<Airplane>(front()->get(ObjectName::OBJ));
    if (!isDone(ConditionType::OPENING_SEEN)) playIntroduction();
    setupButton();
    return finishInit();
}

void Boy::loadLayer() {
    const bool taroHasLeft = isDone(ConditionType::PLANET_PAINTED);
    front()->get(ObjectName::BOY)->setVisible(!taroHasLeft);
    front()->get(ObjectName::GIRL)->setVisible(isSecondRound());
    front()->get(LIGHT)->setVisible(taroHasLeft && !isGot(ItemType::LAMP));

    // Transparent rather than hidden, so that the unbroken jar can still be tapped.
    brokenJar->setOpacity(opaqueIf(isUsed(ItemType::HAMMER)));
    secondJar->setOpacity(opaqueIf(isSecondRound() && !isUsed(ItemType::HAMMER_2)));
    lostBook->setVisible(isUsed(ItemType::HAMMER_2) && !isGot(ItemType::BOOK_IN_JAR));
    standInBloom->setVisible(isUsed(ItemType::WATERING_CAN) || isSecondRound());
    loadFrontWall();
}

void Boy::loadFrontWall() {
    front()->get(ObjectName::PLANE)->setVisible(isWrenAtPlane());
    front()->get(ObjectName::HAMMER)->setVisible(isDone(ConditionType::GIRL_WOKEN) && !isGot(ItemType::HAMMER));
    front()->get(ObjectName::OPEN)->setVisible(isToolboxOpen());
    front()->get(ObjectName::BREAD)->setVisible(isSandwichInView());
    front()->get(SPANNER)->setVisible(isSpannerInView());
    front()->get(BOOK_IN_TOOLBOX)->setVisible(isToolboxBookInView());
}

void Boy::playIntroduction() {
    SoundManager::getInstance()->play(fileName::CRY_GIRL_LONG, SoundManager::CRY_GIRL);
    // Covers the whole introduction: the curtain darkens from 8 to 11, stays for 1 and has cleared
    // at 15.
    touchBlock(15);
    // The curtain belongs to the screen, since this layer leaves behind it.
    auto* curtain = BaseLayer::create(Color::BLACK.withOpacity(TRANSPARENT));
    curtain->setContentSize({1000, 1500});
    curtain->runAfter(8, sequence(easeInOut(fadeIn(3)), delay(1), easeInOut(fadeOut(3)), removeSelf()));
    currentLayer()->addChild(curtain);
    // Half a second into full black, so the player doesn't see the layer go.
    runAfter(11.5, [this] { close(); });
}

void Boy::close() {
    if (auto* screen = GameScene::current()) screen->removeObjectLayer();
    // The delay runs on the screen, as this layer has just been told to go. Counted from 11.5,
    // play begins at 14, while the curtain is still clearing.
    currentLayer()->runAfter(2.5, [] {
        GameManager::getInstance()->endIgnoringInteractionEvents();
        SoundManager::getInstance()->play(fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
        GameManager::getInstance()->showTutorialLayer();
    });
}

void Boy::setupButton() {
    setWidgetEvent(brokenJar, [this] {
        const ItemType item = selectedItem();
        const bool isBroken = brokenJar->getOpacity() == OPAQUE;
        // The order decides: tools come first, then a flower in bloom leads to the book, and what
        // is left is knocking on a whole jar. In the second round, with both jars broken, a tap
        // without a tool does nothing.
        if (item == ItemType::WATERING_CAN && isDone(ConditionType::WATERING_CAN_FILLED) && isBroken) {
            waterFlower();
        } else if (item == ItemType::HAMMER || item == ItemType::HAMMER_2) {
            breakJar(item);
        } else if (standInBloom->isVisible() && !isSecondRound()) {
            showNextLayer(Book::create());
        } else if (!isBroken || secondJar->getOpacity() == OPAQUE) {
            knock();
        }
    });
}

void Boy::waterFlower() {
    spend(ItemType::WATERING_CAN);
    playEffect(fileName::GREATE);
    // The can takes 0 to 1.5, the water runs until 4, the flower fades in from 4 and is gone by 8,
    // and the black lasts from 6 to 9. The bloom is swapped in at 7.5, in the full darkness
    // between 7 and 8.
    holdPlayer(9);

    Widget* can = front()->get(ObjectName::ACTION_);
    can->run(sequence(fadeIn(1), easeInOut(rotateTo(0.5f, 30))));
    runAfter(1.5, [this] { water->resetSystem(); });
    runAfter(4, [this] { water->stopSystem(); });
    front()->get(ObjectName::FLOWER)->runAfter(4, sequence(fadeIn(1), delay(2), fadeOut(1)));
    black->runAfter(6, sequence(fadeIn(1), delay(1), fadeOut(1)));
    standInBloom->runAfter(7.5, [this, can] {
        can->setOpacity(TRANSPARENT);
        standInBloom->setVisible(true);
    });
}

void Boy::breakJar(ItemType hammer) {
    spend(hammer);
    holdPlayer(3);
    playEffect(fileName::BREAK_GLASS, {.delay = 1.5f});
    black->run(sequence(fadeIn(1), delay(1), fadeOut(1)));
    // Full black lasts from 1 to 2, so the jars change unseen at 1.5, with the sound of glass. The
    // book appears only in the second round.
    runAfter(1.5, [this] {
        brokenJar->setOpacity(OPAQUE);
        secondJar->setOpacity(TRANSPARENT);
        lostBook->setVisible(isSecondRound());
        lostBook->setOpacity(opaqueIf(isSecondRound()));
    });
}

void Boy::knock() {
    playEffect(fileName::KNOCK);
    // Deaf for a second, so that quick taps give a single knock.
    brokenJar->setTouchEnabled(false);
    runAfter(1, [this] { brokenJar->setTouchEnabled(true); });
}
