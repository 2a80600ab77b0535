// The top of the pie, shaped by the cutter that the player chose (FP_MoldIndex): the cutter itself,
// the top it cuts from the sheet, and that top lying on the pie from raw to golden.
#pragma once

#include "app/GameState.h"
#include "engine/core/Log.h"

#include <string>

namespace game {

inline constexpr int cutterCount = 8;

inline std::string cutterPicture(int cutter)
{
    return engine::formatted("FP_screen7_mold_%d.png", cutter);
}

inline std::string chosenCutterPicture()
{
    return cutterPicture(state.FP_MoldIndex);
}

inline std::string cutTopPicture()
{
    return engine::formatted("FP_screen7_mold_%d_1.png", state.FP_MoldIndex);
}

// 0 raw, 1 and 2 on the way, 3 golden.
inline std::string pieTopPicture(int baking = 0)
{
    return baking == 0 ? engine::formatted("FP_screen7_pie_ani_%d.png", state.FP_MoldIndex)
                       : engine::formatted("FP_screen7_pie_ani_%d_%d.png", state.FP_MoldIndex, baking);
}

} // namespace game
