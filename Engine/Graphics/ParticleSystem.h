#pragma once

#include <random>

#include "Engine/Graphics/ParticleFile.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// An emitter at the middle of its box. It starts by itself, and its particles move and scale with it.
class ParticleSystem : public Node {
public:
    /// A missing or damaged file is reported, and gives a system that emits nothing.
    static ParticleSystem* create(const std::string& fileName) { return make<ParticleSystem>(fileName); }
    using Node::init;
    bool init(const std::string& fileName);

    /// Drops the living particles and emits afresh.
    void resetSystem();
    /// Stops emitting; the living particles finish their lives.
    void stopSystem() { emitting = false; }
    bool isActive() const { return emitting; }
    std::size_t getParticleCount() const { return particles.size(); }
    void setAutoRemoveOnFinish(bool remove) { removesItself = remove; }

    void update(float delta) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float lifespan = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
    };

    void emit(float delta);
    float pick(ParticleFile::Range range);

    ParticleFile emitter;
    RefPtr<Texture> texture;
    /// The soft dot of an emitter that names no texture.
    Bitmap dot;
    std::vector<Particle> particles;
    /// Its own, so that the look of a scene has no say in the game's random numbers.
    std::minstd_rand randomNumbers;
    float elapsed = 0;
    float owed = 0;
    bool emitting = false;
    bool removesItself = false;
};

}  // namespace engine
