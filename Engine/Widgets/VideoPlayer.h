#pragma once

#include "Engine/Audio/Decoders.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Widgets/Widget.h"

namespace engine {

/// Plays a video file, with its sound, and then stays on its last frame.
class VideoPlayer : public Widget {
public:
    static VideoPlayer* create() { return make<VideoPlayer>(); }
    ~VideoPlayer() override;

    void setFileName(const std::string& name) { fileName = name; }
    void setKeepAspectRatioEnabled(bool keep) { keepsAspectRatio = keep; }
    void play();
    bool isPlaying() const { return decoder != nullptr; }

    void update(float delta) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string fileName;
    std::unique_ptr<VideoDecoder> decoder;
    std::optional<VideoDecoder::Frame> upcoming;
    /// Due, but not uploaded yet.
    std::optional<Image> due;
    Bitmap shown;
    int soundtrack = 0;
    double elapsed = 0;
    bool keepsAspectRatio = false;
};

}  // namespace engine
