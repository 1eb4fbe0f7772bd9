/*
 * Draws a texture over a rectangle that is kept apart from the widget's size, so a picture can be
 * larger or smaller than its widget.
 */
#include "Engine/Widgets/ImageView.h"

#include "Engine/Core/Director.h"

namespace engine {

ImageView* ImageView::create(const std::string& fileName) {
    auto* view = create();
    view->loadTexture(fileName);
    return view;
}

void ImageView::loadTexture(const std::string& fileName) {
    texture = fileName.empty() ? nullptr : director().textures().get(fileName);
    if (texture) setContentSize(texture->getSize());
    pictureRect = getLocalBox();
}

void ImageView::setPicture(const std::string& fileName, const Rect& rect) {
    texture = director().textures().get(fileName);
    pictureRect = rect;
}

void ImageView::drawPicture(Renderer& renderer, const DrawState& state, float share) {
    if (!texture) return;
    // The texture is cut by the same share as the rectangle: 0.25 shows its left quarter, not the
    // whole picture squeezed.
    const Rect shown{pictureRect.origin, {pictureRect.size.width * share, pictureRect.size.height}};
    texture->draw(renderer, shown, state, {0, 0, share, 1});
}

}  // namespace engine
