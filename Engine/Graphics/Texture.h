#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Renderer.h"

namespace engine {

class TextureCache;

/// A picture file. It is decoded when it is first needed, and again if the cache has dropped it since.
class Texture : public Ref {
public:
    Texture(TextureCache& cache, std::string name, std::filesystem::path path, std::string wantedBy)
        : cache(cache), name(std::move(name)), path(std::move(path)), wantedBy(std::move(wantedBy)) {}

    const std::string& getName() const { return name; }
    /// In pixels; zero for a picture that can't be decoded.
    Size getSize();
    /// The bitmap to draw when the picture will be `width` pixels wide on screen.
    const Bitmap& getBitmap(Renderer& renderer, float width);
    void draw(Renderer& renderer, const Rect& rect, const DrawState& state, const Rect& part = Renderer::WHOLE_BITMAP);

private:
    friend class TextureCache;

    void load();
    void accept(std::optional<Image> decoded);
    void unload();
    bool isLoaded() const { return image || !levels.empty(); }
    std::size_t getByteCount() const;

    TextureCache& cache;
    std::string name;
    std::filesystem::path path;
    /// What first asked for the picture, which it is decoded long after.
    std::string wantedBy;
    std::optional<Size> size;
    /// Decoded, but not uploaded yet.
    std::optional<Image> image;
    /// The picture at full size, and then at as many halvings as have been wanted.
    std::vector<Bitmap> levels;
    std::uint64_t lastUsed = 0;
};

}  // namespace engine
