/*
 * Shows a texture stretched over the node's size. The texture comes from the shared cache by name,
 * or directly from a caller such as a label. Painting scales from the texture's own size to the
 * node's and passes on the tint, faded by the node's opacity.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Services.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// A sprite whose picture is missing can still be touched, so the game can go on.
constexpr Vec2 sizeOfMissingPicture{200, 200};

} // namespace

Sprite::Sprite(const std::string& pictureName)
{
    setAnchor({0.5, 0.5});
    // Set before the picture is asked for, because setPicture() changes the size only when it gets
    // a texture.
    setSize(sizeOfMissingPicture);
    setPicture(pictureName);
}

Sprite::Sprite(TextureRef texture) : shown(std::move(texture))
{
    setAnchor({0.5, 0.5});
    setSize(shown ? shown->size : Vec2{});
}

void Sprite::setPicture(const std::string& pictureName)
{
    name = pictureName;
    shown = textures().get(name);
    if (shown)
        setSize(shown->size);
}

void Sprite::setTexture(TextureRef texture)
{
    // A texture given directly belongs to no picture asset, so the old name must not linger.
    name.clear();
    shown = std::move(texture);
}

Sprite* Sprite::addSprite(const std::string& pictureName, Vec2 position, int z)
{
    return addChild(create<Sprite>(pictureName), position, z);
}

void Sprite::paintContent(Painter& painter, const Transform& world) const
{
    if (!shown)
        return;
    // A texture of 100 by 100 on a node of 200 by 100 gives (2, 1). Flipped, x starts at 200 and
    // runs back by 2 for each unit, so the picture still fills the same box.
    const Vec2 fit{size().x / shown->size.x, size().y / shown->size.y};
    const Transform toContent =
        isFlippedX ? Transform::of({size().x, 0}, 0, {-fit.x, fit.y}) : Transform::of({}, 0, fit);
    painter.picture(*shown, shown->ink, world * toContent, tint.faded(opacity()));
}

} // namespace engine
