/*
 * Turns the atlas and skeleton assets into plain structures that can be posed at any time.
 * Atlas::parse() has to come first, because SkeletonData::parse() looks up each slot's region in
 * its result. Slots keep bone indices and copied rectangles, so the atlas is not needed
 * afterwards. A Timeline sorts its keys once, and at() then finds the pair round a moment by
 * binary search.
 */
#include "engine/effects/SkeletonData.h"

#include "engine/actions/Actions.h"
#include "engine/storage/Json.h"

#include <sstream>

namespace engine {
namespace {

Ease easeNamed(const std::string& name)
{
    if (name == "in")
        return [](float t) { return t * t; };
    if (name == "smooth")
        return [](float t) { return t * t * (3 - 2 * t); };
    // Stays at the value of the key before until this key's own time comes.
    if (name == "step")
        return [](float) { return 0.0F; };
    // An unknown or missing name is linear.
    return name == "out" ? easeOut : linear;
}

Vec2 positionOf(const Json& entry)
{
    return {entry["x"].number().value_or(0), entry["y"].number().value_or(0)};
}

// Of bones with the same name the first is found, and a missing name matches none.
std::optional<std::size_t> findBone(const std::vector<SkeletonData::Bone>& bones, const Json& name)
{
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name.string())
            return i;
    return std::nullopt;
}

} // namespace

Timeline::Timeline(const Json& keyList, std::size_t valueCount)
{
    for (const Json& key : keyList.elements()) {
        // The easing follows the values: at index 3 in [0.5, 10, 40, "out"], at index 2 in [0.2,
        // 1, "step"]. With a single value, x and y both get it.
        const auto number = [&key](std::size_t index) { return key[index].number().value_or(0); };
        keys.push_back({number(0),
                        {number(1), number(valueCount)},
                        easeNamed(key[valueCount + 1].string().value_or(""))});
    }
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Vec2 Timeline::at(float time, Vec2 withoutKeys) const
{
    if (keys.empty())
        return withoutKeys;
    // The first key later than `time`, so the two keys used below differ in time and the division
    // is not by zero. From 0 at second 0 to 90 at second 1, a linear key gives 45 at 0.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    return lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

std::optional<Atlas> Atlas::parse(const std::string& text)
{
    Atlas atlas;
    std::istringstream lines(text);
    std::getline(lines, atlas.picture);
    std::string name;
    // Stops at the first entry that does not fit. Names are split at white space, so they cannot
    // contain any.
    for (Vec2 corner, size; lines >> name >> corner.x >> corner.y >> size.x >> size.y;)
        atlas.regions[name] = {corner, corner + size};
    return atlas.regions.empty() ? std::nullopt : std::optional(atlas);
}

std::optional<SkeletonData> SkeletonData::parse(std::string_view text, const Atlas& atlas,
                                                const std::string& animationName)
{
    const Json document = Json::parse(text);
    const Json animation = document["animations"][animationName];
    if (!animation.exists())
        return std::nullopt;

    SkeletonData data;
    for (const Json& bone : document["bones"].elements()) {
        const std::string name = bone["name"].string().value_or("");
        // Searched among the bones read so far, so a stored parent index is smaller than the
        // bone's own, and a loop of parents is impossible.
        const auto parent = findBone(data.bones, bone["parent"]);
        if (bone["parent"].exists() && !parent)
            return std::nullopt;
        const Json timelines = animation["bones"][name];
        data.bones.push_back({name, parent, positionOf(bone), bone["rotation"].number().value_or(0),
                              bone["scale"].number().value_or(1), Timeline(timelines["translate"], 2),
                              Timeline(timelines["rotate"], 1), Timeline(timelines["scale"], 2)});
    }
    for (const Json& slot : document["slots"].elements()) {
        const auto bone = findBone(data.bones, slot["bone"]);
        const auto region = atlas.regions.find(slot["region"].string().value_or(""));
        // Refused here, so that drawing can use the index and the region without a check.
        if (!bone || region == atlas.regions.end())
            return std::nullopt;
        const Json timelines = animation["slots"][slot["name"].string().value_or("")];
        data.slots.push_back({*bone, region->second, positionOf(slot), slot["opacity"].number().value_or(1),
                              Timeline(timelines["opacity"], 1)});
    }
    return data;
}

} // namespace engine
