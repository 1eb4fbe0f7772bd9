#pragma once

#include "Classes/Common/BaseLayer.h"

class FrameLayer : public BaseLayer {
public:
    enum class FrameType { NO_BUTTON, ONE_BUTTON, TWO_BUTTONS };
    struct fileName {
        static constexpr char HINT[] = "iconmonstr-light-bulb-18-240-2.png";
        static constexpr char WARNING[] = "iconmonstr-warning-3-240.png";
    };

    static FrameLayer* createWithText(FrameType, const std::string&, const std::string&) { return make<FrameLayer>(); }
    void setMessage(const std::string&) {}
    void setTouchEvent(Callback) {}
};
