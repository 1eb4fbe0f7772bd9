#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The geyser sign. A stripe from the red roller turns it into a ban, and the geyser obeys.
class Sign : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Sign.csb";

    static Sign* create() { return make<Sign>(); }
    bool init() override;
    void loadLayer() override;

    /// Shows or clears the unpainted board in any view of the sign. It takes taps either way.
    static void loadMark(Widget* unpaintedBoard);

private:
    void paintStripe();

    Widget* mark = nullptr;
    Widget* roller = nullptr;
};
