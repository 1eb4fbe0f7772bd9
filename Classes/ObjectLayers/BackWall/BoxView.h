#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The box in the sandbox. The scoop uncovers the clue on its front; in the second round it has a lock on it and a
/// book inside.
class BoxView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "BoxView.csb";

    static BoxView* create() { return make<BoxView>(); }
    bool init() override;
    void loadLayer() override;

private:
    void tapBox();
    void dig();
    void open();

    /// The open lid, transparent while the box is shut.
    Widget* lid = nullptr;
    Widget* book = nullptr;
    Widget* heap = nullptr;
    ParticleSystem* flyingSand = nullptr;
};
