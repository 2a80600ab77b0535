#include "dishes/bread_pudding/Bread_Pudding_Level3.h"

#include <span>

namespace game {
namespace {

enum class Stage
{
    CutFirstLoaf = 1,
    CarryFirstLoaf,
    CutSecondLoaf,
    CarrySecondLoaf,
};

constexpr Vec2 loafParking{-323, 400};
constexpr Vec2 loafSpot{460, 468}; // the cut-off pieces stand here too, in the loaf's frame
constexpr Vec2 plateSpot{128, 641};
constexpr Vec2 knifeParking{1184, 460};
constexpr Vec2 knifeRest{520, 460};
constexpr Vec2 secondKnifeRest{445, 490};
constexpr Vec2 firstGuide{462, 465};
constexpr Vec2 secondLoafGuide{462, 452};
constexpr Vec2 secondGuide{365, 465};
constexpr Vec2 acrossGuide{465, 470};

// On the plate: the first loaf's six cubes, then the second's.
constexpr Vec2 plateCubeSpots[] = {{186, 82},  {43, 68},  {88, 98}, {95, 52},  {163, 48}, {138, 96},
                                   {108, 127}, {200, 68}, {65, 49}, {130, 49}, {117, 76}, {152, 75}};
constexpr int cubesInLoaf = 6;

std::string loaf(int picture)
{
    return formatted("BP_screen3_bread_cut_%d.png", picture);
}

} // namespace

Bread_Pudding_Level3::Bread_Pudding_Level3()
    : StepScreen({.banner = Banner::Hidden,
                  .tableOffset = 338,
                  .voice = "Bread_Pudding3.mp3",
                  .voiceLength = 1.92,
                  .missStopsSounds = false,
                  .startsWithInput = true,
                  .next = ScreenManager::onBread_Pudding_Level4})
{
}

void Bread_Pudding_Level3::addSprites()
{
    // Not even in a debug build: the screen moves on by itself.
    nextButton->setEnabled(false);
    nextButton->setVisible(false);

    breadPlate = addSprite("BP_screen2_bread_plate.png", at(-572, 641));
    breadPlate->setScale(0.97F * scaleFactorMin);
    for (int cube = 0; cube < std::ssize(plateCubes); ++cube) {
        plateCubes[cube] = breadPlate->addSprite(
            formatted("BP_screen2_bread_piece_%d.png", cube % cubesInLoaf + 1), plateCubeSpots[cube]);
        plateCubes[cube]->setVisible(false);
    }

    addSprite("FP_screen4_chopping_board.png", at(387, 440));
    loafSprite = addSprite(loaf(1), at(loafParking));
    slidingPiece = addSprite(loaf(3), at(loafSpot));
    restingPiece = addSprite(loaf(4), at(loafSpot));
    for (Sprite* piece : {slidingPiece, restingPiece})
        piece->setVisible(false);

    knife = Knife(*this);
    knife.sprite->setPosition(at(knifeParking));
    knife.hint->setPosition(knife.sprite->centre() + Vec2{35, 0});
    secondKnife = Knife(*this, "FP_screen4_knife2.png");
    secondKnife.sprite->setPosition(at(secondKnifeRest));
    secondKnife.sprite->setVisible(false);
    secondKnife.hint->setPosition(secondKnife.sprite->centre() + Vec2{0, -40});

    verticalCutLine = addSprite("BP_screen3_Cutting_line.png", at(firstGuide));
    verticalCutLine->setScale(Vec2{1, 1.2F} * scaleFactorMin);
    horizontalCutLine = addSprite("BP_screen3_Cutting_line1.png", at(acrossGuide));
    horizontalCutLine->setScale(Vec2{1.7F, 1} * scaleFactorMin);
    for (Sprite* guide : {verticalCutLine, horizontalCutLine})
        guide->setVisible(false);

    dropZone = addZone(at(plateSpot));

    logTouches(TouchPhase::Moved, "Move");
    logTouches(TouchPhase::Moved, "nodeAlert", breadPlate);
}

void Bread_Pudding_Level3::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::CutFirstLoaf:
        bringLoaf();
        return knife.sprite->run(moveTo(0.7, at(knifeRest)), voice(), arm());
    case Stage::CutSecondLoaf:
        setBread();
        bringLoaf();
        return knife.sprite->run(moveTo(0.7, at(knifeRest)), arm());
    case Stage::CarryFirstLoaf:
        expectCarry();
        return breadPlate->run(moveTo(0.7, at(plateSpot)), arm());
    case Stage::CarrySecondLoaf:
        expectCarry();
        return HandIndication();
    }
}

void Bread_Pudding_Level3::bringLoaf()
{
    expectCut();
    loafSprite->run(moveTo(0.7, at(loafSpot)));
    verticalCutLine->run(wait(0.7), show());
}

// The standing knife makes the first two strokes, the lying one the last. Touch stays on meanwhile,
// and only the knife whose stroke is next answers. A tap may come before the guide of its stroke has
// shown, and the guide must not show up after it.
void Bread_Pudding_Level3::expectCut()
{
    const auto startStroke = [this](Sprite* guide) {
        guide->stopAllActions();
        guide->setVisible(false);
        KnifeAction();
    };
    Tap cut = workCount < 2 ? knife.tap([this, startStroke] {
        knife.turnEdgeOn();
        startStroke(verticalCutLine);
    })
                            : secondKnife.tap([this, startStroke] { startStroke(horizontalCutLine); });
    cut.locksInput = false;
    expect(std::move(cut));
}

void Bread_Pudding_Level3::KnifeAction()
{
    ++workCount;
    run(slicingSound());
    const Action cutDone = call(this, &Bread_Pudding_Level3::afterStroke);
    switch (workCount) {
    case 1:
        expectCut();
        return knife.sprite->run(moveTo(0.5, at(470, 460)), moveTo(1.5, at(470, 305)), cutDone,
                                 moveTo(1, at(395, 425)), arm());
    case 2:
        expectCut();
        return knife.sprite->run(place(at(380, 425)), moveTo(1.5, at(380, 285)), cutDone, arm());
    default:
        return secondKnife.sprite->run(moveTo(1.5, at(750, 490)), cutDone, wait(0.3),
                                       moveTo(1, at(1550, 490)), nextStage());
    }
}

// What a stroke cuts off slides 40 points away from the loaf; the guide moves on to the next stroke.
void Bread_Pudding_Level3::afterStroke()
{
    const Action slide = moveBy(0.5, {40 * scaleFactorX, 0});
    switch (workCount) {
    case 1:
        loafSprite->setPicture(loaf(2));
        slidingPiece->run(show(), slide, hide());
        restingPiece->run(wait(0.5), show());
        verticalCutLine->run(moveTo(1, at(secondGuide)));
        verticalCutLine->run(wait(1), show());
        return;
    case 2:
        loafSprite->setPicture(loaf(5));
        slidingPiece->run(picture(loaf(6)), place(at(loafSpot)), show(), slide, place(at(loafSpot)),
                          picture(loaf(7)), call([this] { loafSprite->setPicture(loaf(8)); }));
        verticalCutLine->setVisible(false);
        horizontalCutLine->run(wait(0.5), show());
        knife.sprite->run(wait(0.5), hide());
        secondKnife.sprite->run(wait(0.5), show());
        return;
    default:
        for (Sprite* piece : {restingPiece, slidingPiece})
            piece->setVisible(false);
        loafSprite->setPicture(loaf(9));
    }
}

// The diced loaf is carried whole; let go away from the plate, it goes back onto the board.
void Bread_Pudding_Level3::expectCarry()
{
    expect(Drag{.tool = loafSprite,
                .rest = at(loafSpot),
                .hint = bob(at(450, 650)),
                .dropHint = bob(at(plateSpot) + Vec2{0, 100 * scaleFactorMin}),
                .target = dropZone,
                .heldPicture = "BP_screen3_bread_cut_10.png",
                .returnTime = 0.3,
                .onDrop = [this] { putOnPlate(); },
                .onRelease =
                    [this] {
                        loafSprite->setPicture(loaf(9));
                        returnTool();
                    }});
}

// On the plate the loaf falls apart into its cubes. After the second the screen moves on by itself.
void Bread_Pudding_Level3::putOnPlate()
{
    acceptDrop();
    const bool isFirst = ++loavesPlated == 1;
    loafSprite->run(moveTo(0.5, breadPlate->position()));
    loafSprite->run(wait(0.3), hide(), burstOn(breadPlate), wait(1),
                    isFirst ? nextStage()
                            : sequence(call(this, &StepScreen::TouchStatus, false), wait(1), leave()));
    for (Sprite* cube : std::span(plateCubes).subspan(isFirst ? 0 : cubesInLoaf, cubesInLoaf))
        cube->run(wait(0.3), show());
}

// The second loaf comes whole, and the knives wait where they waited for the first.
void Bread_Pudding_Level3::setBread()
{
    loafSprite->setPicture(loaf(1));
    loafSprite->setPosition(at(loafParking));
    loafSprite->setVisible(true);
    slidingPiece->setPicture(loaf(3));
    restingPiece->setPicture(loaf(4));
    for (Sprite* piece : {slidingPiece, restingPiece}) {
        piece->setPosition(at(loafSpot));
        piece->setVisible(false);
    }
    knife.sprite->setPicture("FP_screen4_knife.png");
    knife.sprite->setPosition(at(knifeParking));
    knife.sprite->setVisible(true);
    secondKnife.sprite->setPosition(at(secondKnifeRest));
    secondKnife.sprite->setVisible(false);
    verticalCutLine->setPosition(at(secondLoafGuide));
    horizontalCutLine->setPosition(at(acrossGuide));
    for (Sprite* guide : {verticalCutLine, horizontalCutLine})
        guide->setVisible(false);
}

} // namespace game
