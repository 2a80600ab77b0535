// The picture of the finished dish, which the last step of a dish leaves for the closing screen. It
// keeps one name in the writable directory while its content changes with every dish, so it is
// always read afresh and never through the texture cache.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <initializer_list>

namespace game {

// Draws the scene as it stands, without the nodes left out, and saves it. A failure is logged.
bool saveDishPicture(const engine::Node& scene, std::initializer_list<engine::Node*> leftOut);
// Null when there is no picture that can be read.
engine::TextureRef loadDishPicture();

} // namespace game
