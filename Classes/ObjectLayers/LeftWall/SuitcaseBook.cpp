/*
 * Adds the cards to the shared look of window and suitcase once the second lock has opened.
 */
#include "Classes/ObjectLayers/LeftWall/SuitcaseBook.h"

bool SuitcaseBook::init() {
    if (!initCorner(LAYER_NAME)) return false;
    cards = front()->get(ObjectName::ESCAPE);
    return finishInit();
}

void SuitcaseBook::showProgress() {
    SuitcaseCorner::showProgress();
    cards->setVisible(isDone(ConditionType::SUITCASE_2_OPENED));
}
