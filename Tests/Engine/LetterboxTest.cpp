#include <gmock/gmock.h>

#include "Engine/Graphics/Window.h"

namespace {

using namespace engine;

constexpr Size SCREEN{640, 1136};

struct Touch {
    const char* where;
    Size window;
    /// As a touch screen reports a finger: a share of the window's width and height, from its top left.
    Vec2 share;
    Vec2 expected;
};

/// Fingers and the mouse alike land where the picture shows that point, whatever the window's shape.
TEST(Letterbox, PointsOfTheWindowAreThoseOfThePictureInIt) {
    const Touch touches[] = {
        {"the centre of a tall window", {320, 568}, {0.5f, 0.5f}, {320, 568}},
        {"the top left of the picture in a wide window", {900, 600}, {(450 - 169) / 900.0f, 0}, {0, 1136}},
        {"the bottom right of the picture in a wide window", {900, 600}, {(450 + 169) / 900.0f, 1}, {640, 0}},
        {"the bar beside it", {900, 600}, {0.1f, 0.5f}, {-361.8f, 568}},
        {"the bar under the picture in a taller window", {640, 1500}, {0.5f, 0.99f}, {320, -167}},
    };
    for (const Touch& touch : touches) {
        SCOPED_TRACE(touch.where);
        Window window({.title = "test", .size = touch.window, .mode = Window::Mode::OFFSCREEN});
        ASSERT_NE(window.getRenderer(), nullptr);
        const Vec2 point = window.toScreenPoint(touch.share, SCREEN);
        EXPECT_NEAR(point.x, touch.expected.x, 1);
        EXPECT_NEAR(point.y, touch.expected.y, 1);
    }
}

}  // namespace
