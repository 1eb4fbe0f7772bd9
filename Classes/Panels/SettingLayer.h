#pragma once

#include "Classes/Common/BaseLayer.h"

/// The switches for sound effects, music and vibration. A switch goes by its node's name, and saves at once.
class SettingLayer : public BaseLayer {
public:
    static SettingLayer* create() { return make<SettingLayer>(); }
    bool init() override;

    static bool getFlg(const std::string& name);
    /// Toggles the setting.
    static void setFlg(const std::string& name);
    void setupSlider() {}
    void setSliderLabel(Widget* /*slider*/) {}
    void runAnimation() {}

private:
    static void setupButton(Widget* widget);
    static void toggle(Widget* widget);
};
