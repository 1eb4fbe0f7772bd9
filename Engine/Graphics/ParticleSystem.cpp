/*
 * Simulates and draws the particles of one emitter. Starting reads the settings, clears the state
 * and schedules updates; each update moves the living particles, drops the dead and then emits new
 * ones into the room left. Drawing turns every particle into a quad and sends them all in one
 * call, with the emitter's texture or a soft dot made on first need. Positions are kept relative
 * to the middle of the node's box and become screen positions only through the draw state.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include <algorithm>

#include "Engine/Core/Director.h"

namespace engine {
namespace {

Image softDot() {
    constexpr int SIDE = 32;
    Image image = Image::blank(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const Vec2 fromCentre = Vec2{x + 0.5f, y + 0.5f} - image.getSize().centre();
            // Falls from near 1 at the middle to 0 at the rim; the corners lie beyond the rim and
            // would be negative.
            const float depth = std::max(1 - fromCentre.length() * 2 / SIDE, 0.0f);
            const float smooth = depth * depth * (3 - 2 * depth);
            image.pixels[y * SIDE + x] = Color::WHITE.withOpacity(static_cast<Opacity>(OPAQUE * smooth));
        }
    }
    return image;
}

}  // namespace

// Succeeds even without a usable file: the emitter then keeps a maxParticles of 0, which
// `resetSystem` takes as nothing to emit.
bool ParticleSystem::init(const std::string& fileName) {
    FileUtils& files = director().files();
    if (const auto bytes = files.readResource(fileName)) {
        std::string problem;
        emitter = ParticleFile::parse(*bytes, problem).value_or(ParticleFile{});
        if (!problem.empty()) files.reportBadResource(fileName, problem);
    }
    if (!emitter.texture.empty()) texture = director().textures().get(emitter.texture);
    resetSystem();
    scheduleUpdate();
    return true;
}

void ParticleSystem::resetSystem() {
    particles.clear();
    elapsed = 0;
    owed = 0;
    emitting = emitter.maxParticles > 0;
}

void ParticleSystem::update(float delta) {
    for (Particle& particle : particles) {
        particle.age += delta;
        particle.velocity += emitter.gravity * delta;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (emitting) emit(delta);
    // Must stay last, as leaving the parent may end this node's life.
    if (removesItself && !emitting && particles.empty()) removeFromParent();
}

void ParticleSystem::emit(float delta) {
    const auto room = static_cast<float>(emitter.maxParticles - std::ssize(particles));
    // `owed` carries fractions between frames: at 50 a second and 60 frames a second it reaches
    // 0.83, then 1.67, which emits one and keeps 0.67. Capping it at the room stops a debt from
    // building up while the emitter is full.
    for (owed = std::min(owed + emitter.emissionRate * delta, room); owed >= 1; --owed) {
        // A lifespan of at least one frame keeps a wide variance from giving zero or less, by
        // which `draw` would divide.
        particles.push_back(
            {.position = {pick(emitter.x), pick(emitter.y)},
             .velocity = Vec2::fromAngle(pick(emitter.angle) * RADIANS_PER_DEGREE) * pick(emitter.speed),
             .lifespan = std::max(pick(emitter.lifespan), delta),
             .startSize = pick(emitter.startSize),
             .endSize = pick(emitter.endSize),
             .rotation = pick(emitter.rotation),
             .spin = pick(emitter.spin)});
    }
    elapsed += delta;
    // A duration of 0 emits in one update and stops; a negative one never ends.
    if (emitter.duration >= 0 && elapsed >= emitter.duration) stopSystem();
}

float ParticleSystem::pick(ParticleFile::Range range) {
    // A mean of 90 with a variance of 20 gives values from 70 to 110.
    return range.mean + range.variance * std::uniform_real_distribution<float>(-1, 1)(randomNumbers);
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (particles.empty()) return;
    const Size shape = texture ? texture->getSize() : Size{1, 1};
    if (shape.width <= 0) return;
    // One wide, with the texture's proportions, so a particle's size is its width: a 64 x 32
    // texture gives 1 x 0.5.
    const Size unit{1, shape.height / shape.width};

    std::vector<Vertex> triangles;
    for (const Particle& particle : particles) {
        // Stays below 1, because `update` drops a particle once its age reaches its lifespan.
        const float share = particle.age / particle.lifespan;
        const float size = std::lerp(particle.startSize, particle.endSize, share);
        Color color = blend(emitter.startColor, emitter.endColor, share);
        if (particle.age < emitter.fadeIn) color.a = static_cast<Opacity>(color.a * particle.age / emitter.fadeIn);
        // Applied from right to left: the quad is centred on the origin, so it scales and turns
        // about its own middle before it is moved.
        const Affine place = Affine::translation(getContentSize().centre() + particle.position) *
                             Affine::rotation(particle.rotation) * Affine::scaling(size, size);
        for (const Vertex& corner : quad({unit.centre() * -1, unit})) {
            triangles.push_back({place.apply(corner.position), color, corner.uv});
        }
    }

    if (!texture && !dot) dot = renderer.upload(softDot());
    const float largest = std::max(emitter.startSize.mean, emitter.endSize.mean);
    // The width in device pixels of a particle of mean size, at the larger end of its life;
    // variances are left out.
    const float width = largest * state.toScreen.magnification() * renderer.getPixelScale();
    const Bitmap& bitmap = texture ? texture->getBitmap(renderer, width) : dot;
    renderer.drawTriangles(triangles, state, &bitmap, emitter.additive ? Blend::ADDITIVE : Blend::NORMAL);
}

}  // namespace engine
