#pragma once

#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"

namespace engine {

/// A picture with a centred title that darkens while it is pressed. It starts with its touch handling on.
class Button : public ImageView {
public:
    static Button* create() { return make<Button>(); }
    static Button* create(const std::string& fileName);
    bool init() override;

    const std::string& getTitleText() const { return title->getString(); }
    /// A button that has no size yet takes that of its title.
    void setTitleText(const std::string& text);
    /// For the title's font and colour. It is not one of the button's children.
    Text* getTitleLabel() const { return title; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawChildren(Renderer& renderer, const DrawState& state) override;

private:
    DrawState shaded(const DrawState& state) const;

    RefPtr<Text> title;
};

}  // namespace engine
