// A sprite whose picture can be drawn into, erased and saved, at any time and at once. Nodes land in
// it where they stand in their parent, so one of the visible size takes a screen's children as seen.
#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

#include <initializer_list>

namespace engine {

class RenderTexture : public Sprite
{
public:
    // Transparent, of the size cut to whole pixels, and placed with its lower left at the origin.
    explicit RenderTexture(Vec2 size);

    void clear(Color color);
    // Each with its children, in this order. Hidden nodes leave no trace.
    void draw(std::initializer_list<const Node*> nodes);
    // Clears colour and alpha as far as the brush is opaque. The brush needs no parent.
    void erase(const Node& brush);

    Image pixels() const;
    // Under this name in the writable directory; see Image::save.
    bool save(const std::string& fileName) const;
};

} // namespace engine
