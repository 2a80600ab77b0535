/*
 * Maps the name of a screen to the function that builds it and the transition that brings it in.
 * open looks up the name it is given and restart the name of the running scene, and both pass the
 * row to goToScene, which frees textures, builds the scene and hands it to the engine. The name
 * ties this together: it is given to the scene as it is built, and restart relies on finding it in
 * the table again.
 */
#include "app/ScreenManager.h"

#include "app/GameState.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scenes.h"

#include "dishes/apple_roll/Apple_Roll_Level1.h"
#include "dishes/apple_roll/Apple_Roll_Level2.h"
#include "dishes/apple_roll/Apple_Roll_Level3.h"
#include "dishes/apple_roll/Apple_Roll_Level3_1.h"
#include "dishes/apple_roll/Apple_Roll_Level4.h"
#include "dishes/apple_roll/Apple_Roll_Level5.h"
#include "dishes/apple_roll/Apple_Roll_Level6.h"
#include "dishes/bread_pudding/Bread_Pudding_Level1.h"
#include "dishes/bread_pudding/Bread_Pudding_Level2.h"
#include "dishes/bread_pudding/Bread_Pudding_Level3.h"
#include "dishes/bread_pudding/Bread_Pudding_Level4.h"
#include "dishes/bread_pudding/Bread_Pudding_Level5.h"
#include "dishes/bread_pudding/Bread_Pudding_Level6.h"
#include "dishes/bread_pudding/Bread_Pudding_Level7.h"
#include "dishes/fruit_pie/FruitPie_Level1.h"
#include "dishes/fruit_pie/FruitPie_Level10.h"
#include "dishes/fruit_pie/FruitPie_Level2.h"
#include "dishes/fruit_pie/FruitPie_Level3.h"
#include "dishes/fruit_pie/FruitPie_Level4.h"
#include "dishes/fruit_pie/FruitPie_Level5.h"
#include "dishes/fruit_pie/FruitPie_Level6.h"
#include "dishes/fruit_pie/FruitPie_Level7_1.h"
#include "dishes/fruit_pie/FruitPie_Level7_2.h"
#include "dishes/fruit_pie/FruitPie_Level8.h"
#include "dishes/fruit_pie/FruitPie_Level8_0.h"
#include "dishes/fruit_pie/FruitPie_Level9.h"
#include "screens/LastScreen.h"
#include "screens/LevelSelect.h"
#include "screens/Splash.h"

namespace game {
namespace {

// One instance for each screen class, all with the same signature, so that the table can hold them
// as plain function pointers.
template <typename Screen>
Scene* createScene(std::string_view name)
{
    auto* scene = create<Scene>(std::string(name));
    scene->addChild(create<Screen>());
    return scene;
}

struct Row
{
    std::string_view name;
    Scene* (*createScene)(std::string_view);
    Transition transition;
    // Left out in the rows of the dishes, so a new row counts as a step of a dish unless it says
    // otherwise.
    bool isDishStep = true;
};

constexpr Transition cut;
constexpr Transition quickFade{Transition::Kind::Fade, 0.2};
constexpr Transition slowFade{Transition::Kind::Fade, 0.5};
constexpr Transition moveIn{Transition::Kind::MoveInFromTop, 0.5};
constexpr bool aroundTheDishes = false;

// clang-format off
constexpr Row screens[] = {
    {"Splash",               createScene<Splash>,               cut,      aroundTheDishes},
    {"LevelSelect",          createScene<LevelSelect>,          moveIn,   aroundTheDishes},
    {"LastScreen",           createScene<LastScreen>,           slowFade, aroundTheDishes},

    {"Apple_Roll_Level1",    createScene<Apple_Roll_Level1>,    quickFade},
    {"Apple_Roll_Level2",    createScene<Apple_Roll_Level2>,    quickFade},
    {"Apple_Roll_Level3",    createScene<Apple_Roll_Level3>,    quickFade},
    {"Apple_Roll_Level3_1",  createScene<Apple_Roll_Level3_1>,  quickFade},
    {"Apple_Roll_Level4",    createScene<Apple_Roll_Level4>,    slowFade},
    {"Apple_Roll_Level5",    createScene<Apple_Roll_Level5>,    slowFade},
    {"Apple_Roll_Level6",    createScene<Apple_Roll_Level6>,    slowFade},

    {"Bread_Pudding_Level1", createScene<Bread_Pudding_Level1>, slowFade},
    {"Bread_Pudding_Level2", createScene<Bread_Pudding_Level2>, slowFade},
    {"Bread_Pudding_Level3", createScene<Bread_Pudding_Level3>, quickFade},
    {"Bread_Pudding_Level4", createScene<Bread_Pudding_Level4>, quickFade},
    {"Bread_Pudding_Level5", createScene<Bread_Pudding_Level5>, quickFade},
    {"Bread_Pudding_Level6", createScene<Bread_Pudding_Level6>, quickFade},
    {"Bread_Pudding_Level7", createScene<Bread_Pudding_Level7>, quickFade},

    {"FruitPie_Level1",      createScene<FruitPie_Level1>,      cut},
    {"FruitPie_Level2",      createScene<FruitPie_Level2>,      cut},
    {"FruitPie_Level3",      createScene<FruitPie_Level3>,      cut},
    {"FruitPie_Level4",      createScene<FruitPie_Level4>,      cut},
    {"FruitPie_Level5",      createScene<FruitPie_Level5>,      cut},
    {"FruitPie_Level6",      createScene<FruitPie_Level6>,      slowFade},
    {"FruitPie_Level7_1",    createScene<FruitPie_Level7_1>,    slowFade},
    {"FruitPie_Level7_2",    createScene<FruitPie_Level7_2>,    slowFade},
    {"FruitPie_Level8_0",    createScene<FruitPie_Level8_0>,    slowFade},
    {"FruitPie_Level8",      createScene<FruitPie_Level8>,      slowFade},
    {"FruitPie_Level9",      createScene<FruitPie_Level9>,      slowFade},
    {"FruitPie_Level10",     createScene<FruitPie_Level10>,     slowFade},
};
// clang-format on

const Row* find(std::string_view name)
{
    // Names are compared whole and with regard to case. The end of the array means that nothing
    // matched, and becomes null.
    const Row* row = std::ranges::find(screens, name, &Row::name);
    return row == std::end(screens) ? nullptr : row;
}

// The transition comes apart from the row because restart uses a cut whatever the row says.
void goToScene(const Row& row, Transition transition)
{
    // A screen's scripts run on while it leaves, and must not fetch back a player who has gone home.
    if (scenes().isCalledFromLeavingScene())
        return;
    if (row.isDishStep) {
        // Set before the screen is built, so its constructor already sees PastSplash. The three
        // screens around the dishes leave the value as it is.
        state.indexScene = PastSplash;
        // Done before the new step loads its pictures, so that leftovers of earlier screens do not
        // take up memory beside them.
        textures().freeUnused();
    }
    Scene* scene = row.createScene(row.name);
    // The transition passed in decides, not the row's: restarting Apple_Roll_Level1 frees textures
    // here a second time, while opening it with its quick fade does not. Opening LevelSelect or
    // LastScreen frees none in this function.
    if (transition.kind == Transition::Kind::Cut)
        textures().freeUnused();
    scenes().replace(scene, transition);
}

} // namespace

// True means that the name is known, not that the screen changes: a call from a leaving scene is
// dropped in goToScene and still returns true.
bool ScreenManager::open(std::string_view name)
{
    const Row* row = find(name);
    if (row)
        goToScene(*row, row->transition);
    else
        logLine("There is no screen %.*s", static_cast<int>(name.size()), name.data());
    return row != nullptr;
}

void ScreenManager::restart()
{
    // The result of the search is used unchecked, so there must be a running scene and it must
    // have been built from this table.
    goToScene(*find(scenes().current()->name), cut);
}

// In the order of the table. The views point at its string literals, so they stay valid after the
// call.
std::vector<std::string_view> ScreenManager::names()
{
    std::vector<std::string_view> all;
    for (const Row& row : screens)
        all.push_back(row.name);
    return all;
}

} // namespace game
