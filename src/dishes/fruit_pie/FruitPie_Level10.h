// Decorate the baked pie with sweets, sprinkles and a fruit topping, each from its own category of a
// strip that drops from the top; half of the items open only after a video. Once each category has
// been used, Next freezes the pie into the dish picture, and it is eaten bite by bite until the camera
// leads to the closing screen.
#pragma once

#include "dishes/kitchen/Eating.h"
#include "dishes/kitchen/PieFilling.h"
#include "dishes/kitchen/ThumbnailStrip.h"
#include "dishes/kitchen/VideoLocks.h"

namespace game {

class FruitPie_Level10 : public StepScreen
{
public:
    FruitPie_Level10();

    // By the tags of their buttons.
    enum class Category
    {
        None = 0,
        Candy,
        Sprinkle,
        Fruit,
    };

private:
    struct Decorations
    {
        Button* button = nullptr;
        std::vector<Button*> items;
        float stripWidth = 0;
        VideoLocks locks;
        bool isOpened = false; // the sweets count as opened from the start
        int chosen = 0;        // the item number, from 1
        bool isUsed = false;
    };

    void addSprites() override;
    void addSelectionPanel();
    void addCategory(Category category);
    void lockItems(Category category);
    void addPie();
    void checkSchedule() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void onNextLevel() override;

    Decorations& decorations(Category category) { return categories[static_cast<int>(category) - 1]; }
    void btnAction(Category category);
    void itemChange(Category category, Button* item);
    // A sweet or a sprinkle where the finger is, if it is on one of the spots.
    void place(Category category);
    void countUse(Decorations& used);
    void DoneAction();
    void finishDecorating();

    Sprite* decorationPanel = nullptr;
    ThumbnailStrip decorationStrip;
    std::array<Decorations, 3> categories{};
    Category currentCategory = Category::None;
    int categoriesUsed = 0;
    Eating eating;

    Sprite* piePlate = nullptr;
    Sprite* mouldSprite = nullptr;
    Sprite* bakedTopSprite = nullptr;
    Sprite* toppingSprite = nullptr; // follows the finger that took it
    FillingPieces fillingPieces{};
    std::vector<Sprite*> decorationSpots;
    int touchEndCount = 0;
};

} // namespace game
