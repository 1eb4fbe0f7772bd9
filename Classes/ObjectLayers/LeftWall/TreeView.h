#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The tree in front of the exit door. An ax fells it, once in each round.
class TreeView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "TreeView.csb";

    static TreeView* create() { return make<TreeView>(); }
    bool init() override;
    void loadLayer() override;

private:
    void chop(ItemType ax);

    Widget* blow = nullptr;
    Widget* tree = nullptr;
    Widget* door = nullptr;
};
