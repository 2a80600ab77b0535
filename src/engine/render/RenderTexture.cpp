/*
 * Draws into a sprite's own texture by redirecting the renderer for the length of each call. The
 * calls also keep the texture's ink and opacity in step with its pixels, as other drawing relies
 * on both to leave out empty parts and to skip blending.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Services.h"
#include "engine/render/Painter.h"
#include "engine/storage/Files.h"

namespace engine {

RenderTexture::RenderTexture(Vec2 size) : Sprite(renderer().makeTarget(size))
{
    setPosition(centre());
    // A new target is transparent, but its ink starts as the whole size.
    texture()->ink = {};
}

void RenderTexture::clear(Color color)
{
    const Renderer::Redirect redirect(renderer(), *texture());
    renderer().clear(color);
    texture()->isOpaque = color.a == 255;
    texture()->ink = color.a == 0 ? Rect{} : Rect{{}, texture()->size};
}

void RenderTexture::draw(std::initializer_list<const Node*> nodes)
{
    const Renderer::Redirect redirect(renderer(), *texture());
    for (const Node* node : nodes)
        Painter::paint(renderer(), *node);
    // The ink is widened to everything rather than worked out from the nodes. Opacity can stay as
    // it was, since normal blending over an opaque pixel leaves it opaque.
    texture()->ink = {{}, texture()->size};
}

void RenderTexture::erase(const Node& brush)
{
    const Renderer::Redirect redirect(renderer(), *texture());
    Painter::paint(renderer(), brush, {}, Blend::Erase);
    // The brush may have taken alpha away anywhere. The ink can stay, because erasing adds no
    // visible pixel.
    texture()->isOpaque = false;
}

Image RenderTexture::pixels() const
{
    const Renderer::Redirect redirect(renderer(), *texture());
    return renderer().readPixels();
}

bool RenderTexture::save(const std::string& fileName) const
{
    return pixels().save(files().writablePath(fileName));
}

} // namespace engine
