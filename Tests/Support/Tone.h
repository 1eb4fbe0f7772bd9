#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>

#include "Engine/Audio/Decoders.h"

/// A pure tone to measure mixed sound by. 441 Hz repeats every 100 samples, so a tone of whole cycles loops without a
/// seam, and a window of whole cycles measures it exactly.
namespace Tone {

inline constexpr int CYCLE = engine::SAMPLE_RATE / 441;
inline constexpr int CYCLES = 110;
inline constexpr double SECONDS = double{CYCLES} * CYCLE / engine::SAMPLE_RATE;
inline constexpr double AMPLITUDE = 0.5;
/// Of the tone at full volume.
inline const double RMS = AMPLITUDE / std::numbers::sqrt2;

/// The tone as a stereo WAV file, 16 bits a sample.
inline std::string file() {
    constexpr auto frames = static_cast<std::uint32_t>(CYCLES * CYCLE);
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte) & 0xff);
    };
    bytes += "RIFF";
    put(36 + frames * 4, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(engine::CHANNELS, 2), put(engine::SAMPLE_RATE, 4), put(engine::SAMPLE_RATE * 4, 4);
    put(4, 2), put(16, 2);
    bytes += "data";
    put(frames * 4, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double phase = 2 * std::numbers::pi * frame / CYCLE;
        const auto sample = static_cast<std::uint16_t>(std::lround(AMPLITUDE * 32767 * std::sin(phase)));
        put(sample, 2), put(sample, 2);
    }
    return bytes;
}

/// The root mean square of interleaved samples.
inline double rmsOf(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += double{sample} * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace Tone
