#pragma once

#include "Classes/App/Vekmanager.h"

/// Stands in for the Java side where there is none. With no video to show, it grants a hint as soon as one is asked
/// for.
class StandaloneBridge : public JavaBridge {
public:
    std::optional<bool> callStatic(const JavaMethod& method, const std::vector<JavaArgument>& arguments) override {
        if (method.className != Vekmanager::ACTIVITY_CLASS) return std::nullopt;
        if (arguments == std::vector<JavaArgument>{Vekmanager::HINT_MOVIE}) VekCallC(Vekmanager::VIDEO_WATCHED);
        return false;
    }
};
