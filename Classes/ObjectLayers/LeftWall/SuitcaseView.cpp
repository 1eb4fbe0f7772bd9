/*
 * Makes the shared window and suitcase scene playable, with items to take and ways to the locks
 * and clues. The base calls showProgress for the settled look and open when a suitcase lock has
 * just been solved. Opacity tells a tap whether the suitcase is shut or open.
 */
#include "Classes/ObjectLayers/LeftWall/SuitcaseView.h"

#include "Classes/ObjectLayers/LeftWall/Suitcase2.h"
#include "Classes/ObjectLayers/LeftWall/SuitcaseBook.h"
#include "Classes/ObjectLayers/LeftWall/SuitcaseStar.h"
#include "Classes/ObjectLayers/Locks/SuitcaseInput.h"
#include "Classes/ObjectLayers/Locks/SuitcaseInput2.h"
#include "Classes/ObjectLayers/Locks/WindowInput.h"

namespace {

constexpr float LID_TIME = 1;
constexpr float CONTENTS_DELAY = 0.2f;

}  // namespace

bool SuitcaseView::init() {
    if (!initCorner(LAYER_NAME)) return false;
    windowLock = front()->get(ObjectName::INPUT);
    cards = suitcase->get(ObjectName::ESCAPE);
    setItemEvent(ItemType::WHITE_ROLLER, roller);
    setBonusGameItem(ItemType::BOOK_IN_SUITCASE, book);
    setHotSpot<WindowInput>(windowLock);
    setWidgetEvent(suitcase, [this] { onSuitcaseTap(); });
    setHotSpot<SuitcaseBook>(openWindow);
    return finishInit();
}

void SuitcaseView::showProgress() {
    SuitcaseCorner::showProgress();
    windowLock->setVisible(!isDone(ConditionType::WINDOW_SOLVED));
    cards->setVisible(isSecondRound());
    // A transparent widget still takes touches, so the unseen book would otherwise catch taps.
    book->setTouchEnabled(book->getOpacity() == OPAQUE);
}

void SuitcaseView::open() {
    const bool holdsBook = isSecondRound();
    playEffect(fileName::DOOR_OPEN_LIGHT, {.volume = 0.5f});
    suitcase->run(fadeIn(LID_TIME));
    // showProgress hid the roller, as SUITCASE_OPENED was not yet noted; the book was only
    // transparent and untouchable.
    roller->setVisible(!holdsBook);
    roller->setOpacity(TRANSPARENT);
    book->setTouchEnabled(holdsBook);
    (holdsBook ? book : roller)->runAfter(CONTENTS_DELAY, fadeIn(LID_TIME));
}

void SuitcaseView::onSuitcaseTap() {
    // While the lid is on its way up, it is neither.
    const bool isShut = suitcase->getOpacity() == TRANSPARENT;
    const bool isOpen = suitcase->getOpacity() == OPAQUE;
    // Neither flag holds during the 1 s fade, so a tap then does nothing.
    if (isSecondRound()) {
        if (isShut) showNextLayer(SuitcaseInput2::create());
        if (isOpen) showNextLayer(Suitcase2::create());
    } else {
        if (isShut) showNextLayer(SuitcaseInput::create());
        // The view from above shows the suitcase empty, so the roller has to be taken first.
        if (isOpen && isGot(ItemType::WHITE_ROLLER)) showNextLayer(SuitcaseStar::create());
    }
}
