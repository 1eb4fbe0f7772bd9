#pragma once

#include "Classes/Common/BaseLayer.h"

/// A five-second cut-in of a television, behind which the object layers refresh. Whoever creates it adds it to the game
/// screen.
class TvAction : public BaseLayer {
public:
    static constexpr char LAYER_NAME[] = "TvAction.csb";

    static TvAction* create() { return make<TvAction>(); }
    bool init() override;
    void loadLayer() {}

private:
    void close();

    Node* root = nullptr;
};
