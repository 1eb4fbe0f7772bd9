#include "Classes/ObjectLayers/LeftWall/PlanetOutsideView.h"

#include "Classes/ObjectLayers/LeftWall/PlanetOutside.h"

namespace {

constexpr float TIME_TO_CLOSE_UP = 3;
/// Ends out of sight, behind the close-up.
constexpr float ZOOM_TIME = 3.5f;
constexpr float ZOOM_EASING = 3;
constexpr float ZOOMED_SCALE = 3;
/// The scale that the scene is drawn at.
constexpr float RESTING_SCALE = 1.1094f;

}  // namespace

bool PlanetOutsideView::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    setItemUse(front(), ItemType::BINOCULARS, [this] { zoomIn(); });
    return finishInit();
}

void PlanetOutsideView::zoomIn() {
    holdPlayer(TIME_TO_CLOSE_UP);
    front()->run(sequence(easeIn(scaleTo(ZOOM_TIME, ZOOMED_SCALE), ZOOM_EASING), scaleTo(0, RESTING_SCALE)));
    runAfter(TIME_TO_CLOSE_UP, [] { showNextLayer(PlanetOutside::create()); });
}
