// The baked pudding is served on a plate; its picture is saved for the closing screen, which follows
// at once.
#pragma once

#include "dishes/step/StepScreen.h"
#include "engine/render/RenderTexture.h"

namespace game {

class Bread_Pudding_Level7 : public StepScreen
{
public:
    Bread_Pudding_Level7();

private:
    void addSprites() override;
    void GeneratingRenderTexture();
    void WaitToSaveFile();

    Sprite* servingPlate = nullptr;
    Sprite* readyPudding = nullptr;
    RenderTexture* dishSnapshot = nullptr;
};

} // namespace game
