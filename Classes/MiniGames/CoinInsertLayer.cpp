/*
 * Loads the close-up's scene and, if that succeeds, opens it from SLOT.
 */
#include "Classes/MiniGames/CoinInsertLayer.h"

bool CoinInsertLayer::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    loadLayer();
    open(SLOT);
    return true;
}
