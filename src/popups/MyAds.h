// The banner strip that every screen carries. Ten times a second it chooses between nothing, the
// host's network banner and the house banner, which shows three of the maker's games in turn.
#pragma once

#include "app/DesignLayer.h"

#include <array>

namespace game {

class MyAds : public DesignLayer
{
public:
    MyAds();

private:
    void checkSchedule();
    void rotate();
    void showCurrentPicture();
    void showHouseBanner(bool on);
    void touchBegan() override;

    Sprite* bannerStrip = nullptr;
    std::array<Sprite*, 3> bannerPictures{};
    Sprite* bannerHitArea = nullptr;
    Sprite* getItButton = nullptr;
};

} // namespace game
