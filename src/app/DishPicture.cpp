/*
 * Draws a scene into an off-screen texture of the visible size and saves it to a file, from which
 * a later call decodes a new texture.
 */
#include "app/DishPicture.h"

#include "app/GameState.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

#include <vector>

namespace game {

using namespace engine;

bool saveDishPicture(const Node& scene, std::initializer_list<Node*> leftOut)
{
    std::vector<std::pair<Node*, bool>> shown;
    for (Node* node : leftOut) {
        // The earlier visibility is kept so that a node that was already hidden stays hidden. List
        // a node once only: a second entry would record it as hidden and be restored last.
        shown.emplace_back(node, node->isVisible());
        node->setVisible(false);
    }
    auto* picture = create<RenderTexture>(visibleSize());
    picture->draw({&scene});
    for (const auto& [node, visible] : shown)
        node->setVisible(visible);
    return picture->save(dishPictureFile);
}

TextureRef loadDishPicture()
{
    TextureRef picture = decodeTexture(readFile(files().writablePath(dishPictureFile)));
    if (!picture)
        logLine("There is no dish picture to show in %s", dishPictureFile);
    return picture;
}

} // namespace game
