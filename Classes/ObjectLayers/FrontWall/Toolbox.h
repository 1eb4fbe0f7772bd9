#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The locked toolbox. It holds a spanner and a sandwich in the first round, and a lost book in the second.
class Toolbox : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Toolbox.csb";

    static Toolbox* create() { return make<Toolbox>(); }
    bool init() override;
    void loadLayer() override;

private:
    /// Turns the selected key in the lock.
    void action();
    void liftLid();

    /// Also the hot-spot of the whole box, transparent while it is shut.
    Widget* openLid = nullptr;
    Widget* spanner = nullptr;
    Widget* sandwich = nullptr;
    Widget* lostBook = nullptr;
};
