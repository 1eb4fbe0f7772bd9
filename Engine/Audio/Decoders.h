#pragma once

#include <filesystem>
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

/// The decoders are a library of their own beside the engine's, since what they link takes the dynamic loader long
/// enough to delay the first frame. It hands the engine this, from a function of the name below.
struct DecoderFactory {
    std::unique_ptr<AudioDecoder> (*openAudio)(const MediaFile& file);
    std::unique_ptr<VideoDecoder> (*openVideo)(const MediaFile& file);
};
inline constexpr const char* DECODER_LIBRARY = "libwindmere-media.so";
inline constexpr const char* DECODER_FACTORY_FUNCTION = "windmereDecoderFactory";

/// Starts loading the decoders' library on a helper thread, the first time only; the main loop does so once its first
/// frame is shown. Opening a decoder waits for it.
void startLoadingDecoders();
/// False when the decoders' library could not be loaded: nothing decodes, and the game plays silently.
bool decodersAvailable();
/// Loads the library at `path`, or logs one error and returns null.
const DecoderFactory* loadDecoders(const std::filesystem::path& path);

}  // namespace engine
