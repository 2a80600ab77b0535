// Text in a TrueType font asset. It is a sprite of the text's size, white until it is tinted.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class Font;

class Label : public Sprite
{
public:
    Label(const std::string& text, const std::string& fontName, int fontSize);

    void setText(const std::string& text);
    const std::string& text() const { return content; }

private:
    std::shared_ptr<Font> font;
    std::string content;
};

} // namespace engine
