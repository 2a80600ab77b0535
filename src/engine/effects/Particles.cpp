/*
 * Simulates and draws many small textured quads. The constructor reads a definition and schedules
 * update() for every frame; update() moves the living particles, emits new ones and drops the
 * expired, and paintContent() only reads the result. Burst and stream both go through emit(),
 * which uses move() to bring a newborn to its age at the end of the frame. `elapsed` starts the
 * burst and ends the stream, and an update that finds the node hidden sets it back to 0.
 */
#include "engine/effects/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Bounds the burst and the particles owed in one frame, not the number alive.
constexpr float mostAtOnce = 2000;

float pick(Spread spread)
{
    return spread.mean + randomBetween(-spread.variance, spread.variance);
}

// 0 at the edge of a life, 1 from `share` of it on.
float ramp(float fromEdge, float share)
{
    // A share of 0 means no fade, and must not be divided by. With a share of 0.25, a tenth of a
    // life gives 0.4.
    return share > 0 ? std::min(1.0F, fromEdge / share) : 1;
}

} // namespace

Particles::Particles(const std::string& definitionName) : name(definitionName)
{
    auto parsed = ParticleDefinition::parse(files().readAsset(name));
    // No update is scheduled then, so the node stays without particles.
    if (!parsed) {
        files().reportMissing(name);
        return;
    }
    definition = std::move(*parsed);
    setPicture(definition.texture);
    scheduleEveryFrame([this](double seconds) { update(static_cast<float>(seconds)); });
}

void Particles::setPicture(const std::string& pictureName)
{
    texture = textures().get(pictureName);
}

void Particles::update(float seconds)
{
    if (!isVisible()) {
        particles.clear();
        elapsed = 0;
        return;
    }

    // The living move before any are born, or a newborn would be moved twice in its first frame.
    for (Particle& particle : particles)
        move(particle, seconds);
    for (int i = 0; elapsed == 0 && i < static_cast<int>(std::min(definition.burst, mostAtOnce)); ++i)
        emit(seconds);
    // A negative duration streams without end.
    const bool isEmitting = definition.rate > 0 && (definition.duration < 0 || elapsed < definition.duration);
    if (isEmitting) {
        // Each is born at its own moment within the frame, or a stream would fall in clumps.
        owed = std::min(owed + definition.rate * seconds, mostAtOnce);
        // At a rate of 100, an `owed` of 3.5 emits the ages 0.025, 0.015 and 0.005 and leaves 0.5
        // for the next frame.
        while (owed >= 1) {
            owed -= 1;
            emit(owed / definition.rate);
        }
    }
    elapsed += seconds;

    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (!isEmitting && particles.empty()) {
        particles.shrink_to_fit();
        unscheduleAll();
    }
}

void Particles::emit(float age)
{
    const float angle = radians(pick(definition.angle));
    const auto& colors = definition.colors;
    Particle particle{
        .position = {pick({0, definition.spawnVariance.x}), pick({0, definition.spawnVariance.y})},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(definition.speed),
        .color = colors.empty() ? white : colors[randomBelow(static_cast<int>(colors.size()))],
        .size = pick(definition.size),
        .rotation = pick(definition.rotation),
        .spin = pick(definition.spin),
        .lifespan = pick(definition.lifespan),
    };
    move(particle, age);
    particles.push_back(particle);
}

void Particles::move(Particle& particle, float seconds) const
{
    const Vec2 before = particle.velocity;
    // Dividing by the drag slows a particle without turning it back: with no gravity, a drag of 2
    // over 0.5 seconds halves its speed.
    particle.velocity = (before + definition.gravity * seconds) / (1 + definition.drag * seconds);
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void Particles::paintContent(Painter& painter, const Transform& world) const
{
    if (particles.empty() || !texture)
        return;
    const Transform centred = Transform::of(texture->size / -2);
    std::vector<Vertex> quads;
    quads.reserve(particles.size() * 4);
    for (const Particle& particle : particles) {
        // update() has dropped each particle that reached its lifespan, so `life` stays below 1
        // and a lifespan of 0 is not divided by.
        const float life = particle.age / particle.lifespan;
        const float scale = particle.size * std::lerp(1.0F, definition.endScale, life) / texture->size.x;
        // Motion toward negative y gives 0, and toward positive x -90.
        const float heading =
            definition.alignToMotion ? std::atan2(-particle.velocity.x, -particle.velocity.y) * 180 / pi : 0;
        const float alpha =
            definition.opacity * ramp(life, definition.fadeIn) * ramp(1 - life, definition.fadeOut);
        const Transform placed =
            Transform::of(particle.position, particle.rotation + heading, {scale, scale});
        const Color color = particle.color.faded(
            static_cast<int>(std::clamp(alpha, 0.0F, 1.0F) * static_cast<float>(opacity())));
        const auto quad = quadOf(texture->ink, world * placed * centred, color);
        quads.insert(quads.end(), quad.begin(), quad.end());
    }
    painter.quads(texture.get(), quads, definition.additive ? Blend::Add : Blend::Normal);
}

} // namespace engine
