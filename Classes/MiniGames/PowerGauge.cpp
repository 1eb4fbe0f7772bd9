/*
 * Draws a gauge as a picture with a black child layer, whose height scale stands for the power
 * still missing.
 */
#include "Classes/MiniGames/PowerGauge.h"

bool PowerGauge::init() {
    if (!ImageView::init()) return false;
    loadTexture(Constants::ImageFileName::GAUGE);
    setPosition({30, 400});
    createBlackLayer();
    setContentSize({40, 450});
    setScale(0.8f);
    return true;
}

void PowerGauge::createBlackLayer() {
    constexpr float MARGIN = 5;
    const auto [width, height] = getContentSize();
    cover = LayerColor::create(Color::BLACK);
    cover->setIgnoreAnchorPointForPosition(false);
    cover->setAnchorPoint({0.5f, 1});
    cover->setPosition({width / 2, height - MARGIN});
    cover->setContentSize({width - 2 * MARGIN, height - 2 * MARGIN});
    addChild(cover);
}

void PowerGauge::setPower(int power) {
    // The cover hangs from its top edge, so it shrinks upwards: 30 gives a scale of 0.7, and 100
    // or more gives 0.
    cover->setScaleY(static_cast<float>((FULL - std::min(power, FULL)) * 0.01));
}
