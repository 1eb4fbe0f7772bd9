#pragma once

#include "Classes/ObjectLayers/LeftWall/SuitcaseCorner.h"

/// A closer look at the open window and into the lid of the suitcase. Nothing can be tapped here.
class SuitcaseBook : public SuitcaseCorner {
public:
    static constexpr char LAYER_NAME[] = "SuitcaseBook.csb";

    static SuitcaseBook* create() { return make<SuitcaseBook>(); }
    bool init() override;

private:
    void showProgress() override;
    void open() override {}

    Widget* cards = nullptr;
};
