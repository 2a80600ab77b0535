// A particle system from a definition asset. Its particles live in its own space, so they move and
// turn with it. While hidden it does nothing, and when shown it starts afresh, so that a stream is
// seen to leave its spout.
#pragma once

#include "engine/effects/ParticleDefinition.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Particles : public Node
{
public:
    explicit Particles(const std::string& definitionName);

    const std::string& definitionName() const { return name; }
    // In place of the definition's own.
    void setPicture(const std::string& pictureName);
    std::size_t count() const { return particles.size(); }

    void paintContent(Painter& painter, const Transform& world) const override;

private:
    struct Particle
    {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifespan = 0;
    };

    void update(float seconds);
    void emit(float age);
    void move(Particle& particle, float seconds) const;

    std::string name;
    ParticleDefinition definition;
    TextureRef texture;
    std::vector<Particle> particles;
    float elapsed = 0;
    float owed = 0; // the fraction of a particle that the last frame left
};

} // namespace engine
