#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Engine/Graphics/Image.h"

namespace engine {

/// The bytes of an encoded file, shared by all that decode it.
using MediaFile = std::shared_ptr<const std::string>;

/// All sound in the engine is interleaved stereo floats at this rate.
inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int CHANNELS = 2;

class AudioDecoder {
public:
    /// Null when the file has no sound that can be decoded.
    static std::unique_ptr<AudioDecoder> open(const MediaFile& file);
    virtual ~AudioDecoder() = default;

    /// Returns how many samples it wrote: fewer than there is room for only at the end.
    virtual std::size_t read(std::span<float> samples) = 0;
    virtual void rewind() = 0;
    /// In seconds.
    virtual double getDuration() const = 0;
};

class VideoDecoder {
public:
    struct Frame {
        double time = 0;
        Image image;
    };

    /// Null when the file has no video that can be decoded.
    static std::unique_ptr<VideoDecoder> open(const MediaFile& file);
    virtual ~VideoDecoder() = default;

    virtual std::optional<Frame> nextFrame() = 0;
};

}  // namespace engine
