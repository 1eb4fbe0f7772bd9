#pragma once

#include <array>

#include "Classes/Common/BaseLayer.h"

/// Reveals the play time, the taps and the hints, one for each tap, to a drum roll, and then sets all three back to 0.
/// Until it is shown it can be neither seen nor touched.
class ResultLayer : public BaseLayer {
public:
    static constexpr char LAYER_NAME[] = "ResultLayer.csb";

    static ResultLayer* create() { return make<ResultLayer>(); }
    bool init() override;

    void show();
    void close();
    bool isClosed() const { return closed; }

    bool hitTest(Vec2) const override { return takesTaps; }
    void onTouchEnded(const Touch& touch) override;

private:
    /// Stops the next number rolling, on its true value.
    void result();
    void finishReveal();
    void showParticle(Vec2 point);
    void askToSkip();
    void dismissSkip();
    void localize() {}

    Node* root = nullptr;
    /// Time, taps and hints.
    std::array<Text*, 3> numbers{};
    Widget* ok = nullptr;
    Widget* skip = nullptr;
    std::size_t revealed = 0;
    bool shown = false;
    bool takesTaps = false;
    bool closed = false;
};
