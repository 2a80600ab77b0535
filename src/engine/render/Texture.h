// A picture on the graphics device. The Renderer makes them; whoever shows one shares it.
#pragma once

#include "engine/core/Geometry.h"

#include <memory>

struct SDL_Texture;

namespace engine {

struct Texture
{
    std::shared_ptr<SDL_Texture> handle;
    Vec2 size;
    // The box round all that is not transparent; the rest need not be drawn.
    Rect ink;
    // Such a picture is drawn without blending.
    bool isOpaque = false;
};

using TextureRef = std::shared_ptr<Texture>;

} // namespace engine
