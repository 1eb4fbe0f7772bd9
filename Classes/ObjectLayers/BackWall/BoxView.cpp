/*
 * Leads a tap on the lid through the stages of digging, unlocking and opening, judged by the
 * sandheap's opacity and the recorded progress.
 */
#include "Classes/ObjectLayers/BackWall/BoxView.h"

#include "Classes/ObjectLayers/Locks/Box.h"

bool BoxView::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    lid = front()->get(ObjectName::OPEN);
    book = front()->get(ObjectName::BOOK);
    heap = front()->get(ObjectName::OBJ);
    flyingSand = front()->get<ParticleSystem>(ObjectName::PARTICLE);
    // Keeps the sand still until dig() sets it off.
    flyingSand->stopSystem();
    setBonusGameItem(ItemType::BOOK_IN_BOX, book);
    book->setVisible(false);
    setWidgetEvent(lid, [this] { tapBox(); });
    return finishInit();
}

void BoxView::loadLayer() {
    openIfSolved(ConditionType::BOX_SOLVED, ConditionType::BOX_OPENED, 1, [this] { open(); });
    front()->get(ObjectName::ESCAPE)->setVisible(isSecondRound());
    heap->setOpacity(opaqueIf(!isUsed(ItemType::SCOOP)));
}

void BoxView::tapBox() {
    // A heap halfway through its fade is neither opaque nor transparent, so it can be neither dug
    // again nor passed to reach the lock.
    if (heap->getOpacity() == OPAQUE && selectedItem() == ItemType::SCOOP) {
        dig();
    } else if (isDone(ConditionType::BOX_SOLVED)) {
        open();
    } else if (heap->getOpacity() == TRANSPARENT && isSecondRound()) {
        showNextLayer(Box::create());
    }
}

void BoxView::dig() {
    spend(ItemType::SCOOP);
    // Covers the fade of the heap, which starts after 1 second and takes another.
    holdPlayer(2);
    playEffect(fileName::DHUKUSHI, {.volume = 0.7f});
    front()->get(ObjectName::ACTION_)->run(sequence(fadeIn(0.5f), delay(1), fadeOut(0.5f)));
    heap->runAfter(1, fadeOut(1));
    flyingSand->resetSystem();
}

void BoxView::open() {
    lid->setOpacity(OPAQUE);
    // An open box needs no further taps, which would only replay the opening.
    lid->setTouchEnabled(false);
    book->setVisible(!isGot(ItemType::BOOK_IN_BOX));
    playEffect(fileName::DOOR_CLOSE_LIGHT);
}
