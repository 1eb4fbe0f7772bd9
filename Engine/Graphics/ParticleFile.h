#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

namespace engine {

/// How an emitter behaves, as read from a property list (see docs/particles.md).
struct ParticleFile {
    /// A value that each particle draws from `mean - variance` to `mean + variance`.
    struct Range {
        float mean = 0;
        float variance = 0;
    };

    std::string texture;
    int maxParticles = 0;
    /// Negative for an emitter that never stops by itself.
    float duration = -1;
    float emissionRate = 0;
    Range lifespan, x, y, angle, speed, startSize, endSize, rotation, spin;
    Vec2 gravity;
    float fadeIn = 0;
    Color startColor = Color::WHITE;
    Color endColor = Color::WHITE.withOpacity(TRANSPARENT);
    bool additive = false;

    /// On failure, says why in `problem`.
    static std::optional<ParticleFile> parse(const std::string& bytes, std::string& problem);
};

}  // namespace engine
