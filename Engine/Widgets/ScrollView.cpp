/*
 * Scrolls by moving the children themselves, while offset remembers how far up they have gone. The
 * content's extent is not stored but measured from the children whenever it is needed, so rows may
 * come and go between calls.
 */
#include "Engine/Widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color SCROLL_BAR_COLOR{60, 56, 72, 110};

float lowestEdge(const Node& container) {
    float lowest = container.getContentSize().height;
    for (const auto& child : container.getChildren()) lowest = std::min(lowest, child->getBoundingBox().bottom());
    return lowest;
}

}  // namespace

bool ScrollView::init() {
    setTouchEnabled(true);
    return true;
}

void ScrollView::scrollTo(float wanted) {
    // The step is what is left after clamping, so the children and offset move by the same amount.
    const float step = std::clamp(wanted, 0.0f, getOverhang()) - offset;
    for (const auto& child : getChildren()) child->setPositionY(child->getPosition().y + step);
    offset += step;
}

void ScrollView::drag(Vec2 from, Vec2 to) {
    scrollTo(offset + convertToNodeSpace(to).y - convertToNodeSpace(from).y);
}

float ScrollView::getOverhang() const {
    // Adding offset undoes the scrolling: a lowest edge at -50 after scrolling by 30 gives 80, as
    // -80 did before it.
    return std::max(offset - lowestEdge(*this), 0.0f);
}

void ScrollView::drawChildren(Renderer& renderer, const DrawState& state) {
    renderer.clipTo(state.toScreen.apply(getLocalBox()), [&] { ImageView::drawChildren(renderer, state); });
    const float overhang = getOverhang();
    if (overhang <= 0) return;
    const Size box = getContentSize();
    const float shownShare = box.height / (box.height + overhang);
    // With a box of 100 and an overhang of 100, the bar is 50 high and slides from 50 down to 0.
    const Rect bar{box.width - scrollBarWidth, (overhang - offset) * shownShare, scrollBarWidth,
                   box.height * shownShare};
    renderer.fill(bar, {state.toScreen, state.tint * SCROLL_BAR_COLOR});
}

void ListView::pushBackItem(Node* row) {
    const Rect box = row->getBoundingBox();
    row->setPosition(row->getPosition() + Vec2{-box.left(), lowestEdge(*this) - box.top()});
    addChild(row);
}

}  // namespace engine
