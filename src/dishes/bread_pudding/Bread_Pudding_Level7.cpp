#include "dishes/bread_pudding/Bread_Pudding_Level7.h"

#include "dishes/kitchen/DishSnapshot.h"

namespace game {

Bread_Pudding_Level7::Bread_Pudding_Level7() : StepScreen({.isFinal = true}) {}

void Bread_Pudding_Level7::addSprites()
{
    dishSnapshot = addDishSnapshot(*this);
    servingPlate = addSprite("BP_screen5_plate.png", at(362, 473));
    readyPudding = servingPlate->addSprite("BP_screen5_ready_pudding1.png", servingPlate->centre(), 3);
    GeneratingRenderTexture();
    scheduleOnce(0.001, [this] { WaitToSaveFile(); });
}

// The picture is all that shows of the pudding, over the bare plate.
void Bread_Pudding_Level7::GeneratingRenderTexture()
{
    snapshotDish(*dishSnapshot, *this, *servingPlate);
    readyPudding->setVisible(false);
    dishSnapshot->setZ(11);
    dishSnapshot->save(dishPictureFile);
}

// The picture is on disk once a frame has been drawn since it was asked for.
void Bread_Pudding_Level7::WaitToSaveFile()
{
    ScreenManager::onLastScreen();
}

} // namespace game
