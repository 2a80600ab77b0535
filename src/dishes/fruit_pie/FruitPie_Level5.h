// The pie's filling: three plates of the chosen fruits are tipped into the bowl, flour, sugar and
// cinnamon go over them, lemon zest is rubbed in on a grater, lemon juice is poured, and a spoon stirs it
// all until the pieces are glazed.
#pragma once

#include "dishes/kitchen/Condiments.h"
#include "dishes/kitchen/PieFruits.h"
#include "dishes/kitchen/Stirring.h"

namespace game {

class FruitPie_Level5 : public StepScreen
{
public:
    FruitPie_Level5();

    static constexpr int pieceCount = 12; // of each fruit
    // Null where the fruit's slot holds no fruit.
    using Pieces = std::array<Sprite*, pieceCount>;

private:
    void addSprites() override;
    void addBowl();
    void addTools();
    void addFruitPieces();
    void enterStage() override;

    Drag carry(Sprite* tool, Vec2 rest, Hint hint, Vec2 dropHint, void (FruitPie_Level5::*onDrop)());
    void bringPlate(int fruit);
    void dropPlate();
    void PalteAction();
    void pourFlour();
    void pourSugar();
    void shakeCinnamon();
    void bringGrater();
    void lemonOnGrater();
    void expectRub(Vec2 hint);
    void rub();
    void zestPatchDone();
    void pourJuice();
    void expectStirring();
    void stir();
    void mixTick();
    void MixAction();
    void FruitMixAction();
    void showMixPictures(Coat coat);

    Sprite* detectArea = nullptr; // over the bowl, where stirring counts
    Sprite* dropZone = nullptr;   // where the tool of the stage is tipped out
    Sprite* bowlSprite = nullptr;
    Sprite* mixLayer = nullptr; // holds the pieces while they are stirred
    Sprite* flourLayer = nullptr;
    Sprite* sugarLayer = nullptr;
    Sprite* cinnamonLayer = nullptr;
    std::array<Sprite*, 2> zestPatches{};
    Sprite* juiceHolder = nullptr;
    Sprite* juiceLayer = nullptr;

    Sprite* fruitPlate = nullptr;
    std::array<Pieces, fruitSlotCount> platePieces{};
    std::array<Pieces, fruitSlotCount> bowlPieces{};
    std::array<Pieces, fruitSlotCount> mixPieces{};
    TimerId transfer = 0;
    int plateFruit = 0;    // 1 to 3: the slot of the fruit that the plate brought
    int progressIndex = 0; // the plate's next piece, counting down; or how far the mix has come
    bool hasSpoken = false;

    Sprite* flourBag = nullptr;
    Particles* flourParticle = nullptr;
    Sprite* sugarBowl = nullptr;
    Sprite* sugarFill = nullptr;
    Particles* sugarParticle = nullptr;
    Shaker cinnamonShaker;
    Sprite* grater = nullptr;
    Sprite* graterLemon = nullptr; // the lemon as it is rubbed
    Particles* zestParticle = nullptr;
    Throttle rubStep{0.1};
    Throttle scrubSound{0.76};
    Sprite* lemon = nullptr;
    LemonBottle juiceBottle;
    Sprite* mixSpoon = nullptr;
    Stirring stirring;
    bool isMixShown = false;
};

} // namespace game
