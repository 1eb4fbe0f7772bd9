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
    /// Refreshes the object layers behind it, fades out and frees the input.
    void close();

private:
    Node* root = nullptr;
};
