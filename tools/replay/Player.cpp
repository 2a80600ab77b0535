#include "replay/Player.h"

#include "dishes/kitchen/Eating.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace replay {

using namespace game;

namespace {

// A move that the gestures of a step do not describe. It returns false when it has none to make.
using OwnMove = bool (*)(Driver&);

bool tapPicture(Driver& game, std::string_view pictureName)
{
    const Sprite* sprite = game.find(pictureName);
    if (sprite)
        game.tap(spotOf(*sprite));
    return sprite != nullptr;
}

const Gesture* armedGesture()
{
    const auto* step = dynamic_cast<const StepScreen*>(&currentScreen());
    if (!step || !step->hasInput())
        return nullptr;
    for (const Gesture& gesture : step->expected())
        if (std::visit([](const auto& each) { return each.tool->tag() == tagArmed; }, gesture))
            return &gesture;
    return nullptr;
}

// The middle of what shows of a tool, clear of the banner.
Vec2 gripOf(const Node& tool)
{
    return Rect{{10, 110}, visibleSize() - Vec2{10, 10}}.clamp(spotOf(tool));
}

// Wipes the blade over the whole of the slice, row by row from the top, until the knife is taken away.
bool spreadCream(Driver& game)
{
    const auto* drag = std::get_if<Drag>(armedGesture());
    if (!drag || drag->tool->pictureName() != "AF_screen3_knife.png")
        return false;
    const auto step = share(&dynamic_cast<StepScreen&>(currentScreen()));
    const Rect slice = drag->target->boundingBox();
    const Vec2 blade = drag->probe.value_or(Vec2{});
    game.down(gripOf(*drag->tool));
    for (int row = 0; row <= 8 && step->isToolPicked(); ++row) {
        const float y = slice.max.y - slice.size().y * static_cast<float>(row) / 8;
        game.slide(Vec2{row % 2 ? slice.max.x : slice.min.x, y} - blade, 0.2);
        game.slide(Vec2{row % 2 ? slice.min.x : slice.max.x, y} - blade, 0.3);
    }
    game.lift();
    return true;
}

// Pours the first syrup that needs no video, and eats the roll once it is served.
bool pourAndEat(Driver& game)
{
    if (phaseOf(dynamic_cast<const StepScreen&>(currentScreen())) == DishPhase::Eating)
        return tapPicture(game, "AP_screen6_plate.png");
    return !game.find("decoration_syrup_2.png") && tapPicture(game, "decoration_syrup_thumb2.png");
}

// Swipes the oven's armed dial to the right, far enough to set it.
bool turnDial(Driver& game)
{
    const auto* drag = std::get_if<Drag>(armedGesture());
    if (!drag || drag->tool->pictureName() != "FP_screen7_oven_switch_alert1.png")
        return false;
    const Vec2 grip = gripOf(*drag->tool);
    game.down(grip);
    game.slide(grip + Vec2{120, 0}, 0.5);
    game.lift();
    return true;
}

// Takes the first fruit of the strip that needs no video and is still to be had, and first scrolls the
// strip, slowly so that it stops where the finger does, until that fruit is in its window.
bool chooseFruit(Driver& game)
{
    const Sprite* strip = game.find("selection_grid_1.png");
    if (armedGesture() || !strip || strip->isBusy())
        return false;
    for (const auto& child : strip->children()) {
        const auto* window = dynamic_cast<const ScrollView*>(child.get());
        if (!window)
            continue;
        const Rect box = window->toWorld().apply(Rect{{}, window->size()});
        for (const auto& item : window->content()->children()) {
            const auto* thumbnail = dynamic_cast<const Button*>(item.get());
            if (!thumbnail || !thumbnail->isEnabled() ||
                std::ranges::any_of(thumbnail->children(),
                                    [](const auto& lock) { return lock->isVisible(); }))
                continue;
            const Vec2 spot = spotOf(*thumbnail);
            if (box.contains(spot)) {
                game.tap(spot);
                return true;
            }
            const float half = box.size().x / 2;
            game.down(box.centre());
            game.slide(box.centre() + Vec2{std::clamp(box.centre().x - spot.x, -half, half), 0}, 0.5);
            game.wait(0.2);
            game.lift();
            return true;
        }
    }
    return false;
}

// Chooses the first cutter that needs no video.
bool chooseCutter(Driver& game)
{
    return tapPicture(game, "FP_screen7_mold_2.png");
}

// Puts the second item of each category on the pie, which needs no video, and eats the pie once it is
// served.
// A name made of the prefix, a number and ".png", such as "FP_candy7.png" but not "FP_candy_thumb7.png".
bool isNumbered(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix) || !name.ends_with(".png"))
        return false;
    const std::string_view number = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

// Uses each category once, with an even item, which needs no video, of those the strip shows.
bool decoratePie(Driver& game)
{
    if (phaseOf(dynamic_cast<const StepScreen&>(currentScreen())) == DishPhase::Eating)
        return tapPicture(game, "FP_screen9_pie_plate.png");
    constexpr std::string_view categories[][3] = {
        {"BT_Candy.png", "FP_candy_thumb", "FP_candy"},
        {"BT_Sprinkle.png", "FP_sprinkles_thumb", "FP_sprinkles"},
        {"BT_Fruit.png", "decoration_fruit_thumb", "decoration_fruit_"},
    };
    const auto shown = game.visibleSprites();
    for (const auto& category : categories) {
        const std::string_view button = category[0];
        const std::string_view thumbnail = category[1];
        const std::string_view onPie = category[2];
        if (std::ranges::any_of(
                shown, [&](const Sprite* sprite) { return isNumbered(sprite->pictureName(), onPie); }))
            continue;
        // Of the strip's items, the one nearest its middle: those at its ends may be clipped.
        const Sprite* strip = game.find("selection_grid_1.png");
        const Sprite* free = nullptr;
        for (const Sprite* sprite : shown) {
            const std::string& name = sprite->pictureName();
            if (!strip || !isNumbered(name, thumbnail) || (name[name.size() - 5] - '0') % 2 != 0)
                continue;
            const auto away = [&](const Sprite* item) {
                return std::abs(spotOf(*item).x - spotOf(*strip).x);
            };
            if (!free || away(sprite) < away(free))
                free = sprite;
        }
        if (!free)
            return tapPicture(game, button);
        game.tap(spotOf(*free));
        // The middle of the pie is one of the places for sweets.
        return onPie.starts_with("decoration") || tapPicture(game, "FP_screen6_bake_pie.png");
    }
    return false;
}

const PageView* findPageView(const Node& node)
{
    if (const auto* pages = dynamic_cast<const PageView*>(&node))
        return pages;
    for (const auto& child : node.children())
        if (const PageView* pages = findPageView(*child))
            return pages;
    return nullptr;
}

// Opens the dish on the page in view, or turns back from the last page, which holds another game.
bool chooseDish(Driver& game)
{
    const PageView* pages = findPageView(currentScreen());
    if (!pages)
        return false;
    const int page = pages->currentPage();
    if (page + 1 >= pages->pageCount())
        return tapPicture(game, "BT_Scroll_privious.png");
    game.tap(spotOf(*pages->content()->children()[static_cast<std::size_t>(page)]->children().front()));
    return true;
}

const std::map<std::string_view, OwnMove> ownMoves = {
    {"LevelSelect", chooseDish},
    {"Splash", [](Driver& game) { return tapPicture(game, "play_btn1.png"); }},
    {"LastScreen", [](Driver& game) { return tapPicture(game, "BT_Home.png"); }},
    {"Apple_Roll_Level3_1", spreadCream},
    {"Bread_Pudding_Level6", turnDial},
    {"FruitPie_Level7_1", chooseCutter},
    {"FruitPie_Level8", turnDial},
    {"Apple_Roll_Level6", pourAndEat},
    {"FruitPie_Level4", chooseFruit},
    {"FruitPie_Level10", decoratePie},
};

bool closePopup(Driver& game)
{
    return tapPicture(game, "BT_Exit_Close.png") || tapPicture(game, "BT_No.png") ||
           tapPicture(game, "web_close.png");
}

// Carries the tool to its target, and works it there for a while if it is still in the hand.
void perform(Driver& game, const Drag& drag)
{
    const auto step = share(&dynamic_cast<StepScreen&>(currentScreen()));
    const Vec2 goal = spotOf(*drag.target) - drag.probe.value_or(Vec2{});
    game.down(gripOf(*drag.tool));
    game.slide(goal, 0.5);
    for (int round = 0; round < 8 && step->isToolPicked(); ++round)
        game.circle(goal, {40, 30}, 0.25);
    game.lift();
}

void fumble(Driver& game, const Node& tool)
{
    const Vec2 grip = gripOf(tool);
    game.drag(grip, grip + Vec2{4, 4}, 0.05);
}

bool makeStepMove(Driver& game)
{
    const auto* step = dynamic_cast<const StepScreen*>(&currentScreen());
    if (step && step->nextButton->isVisible() && step->nextButton->isEnabled()) {
        game.tap(spotOf(*step->nextButton));
        return true;
    }
    const auto own = ownMoves.find(game.screen());
    if (own != ownMoves.end() && own->second(game))
        return true;

    const Gesture* gesture = armedGesture();
    if (const auto* tap = std::get_if<Tap>(gesture))
        game.tap(gripOf(*tap->tool));
    else if (const auto* drag = std::get_if<Drag>(gesture))
        perform(game, Drag(*drag));
    return gesture != nullptr;
}

} // namespace

GameScreen& currentScreen()
{
    return dynamic_cast<GameScreen&>(*scenes().current()->children().front());
}

void makeMove(Driver& game)
{
    if (scenes().isChanging() || !(currentScreen().hasInput() ? makeStepMove(game) : closePopup(game)))
        game.frame();
    else
        game.wait(0.1);
}

bool finishScreen(Driver& game, bool clumsy)
{
    const std::string screen = game.screen();
    const double deadline = game.now() + 300;
    const Node* fumbled = nullptr;
    while (game.screen() == screen && game.now() < deadline && !game.engine().hasQuit()) {
        const auto* drag = clumsy ? std::get_if<Drag>(armedGesture()) : nullptr;
        if (drag && std::exchange(fumbled, drag->tool) != drag->tool)
            fumble(game, *drag->tool);
        else
            makeMove(game);
    }
    return game.screen() != screen;
}

} // namespace replay
