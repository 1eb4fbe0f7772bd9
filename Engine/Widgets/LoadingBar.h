/*
 * A bar whose percentage, held between 0 and 100, sets how much of the picture's width is drawn.
 */
#pragma once

#include <algorithm>

#include "Engine/Widgets/ImageView.h"

namespace engine {

/// Reveals its picture from the left.
class LoadingBar : public ImageView {
public:
    static LoadingBar* create() { return make<LoadingBar>(); }

    float getPercent() const { return percent; }
    void setPercent(float value) { percent = std::clamp(value, 0.0f, 100.0f); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override { drawPicture(renderer, state, percent / 100); }

private:
    // The whole picture shows until this is set.
    float percent = 100;
};

}  // namespace engine
