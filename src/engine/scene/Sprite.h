// A node that shows a picture, anchored at its centre.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Sprite : public Node
{
public:
    explicit Sprite(const std::string& pictureName);
    explicit Sprite(TextureRef texture);

    // Shows another picture asset and takes its size.
    void setPicture(const std::string& pictureName);
    const std::string& pictureName() const { return name; }
    // Stretches a texture to the size that the sprite has. Null shows nothing.
    void setTexture(TextureRef texture);
    const TextureRef& texture() const { return shown; }

    void setFlippedX(bool flipped) { isFlippedX = flipped; }
    bool flippedX() const { return isFlippedX; }
    void setTint(Color color) { tint = color; }

    // Adds a sprite to this one, by default in its centre.
    Sprite* addSprite(const std::string& pictureName, Vec2 position, int z = 0);
    Sprite* addSprite(const std::string& pictureName) { return addSprite(pictureName, centre()); }

    void paintContent(Painter& painter, const Transform& world) const override;

private:
    std::string name;
    TextureRef shown;
    Color tint = white;
    bool isFlippedX = false;
};

} // namespace engine
