// The web poster: a picture of another game with its store link. Its kind is state.AlertIndex, which
// the opener sets before it creates one. On the splash screen (PosterFromWeb) it fetches the service's
// poster list, shows the group of this launch's turn, downloaded or as saved, and its closing moves the
// turn on; on the closing screen (PosterFromCache) it shows the saved picture of the last group closed.
// Closing, it raises state.RingIndex and removes itself.
#pragma once

#include "app/DesignLayer.h"
#include "app/GameState.h"
#include "engine/widgets/Button.h"
#include "popups/WebDocument.h"

namespace game {

class RingAlert final : public DesignLayer
{
public:
    RingAlert();

    // The turn of the next first-screen poster, 1 to 5 whatever is stored.
    static int posterTurn();
    // The saved picture of a group, which is kept between launches.
    static std::string posterFile(int group);
    static std::string isCachedKey(int group);
    static std::string gameLinkKey(int group);

    Sprite* poster() const { return posterSprite; }

private:
    void init() override;
    void buildPoster();
    bool usePosterFeed(const Json& document);
    void onPosterImageReceived(TextureRef picture);
    bool showSavedPoster(int group);
    void forgetSavedPosters();
    void Show(bool isDownloaded);
    void generatePosterImage();
    void touchBegan() override;
    void onwebClose();
    void onwebCloseDelay();
    void TouchStatus(bool on) { touchListener.enabled = on; }
    void closePopup();

    Vec2 restingPlace() const;
    Vec2 stop(int index) const;

    PosterKind kind = NoPoster;
    int turn = 1;
    bool isUnsaved = false;
    Sprite* posterSprite = nullptr;
    Button* closeButton = nullptr;
    WebDocument web;
};

} // namespace game
