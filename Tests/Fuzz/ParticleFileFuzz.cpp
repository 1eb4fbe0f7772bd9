// Feeds the particle reader a property list, and runs an emitter on what it accepts.

#include <cmath>

#include "Engine/Core/Director.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Tests/Fuzz/Fuzzing.h"

namespace {

using namespace engine;
using fuzzing::require;

constexpr char NAME[] = "Fuzz.plist";
// Exists only as a key in the memory disk.
const std::filesystem::path RESOURCES = "/res";
/// Long enough for a second round of particles; the last tick is the stall after the game comes back.
constexpr float TICKS[] = {0.0f, 1.0f / 60, 0.5f, 0.5f, 1.0f / 60, 0.1f, 5.0f, 1.0f / 60};

// False for NaN as well as for the infinities.
bool isFinite(ParticleFile::Range range) {
    return std::isfinite(range.mean) && std::isfinite(range.variance);
}

void checkAccepted(const ParticleFile& file) {
    require(file.maxParticles >= 1 && file.maxParticles <= 2000, "an emitter holds from 1 to 2000 particles");
    // A NaN fails this comparison too.
    require(file.lifespan.mean > 0, "particles live for a while");
    require(std::isfinite(file.duration) && std::isfinite(file.emissionRate) && std::isfinite(file.fadeIn) &&
                std::isfinite(file.gravity.x) && std::isfinite(file.gravity.y),
            "every number is finite");
    for (const auto& range : {file.lifespan, file.x, file.y, file.angle, file.speed, file.startSize, file.endSize,
                              file.rotation, file.spin}) {
        require(isFinite(range), "every range is finite");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::silenceLog();
    return 0;
}

// The bytes are read twice: first by parse() directly, to check the verdict and the values, then
// by the emitter, which finds them by name on the memory disk.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzing::bytesOf(data, size);
    std::string problem;
    const auto file = ParticleFile::parse(bytes, problem);
    // Having both a file and a problem breaks this, and so does having neither.
    require(file.has_value() == problem.empty(), "a refusal says why, and only a refusal");
    if (!file) return 0;
    checkAccepted(*file);

    const auto disk = std::make_shared<fuzzing::MemoryDisk>();
    disk->put(RESOURCES / NAME, bytes);
    // The fixed seed makes a kept input play out the same way when it is replayed.
    Director engine(Platform{.resourceDirectory = RESOURCES, .randomSeed = 1, .files = disk});
    {
        // The block lets go of this reference before the pool is drained, with the engine still
        // there.
        const RefPtr<ParticleSystem> emitter = ParticleSystem::create(NAME);
        for (const float seconds : TICKS) {
            emitter->update(seconds);
            // checkAccepted() has shown the limit to be at least 1, so the cast can't turn a
            // negative number into a huge one.
            require(emitter->getParticleCount() <= static_cast<std::size_t>(file->maxParticles),
                    "an emitter holds no more particles than it may");
        }
    }
    drainReleasePool();
    return 0;
}
