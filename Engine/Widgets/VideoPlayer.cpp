/*
 * Reads a whole video into shared memory, from which both the frame decoder and the soundtrack
 * play. Updates pick the image that is due by a clock summed from frame deltas, and drawing
 * uploads it, so only drawing needs the renderer.
 */
#include "Engine/Widgets/VideoPlayer.h"

#include "Engine/Core/Director.h"

namespace engine {

VideoPlayer::~VideoPlayer() {
    director().audio().stop(soundtrack);
}

void VideoPlayer::play() {
    auto bytes = director().files().readResource(fileName);
    if (!bytes) return;
    const auto file = std::make_shared<const std::string>(std::move(*bytes));
    decoder = VideoDecoder::open(file);
    if (!decoder) {
        // Without decoders at all, that has been said once already.
        if (decodersAvailable()) director().files().reportBadResource(fileName, "not a video that can be decoded");
        return;
    }
    director().audio().stop(soundtrack);
    soundtrack = director().audio().playSoundtrack(file);
    elapsed = 0;
    upcoming = decoder->nextFrame();
    scheduleUpdate();
}

void VideoPlayer::update(float delta) {
    // The clock moves after this check, so frames at time 0 fall due in the first update. When
    // several are due at once, the last replaces the others undrawn.
    while (upcoming && upcoming->time <= elapsed) {
        due = std::move(upcoming->image);
        upcoming = decoder->nextFrame();
    }
    elapsed += delta;
    if (upcoming) return;
    decoder.reset();
    unscheduleUpdate();
}

void VideoPlayer::draw(Renderer& renderer, const DrawState& state) {
    if (due) shown = renderer.upload(*due);
    due.reset();
    if (!shown) return;
    const Size picture{static_cast<float>(shown.width), static_cast<float>(shown.height)};
    renderer.drawBitmap(shown, keepsAspectRatio ? fitInside(picture, getContentSize()) : getLocalBox(), state);
}

}  // namespace engine
