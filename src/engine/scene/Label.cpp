/*
 * Draws text into a texture that the label shows as a sprite. A label takes its font from a shared
 * store, where labels of the same name and size get the same open face. Setting the text renders
 * it in white, hands the image to the renderer and then gives the node the texture's size. Empty
 * text, or a font that did not open, leaves the label with no texture and a size of zero.
 */
#include "engine/scene/Label.h"

#include "engine/core/Services.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

#include <SDL_ttf.h>

#include <map>

namespace engine {

// One font at one size, open for as long as a label uses it.
class Font
{
public:
    static std::shared_ptr<Font> open(const std::string& name, int size)
    {
        // Weak entries let a font close with its last label; a later request finds the entry
        // expired and opens the font again.
        static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> opened;
        auto font = opened[{name, size}].lock();
        if (!font)
            opened[{name, size}] = font = std::make_shared<Font>(name, size);
        return font;
    }

    Font(const std::string& name, int size)
    {
        TTF_Init();
        face = TTF_OpenFont(files().assetPath(name).c_str(), size);
        if (!face)
            files().reportMissing(name);
    }
    ~Font()
    {
        // The face closes before the library does. SDL_ttf counts its starts, so each font's quit
        // balances its own init.
        TTF_CloseFont(face);
        TTF_Quit();
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    std::optional<Image> render(const std::string& text) const
    {
        // No screen has room for more, and text can come from the web.
        constexpr std::size_t longest = 256;
        if (!face || text.empty())
            return std::nullopt;
        return Image::adopt(
            TTF_RenderUTF8_Blended(face, text.substr(0, longest).c_str(), {255, 255, 255, 255}));
    }

private:
    TTF_Font* face = nullptr;
};

Label::Label(const std::string& text, const std::string& fontName, int fontSize)
    : Sprite(TextureRef()), font(Font::open(fontName, fontSize))
{
    setText(text);
}

void Label::setText(const std::string& text)
{
    content = text;
    const auto image = font->render(text);
    setTexture(image ? renderer().makeTexture(*image) : nullptr);
    // setTexture() leaves the size alone, so it is set here, after the new texture is in place.
    setSize(image ? texture()->size : Vec2{});
}

} // namespace engine
