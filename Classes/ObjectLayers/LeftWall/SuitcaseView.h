#pragma once

#include "Classes/ObjectLayers/LeftWall/SuitcaseCorner.h"

/// The suitcase and the window above it: the way to their three locks and to the views of their clues.
class SuitcaseView : public SuitcaseCorner {
public:
    static constexpr char LAYER_NAME[] = "SuitcaseView.csb";

    static SuitcaseView* create() { return make<SuitcaseView>(); }
    bool init() override;

private:
    void showProgress() override;
    void open() override;
    void onSuitcaseTap();

    Widget* windowLock = nullptr;
    Widget* cards = nullptr;
};
