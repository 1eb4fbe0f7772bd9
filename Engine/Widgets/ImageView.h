#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Widgets/Widget.h"

namespace engine {

/// A widget that shows a picture. With its touch handling off, as it starts, it is the engine's sprite.
class ImageView : public Widget {
public:
    static ImageView* create() { return make<ImageView>(); }
    static ImageView* create(const std::string& fileName);

    /// Shows a picture at its own size, which becomes the widget's. One that can't be loaded leaves the widget empty.
    void loadTexture(const std::string& fileName);
    /// Stretches a picture over a rectangle in the widget's coordinates, which need not be its box.
    void setPicture(const std::string& fileName, const Rect& rect);
    /// Empty when it shows nothing.
    std::string getTextureName() const { return texture ? texture->getName() : ""; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override { drawPicture(renderer, state, 1); }
    /// Draws the picture from its left edge up to a share of its width.
    void drawPicture(Renderer& renderer, const DrawState& state, float share);

private:
    RefPtr<Texture> texture;
    Rect pictureRect;
};

}  // namespace engine
