// The list of the maker's other games: 16 boxes with icon and name in a scrolling panel; a tap on one
// opens its store page. The splash screen keeps a hidden one that downloads the list and its icons
// into the game-wide state; once all are in, a visible one is built from memory at once. Its kind is
// state.AlertIndex_MoreGame, which the opener sets first. Closing, it raises state.RingIndex.
#pragma once

#include "app/DesignLayer.h"
#include "app/GameState.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "popups/WebDocument.h"

#include <array>

namespace game {

class RingAlert_MoreGame final : public DesignLayer
{
public:
    RingAlert_MoreGame();

    static constexpr const char* fileName = "moregame.json";
    // An icon of the list, whether downloaded or not.
    Sprite* icon(std::size_t index) const { return iconSprites[index]; }
    Button* box(std::size_t index) const { return itemButtons[index]; }
    bool isListShown() const { return listPanel && listPanel->isVisible(); }

private:
    void init() override;
    void buildList(bool isFromMemory);
    void addNames();
    void popUp();
    void startDownload();
    void endOffline();
    void onMoreGameListFailed();
    void onMoreGameListEmpty();
    bool useMoreGameFeed(const Json& document);
    void onMoreGameIconReceived(TextureRef picture);
    void onwebMoreApp(int index);
    void onwebClose();
    void onwebCloseDelay();
    void TouchStatus(bool on) { touchListener.enabled = on; }
    void removeLater();

    Sprite* dimBackdrop = nullptr;
    Sprite* listPanel = nullptr;
    ScrollView* listScrollView = nullptr;
    std::array<Button*, GameState::CallCount> itemButtons{};
    std::array<Sprite*, GameState::CallCount> iconSprites{};
    Layer* spinnerLayer = nullptr;
    std::size_t iconIndex = 0;
    WebDocument web;
};

} // namespace game
