// Three rounds: a strip of eight fruits comes down, the player taps one, and it is cut on the board with
// the knife, two to five strokes a fruit. Half of the fruits open only after a video. The choices go to
// the later screens in Fruit_Number.
#pragma once

#include "dishes/kitchen/ThumbnailStrip.h"
#include "dishes/kitchen/VideoLocks.h"
#include "dishes/step/StepScreen.h"

namespace game {

class FruitPie_Level4 : public StepScreen
{
public:
    FruitPie_Level4();

private:
    static constexpr int fruitCount = 8;
    static constexpr int mostSlices = 5;

    enum class Task
    {
        ShowCut = 2,
        RestingKnife,
        WholeFruitAgain,
    };

    void addSprites() override;
    void addStrip();
    void enterStage() override;
    void checkSchedule() override;
    void touchBegan() override;

    void btnAction(Button* button);
    // Points at the strip while a fruit is to be chosen, else arms the knife.
    void pointTheWay();
    Action pointsTheWay();
    bool knifeLiesOnBoard() const;
    Drag knifeDrag();

    void KnifeAction();
    Action afterStroke();
    void DelayTask(Task task);
    Action task(Task task);
    void slideOff();

    Sprite* selectionStrip = nullptr;
    ThumbnailStrip fruitStrip;
    VideoLocks videoLocks;
    std::array<Sprite*, fruitCount> fruitTicks{};
    std::array<Sprite*, fruitCount> fruitSprites{};
    // By fruit, those that fall into slices; unused places stay null.
    std::array<std::array<Sprite*, mostSlices>, fruitCount> fruitSlices{};
    Sprite* knife = nullptr;
    Sprite* dropZone = nullptr; // the cut mark: never seen, only its box counts

    int currentFruit = 0;
    bool isFruitChosen = false; // from the choice until its last cut starts
};

} // namespace game
