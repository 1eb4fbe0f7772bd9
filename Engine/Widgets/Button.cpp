/*
 * A touchable picture with a title laid over it; while it is pressed, the picture, its children
 * and the title are all drawn with a darker tint, which is worked out afresh for each draw.
 */
#include "Engine/Widgets/Button.h"

namespace engine {
namespace {
constexpr Color PRESSED_TINT{200, 196, 204};
}

Button* Button::create(const std::string& fileName) {
    auto* button = create();
    button->loadTexture(fileName);
    return button;
}

bool Button::init() {
    title = Text::create();
    title->setAlignment(TextAlign::CENTER);
    setTouchEnabled(true);
    return true;
}

void Button::setTitleText(const std::string& text) {
    title->setString(text);
    // A size that a picture or caller has already given is kept, and so is the one taken from an
    // earlier title.
    if (getContentSize() == Size{}) setContentSize(title->getContentSize());
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    ImageView::draw(renderer, shaded(state));
}

void Button::drawChildren(Renderer& renderer, const DrawState& state) {
    ImageView::drawChildren(renderer, shaded(state));
    title->setPosition(getContentSize().centre());
    title->visit(renderer, shaded(state));
}

DrawState Button::shaded(const DrawState& state) const {
    return {state.toScreen, isPressed() ? state.tint * PRESSED_TINT : state.tint};
}

}  // namespace engine
