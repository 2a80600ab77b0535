/*
 * Poses a tree of bones at one moment and draws the pictures that hang on them. The constructor
 * parses the atlas, then the skeleton against it, and schedules a callback that adds up `time`.
 * paintContent() works out each pose afresh from that time, so nothing else here changes after
 * construction.
 */
#include "engine/effects/Skeleton.h"

#include "engine/core/Services.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {

Skeleton::Skeleton(const std::string& skeletonName, const std::string& atlasName,
                   const std::string& animationName)
{
    const auto atlas = Atlas::parse(files().readAsset(atlasName));
    auto parsed =
        atlas ? SkeletonData::parse(files().readAsset(skeletonName), *atlas, animationName) : std::nullopt;
    // Without both assets there is no texture and no running time, and nothing is painted.
    if (!atlas || !parsed) {
        files().reportMissing(atlas ? skeletonName : atlasName);
        return;
    }
    data = std::move(*parsed);
    texture = textures().get(atlas->picture);
    scheduleEveryFrame([this](double seconds) { time += static_cast<float>(seconds); });
}

void Skeleton::paintContent(Painter& painter, const Transform& world) const
{
    if (!texture)
        return;
    std::vector<Transform> poses;
    poses.reserve(data.bones.size());
    for (const auto& bone : data.bones) {
        const Transform local = Transform::of(bone.position + bone.translate.at(time, {}),
                                              bone.rotation + bone.rotate.at(time, {}).x,
                                              bone.stretch.at(time, {1, 1}) * bone.scale);
        // The parent's pose is already in the list, because SkeletonData::parse() refuses a bone
        // that comes before its parent.
        poses.push_back((bone.parent ? poses[*bone.parent] : world) * local);
    }
    for (const auto& slot : data.slots) {
        // A share of 0.5 in a node of opacity 200 shows at 100; a slot that comes to 0 is not
        // drawn.
        const float share = std::clamp(slot.fade.at(time, {slot.opacity, 0}).x, 0.0F, 1.0F);
        if (const auto shown = static_cast<int>(share * static_cast<float>(opacity())); shown > 0)
            painter.picture(*texture, slot.region,
                            poses[slot.bone] * Transform::of(slot.position - slot.region.centre()),
                            white.faded(shown));
    }
}

} // namespace engine
