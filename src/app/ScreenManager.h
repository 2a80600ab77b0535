// Every change of screen goes through here. A screen is built at once, and takes over from the running
// one with its own transition when the frame ends.
#pragma once

#include <string_view>
#include <vector>

namespace game {

class ScreenManager
{
public:
    ScreenManager() = delete;

    // By class name. Returns false when there is no such screen.
    static bool open(std::string_view name);
    // Builds the running screen afresh and shows it with no transition.
    static void restart();
    static std::vector<std::string_view> names();

    static void onSplash() { open("Splash"); }
    static void onLevelSelect() { open("LevelSelect"); }
    static void onLastScreen() { open("LastScreen"); }

    static void onApple_Roll_Level1() { open("Apple_Roll_Level1"); }
    static void onApple_Roll_Level2() { open("Apple_Roll_Level2"); }
    static void onApple_Roll_Level3() { open("Apple_Roll_Level3"); }
    static void onApple_Roll_Level3_1() { open("Apple_Roll_Level3_1"); }
    static void onApple_Roll_Level4() { open("Apple_Roll_Level4"); }
    static void onApple_Roll_Level5() { open("Apple_Roll_Level5"); }
    static void onApple_Roll_Level6() { open("Apple_Roll_Level6"); }

    static void onBread_Pudding_Level1() { open("Bread_Pudding_Level1"); }
    static void onBread_Pudding_Level2() { open("Bread_Pudding_Level2"); }
    static void onBread_Pudding_Level3() { open("Bread_Pudding_Level3"); }
    static void onBread_Pudding_Level4() { open("Bread_Pudding_Level4"); }
    static void onBread_Pudding_Level5() { open("Bread_Pudding_Level5"); }
    static void onBread_Pudding_Level6() { open("Bread_Pudding_Level6"); }
    static void onBread_Pudding_Level7() { open("Bread_Pudding_Level7"); }

    static void onFruitPie_Level1() { open("FruitPie_Level1"); }
    static void onFruitPie_Level2() { open("FruitPie_Level2"); }
    static void onFruitPie_Level3() { open("FruitPie_Level3"); }
    static void onFruitPie_Level4() { open("FruitPie_Level4"); }
    static void onFruitPie_Level5() { open("FruitPie_Level5"); }
    static void onFruitPie_Level6() { open("FruitPie_Level6"); }
    static void onFruitPie_Level7_1() { open("FruitPie_Level7_1"); }
    static void onFruitPie_Level7_2() { open("FruitPie_Level7_2"); }
    static void onFruitPie_Level8_0() { open("FruitPie_Level8_0"); }
    static void onFruitPie_Level8() { open("FruitPie_Level8"); }
    static void onFruitPie_Level9() { open("FruitPie_Level9"); }
    static void onFruitPie_Level10() { open("FruitPie_Level10"); }
};

} // namespace game
