// Draws triangles into the window or into a texture. It takes points with y up and premultiplied
// colours, and knows nothing of nodes.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <span>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Window;

enum class Blend
{
    Normal,
    Replace,
    Add,
    Erase, // clears colour and alpha together, as far as the source is opaque
};

struct Vertex
{
    Vec2 position;
    Color color;
    Vec2 texel; // in the texture's pixels, from its lower left
};

class Renderer
{
public:
    // While it lives, everything is drawn into the given target texture, with no clip; then drawing
    // goes back to where it went before. Into a texture that the device could not make, nothing is.
    class Redirect
    {
    public:
        Redirect(Renderer& renderer, const Texture& target);
        ~Redirect();
        Redirect(const Redirect&) = delete;
        Redirect& operator=(const Redirect&) = delete;

    private:
        Renderer& renderer;
        SDL_Texture* outerTarget;
        Vec2 outerSize;
        std::optional<Rect> outerClip;
        bool wasNowhere;
    };

    // Throws std::runtime_error when the window cannot be drawn on.
    Renderer(const Window& window, Vec2 visibleSize);

    TextureRef makeTexture(const Image& image);
    // With the image's ink and opacity worked out already, perhaps on another thread.
    TextureRef makeTexture(const Image& image, const Rect& ink, bool isOpaque);
    // Transparent at first.
    TextureRef makeTarget(Vec2 size);

    // The graphics driver that SDL chose, such as "opengl".
    std::string name() const;
    Vec2 visibleSize() const { return visible; }
    // All that drawing can reach at present.
    Rect reach() const { return clip.value_or(Rect{{}, targetSize}); }
    // Returns the clip that held before.
    std::optional<Rect> setClip(std::optional<Rect> box);
    const std::optional<Rect>& clipBox() const { return clip; }

    void clear(Color color);
    // Four vertices a quad, going round it. With no texture the quads are plain colour.
    void drawQuads(const Texture* texture, std::span<const Vertex> vertices, Blend blend);
    // Of the texture that drawing is redirected to; empty for one that could not be made.
    Image readPixels();
    void present();

private:
    TextureRef wrap(SDL_Texture* handle, Vec2 size);

    std::shared_ptr<SDL_Renderer> device;
    bool isHeadless;
    Vec2 visible;
    Vec2 targetSize;
    std::optional<Rect> clip;
    bool isNowhere = false; // redirected to a texture that does not exist
    std::vector<Vertex> converted;
    std::vector<int> quadIndices;
};

} // namespace engine
