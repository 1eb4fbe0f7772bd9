#pragma once

#include "Engine/Widgets/ImageView.h"

namespace engine {

/// Shows its children through its box; dragging it, or any of them, scrolls them up and down.
class ScrollView : public ImageView {
public:
    static ScrollView* create() { return make<ScrollView>(); }
    bool init() override;

    void setScrollBarWidth(float width) { scrollBarWidth = width; }
    /// How far the content has been scrolled from its top.
    float getScrollOffset() const { return offset; }
    /// Scrolls as far towards an offset as there is content.
    void scrollTo(float wanted);
    /// Follows a finger between two screen points.
    void drag(Vec2 from, Vec2 to);

protected:
    void drawChildren(Renderer& renderer, const DrawState& state) override;
    ScrollView* findScroller() override { return this; }

private:
    bool clipsChildren() const override { return true; }
    /// How much of the content lies below the box when it is not scrolled.
    float getOverhang() const;

    float offset = 0;
    float scrollBarWidth = 8;
};

/// A scroll view of rows.
class ListView : public ScrollView {
public:
    static ListView* create() { return make<ListView>(); }

    /// Adds a row below all the others.
    void pushBackItem(Node* row);
};

}  // namespace engine
