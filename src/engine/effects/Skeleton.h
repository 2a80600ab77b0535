// Plays one animation of a skeleton once, from the moment its scene runs, and keeps the last pose.
// The skeleton's origin is the node's position. SkeletonData.h describes the two files.
#pragma once

#include "engine/effects/SkeletonData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Skeleton : public Node
{
public:
    Skeleton(const std::string& skeletonName, const std::string& atlasName, const std::string& animationName);

    void paintContent(Painter& painter, const Transform& world) const override;

private:
    SkeletonData data;
    TextureRef texture;
    float time = 0;
};

} // namespace engine
