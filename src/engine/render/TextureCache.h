// The textures of picture assets, loaded once and shared by name. A picture asked for is decoded on
// another thread while the screen goes on being built; its texture has its size at once and is on the
// device before anything is drawn, and at the latest at the end of the frame.
#pragma once

#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class TextureCache
{
public:
    // Null when the picture is missing or its header is broken, which is reported at once. A picture
    // that turns out to be broken past its header is reported when it is finished, and draws nothing.
    TextureRef get(const std::string& name);
    // Waits for every picture asked for so far and puts it on the device. Broken ones are reported in
    // the order asked.
    void finishLoading();
    // Drops the textures that only the cache still holds.
    void freeUnused();
    bool holds(const std::string& name) const { return loaded.contains(name); }

private:
    struct Pending
    {
        std::string name;
        TextureRef texture;
        std::future<std::optional<DecodedPicture>> decoded;
        bool isDone = false;
        bool isBroken = false;
    };

    // Puts on the device what has been decoded so far; true when that is all that was asked for.
    bool uploadDecoded();
    // False when the picture turned out broken.
    bool upload(Pending& picture);

    PictureDecoder decoder;
    std::unordered_map<std::string, TextureRef> loaded;
    std::vector<Pending> pending;
};

// A texture of its own from the bytes of a picture file, decoded at once; null when they are none.
TextureRef decodeTexture(std::string_view bytes);

} // namespace engine
