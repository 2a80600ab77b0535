// A jointed picture and its animations, as read from two assets.
//
// The atlas is text: the name of one picture on the first line, then a line "name x y width height"
// for each region, in pixels from the picture's lower left.
//
// The skeleton is JSON. Only names and regions are required, and a parent comes before its children:
//   { "bones": [{"name": "arm", "parent": "body", "x": 0, "y": 0, "rotation": 0, "scale": 1}],
//     "slots": [{"name": "hand", "bone": "arm", "region": "glove", "x": 0, "y": 0, "opacity": 1}],
//     "animations": {"wave": {
//       "bones": {"arm": {"translate": [[0, 0, 0], [0.5, 10, 40, "out"]], "rotate": [[0, 0], [1, 90]],
//                         "scale": [[0, 1, 1], [1, 2, 2]]}},
//       "slots": {"hand": {"opacity": [[0, 0], [0.2, 1, "step"]]}}}} }
// Slots are drawn in their order, each region centred on (x, y) of its bone. A key is a time, its
// values, and how it is reached from the key before: "linear" (the default), "in", "out", "smooth"
// or "step". Translation and rotation add to the bone's own, scale multiplies it, opacity replaces
// the slot's. The first key holds before its time and the last after it.
#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json;

class Timeline
{
public:
    Timeline() = default;
    // Each key has `valueCount` values; a single one is the x of the result.
    Timeline(const Json& keyList, std::size_t valueCount);

    Vec2 at(float time, Vec2 withoutKeys) const;

private:
    struct Key
    {
        float time = 0;
        Vec2 value;
        float (*ease)(float) = nullptr;
    };
    std::vector<Key> keys;
};

struct Atlas
{
    std::string picture;
    std::map<std::string, Rect> regions;

    static std::optional<Atlas> parse(const std::string& text);
};

// The skeleton with the timelines of one of its animations.
struct SkeletonData
{
    struct Bone
    {
        std::string name;
        std::optional<std::size_t> parent;
        Vec2 position;
        float rotation = 0;
        float scale = 1;
        Timeline translate;
        Timeline rotate;
        Timeline stretch;
    };

    struct Slot
    {
        std::size_t bone = 0;
        Rect region;
        Vec2 position;
        float opacity = 1;
        Timeline fade;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;

    // Nothing when the animation, or a bone or region that is named, does not exist.
    static std::optional<SkeletonData> parse(std::string_view text, const Atlas& atlas,
                                             const std::string& animationName);
};

} // namespace engine
