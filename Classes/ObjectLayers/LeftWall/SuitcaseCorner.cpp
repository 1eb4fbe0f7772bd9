/*
 * Keeps the window and the suitcase in step with the progress for the views derived from it.
 * loadLayer first sets the settled look, then starts the opening of anything newly solved. The
 * shutters open in the same way in each view, while the suitcase is left to the override of open.
 */
#include "Classes/ObjectLayers/LeftWall/SuitcaseCorner.h"

#include "Classes/ObjectLayers/LockCodes.h"

namespace {

using enum ConditionType;

constexpr float OPENING_DELAY = 1;
constexpr float SHUTTER_TIME = 2;

}  // namespace

// Leaves finishInit to the derived init, which looks up its own widgets first.
bool SuitcaseCorner::initCorner(const std::string& sceneFile) {
    if (!initFromScene(sceneFile, Floats::YES)) return false;
    shutWindow = front()->get(ObjectName::CLOSE);
    openWindow = front()->get(ObjectName::OPEN);
    suitcase = front()->get("suitcase");
    roller = front()->get(ObjectName::ITEM);
    book = front()->get(ObjectName::BOOK);
    front()->get(ObjectName::RELOCKED)->setVisible(isSecondRound());
    return true;
}

void SuitcaseCorner::loadLayer() {
    // Were this to run last, a newly opened part would already be opaque and its fade would not
    // show.
    showProgress();
    openIfSolved(SUITCASE_SOLVED, SUITCASE_OPENED, OPENING_DELAY, [this] { open(); });
    openIfSolved(SUITCASE_2_SOLVED, SUITCASE_2_OPENED, OPENING_DELAY, [this] { open(); });
    openIfSolved(WINDOW_SOLVED, WINDOW_OPENED, OPENING_DELAY, [this] { openShutters(); });
}

void SuitcaseCorner::showProgress() {
    openWindow->setOpacity(opaqueIf(isDone(WINDOW_OPENED)));
    shutWindow->setOpacity(opaqueIf(!isDone(WINDOW_OPENED)));
    book->setOpacity(opaqueIf(isDone(SUITCASE_2_OPENED) && !isGot(ItemType::BOOK_IN_SUITCASE)));
    roller->setVisible(isDone(SUITCASE_OPENED) && !isGot(ItemType::WHITE_ROLLER));
    // In the second round the first lock no longer counts, so the suitcase is shut again until
    // SUITCASE_2_OPENED.
    suitcase->setOpacity(opaqueIf((isDone(SUITCASE_OPENED) && !isSecondRound()) || isDone(SUITCASE_2_OPENED)));
    showSolvedCodes(*front());
}

void SuitcaseCorner::openShutters() {
    shutWindow->run(fadeOut(SHUTTER_TIME));
    openWindow->run(fadeIn(SHUTTER_TIME));
    playEffect(fileName::DOOR_OPEN_OLD, {.volume = 2.0f});
}
