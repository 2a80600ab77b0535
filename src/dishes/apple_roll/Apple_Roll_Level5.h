// Light the stove and pour oil into the pan; fry the three coated rolls there one after another,
// turning each over with the skimmer and lifting it onto the serving plate; then switch the stove off.
#pragma once

#include "dishes/kitchen/Stove.h"

namespace game {

class Apple_Roll_Level5 : public StepScreen
{
public:
    Apple_Roll_Level5();

private:
    static constexpr int rollCount = 3;

    void addSprites() override;
    void addPan();
    void addOilBottle();
    void enterStage() override;

    void lightStove();
    void pourOil();
    void expectPlateRolls();
    Drag plateRollDrag(int index);
    void fryRoll(int index);
    Drag skimmerDrag(Node* target);
    void moveSkimmer();
    void turnRoll();
    void fryOtherSide();
    void liftRoll();
    void serveRoll();
    void switchOff();

    Sprite* currentRoll() const { return rollSprites.at(currentIndex); }
    Action browned(const char* pictureName) const;

    Sprite* dropZone = nullptr;    // over the pan
    Sprite* servingZone = nullptr; // over the serving plate
    Stove stove;
    Sprite* panSprite = nullptr;
    Sprite* panOil = nullptr;
    Particles* fryParticle = nullptr;
    Sprite* oilBottle = nullptr;
    Sprite* bottleOil = nullptr;
    Sprite* oilStream = nullptr;
    Sprite* coatedRollsPlate = nullptr;
    std::array<Sprite*, rollCount> rollSprites{};
    std::array<bool, rollCount> isFried{};
    int currentIndex = 0;  // of the roll picked last
    bool isTurned = false; // the roll in the pan has been turned over
    Sprite* skimmerSprite = nullptr;
    Sprite* liftedRoll = nullptr; // on the skimmer
    Sprite* servingPlate = nullptr;
};

} // namespace game
