/*
 * Runs a poster from set-up to removal along one of two paths. For a web poster, init requests the
 * feed, usePosterFeed picks the saved picture or a download, Show drops it in, and onwebClose
 * records it as saved and advances the turn. For a cached poster, init shows the saved picture
 * directly and closing only shrinks it. The settings link the two: a link, a cached flag and a
 * file for each group, with the flag saying whether the file may be shown. Endings reset the
 * shared state before the node removes itself.
 */
#include "popups/RingAlert.h"

#include "app/AdmobHelper.h"
#include "app/GameState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "popups/Feeds.h"

#include <cmath>

namespace game {
namespace {

constexpr int groups = 5;
constexpr const char* turnKey = "getPosterTurnIndex";
constexpr const char* lastPosterKey = "lastPosterWas";

// clang-format off
struct Layout { const char* placeholder; Vec2 rest; float stops[3]; Vec2 close; };
// The rest and stops are places on the design canvas, while close is measured inside the poster,
// its parent. The stops are successive heights of the bounce: 552 is 40 past the rest height of
// 512, 472 is 40 short of it, and 512 is the rest itself.
constexpr Layout portrait  {"web_posterPortrait.png", {384, 512}, {552, 472, 512}, {655, 885}};
constexpr Layout landscape {"web_poster1.png",        {512, 384}, {414, 354, 384}, {885, 655}};
// clang-format on
constexpr float outOfSightY = -1500;

const Layout& layout()
{
    return state.deviceOrientation == Landscape ? landscape : portrait;
}

// WebDocument asks this before it uses a reply, so an answer that comes after AlertIndex has
// changed is dropped.
bool isPosterWanted()
{
    return state.AlertIndex == PosterFromWeb;
}

// Shared by closePopup and by WebDocument, which calls it when a picture arrives after the splash
// screen has gone. Resetting AlertIndex also makes isPosterWanted false for later replies.
void endPosterProtocol()
{
    state.AlertIndex = NoPoster;
    state.RingIndex = PopupClosed;
}

} // namespace

RingAlert::RingAlert()
    : web(*this,
          {.path = "/webservice/api/banner/37",
           .fileName = "bannerFile.json",
           .isWanted = isPosterWanted,
           .endOffSplash = endPosterProtocol},
          {.onFailed = [this] { closePopup(); },
           .onEmpty = [this] { closePopup(); },
           .onDocument = [this](const Json& document) { return usePosterFeed(document); },
           .onPicture = [this](TextureRef picture) { onPosterImageReceived(std::move(picture)); }})
{
}

int RingAlert::posterTurn()
{
    const int stored = settings().getInt(turnKey);
    // A stored 0 or 6 counts as 1, so the group number always yields one of the five sets of keys.
    return stored >= 1 && stored <= groups ? stored : 1;
}

std::string RingAlert::posterFile(int group)
{
    return formatted("webPoster%d.png", group);
}

std::string RingAlert::isCachedKey(int group)
{
    return formatted("isWebPosterLoadedInCache%d", group);
}

std::string RingAlert::gameLinkKey(int group)
{
    return formatted("webPosterGameLink%d", group);
}

void RingAlert::init()
{
    textures().freeUnused();
    // Kept as a copy because the shared index is reset by others as well, while touches and
    // closing still need to know which poster this is.
    kind = state.AlertIndex;
    logTouches(TouchPhase::Moved, "Move");
    TouchStatus(false);
    if (kind == PosterFromWeb) {
        if (!AdmobHelper::isInternetConnected())
            return;
        turn = posterTurn();
        buildPoster();
        web.requestDocument();
    } else if (kind == PosterFromCache) {
        const int group = settings().getInt(lastPosterKey);
        // The last group closed is shown only if its number is in range and its picture is still
        // marked as saved; forgetSavedPosters may have cleared that mark since.
        if (group < 1 || group > groups || !settings().getBool(isCachedKey(group))) {
            state.RingIndex = PopupClosed;
            state.AlertIndex = NoPoster;
            return;
        }
        turn = group;
        buildPoster();
        showSavedPoster(group);
    }
}

void RingAlert::buildPoster()
{
    posterSprite = addChild(create<Sprite>(layout().placeholder), onScreen(layout().rest.x, outOfSightY));
    posterSprite->setScale(scaleFactorMin);
    // Stays hidden until Show, as the picture may still have to be downloaded.
    posterSprite->setVisible(false);
    closeButton =
        posterSprite->addChild(create<Button>("web_close.png", [this] { onwebClose(); }), layout().close);
    closeButton->setZoom(0.01F);
}

// The last entry of the turn's group wins.
bool RingAlert::usePosterFeed(const Json& document)
{
    const auto entry = readPosterFeed(document, turn, state.deviceOrientation == Landscape);
    if (!entry)
        return false;
    state.webPosterURL = entry->picture;
    state.webPosterGameLink = entry->link;

    // Read before the new link overwrites it, because the comparison below decides whether the
    // saved picture still belongs to this game.
    const std::string oldLink = settings().getString(gameLinkKey(turn));
    settings().setString(gameLinkKey(turn), state.webPosterGameLink);
    if (oldLink == state.webPosterGameLink && settings().getBool(isCachedKey(turn))) {
        if (showSavedPoster(turn))
            state.isWebPosterLoaded = WebPopupShown;
        // True even if the saved picture could not be read: showSavedPoster has then closed the
        // pop-up already, and false would make WebDocument call onEmpty and close it a second
        // time.
        return true;
    }
    // The saved picture is another game's now, whether or not the new one arrives.
    if (oldLink != state.webPosterGameLink)
        settings().setBool(isCachedKey(turn), false);
    // Reached when the link is new, or when it is the same but no picture is marked as saved.
    web.getProfilePictureFromServer(state.webPosterURL);
    return true;
}

void RingAlert::onPosterImageReceived(TextureRef picture)
{
    state.isWebPosterLoaded = WebPopupShown;
    posterSprite->setTexture(std::move(picture));
    Show(true);
}

// A saved picture that cannot be read makes every saved one suspect.
bool RingAlert::showSavedPoster(int group)
{
    TextureRef picture = decodeTexture(readFile(files().writablePath(posterFile(group))));
    if (!picture) {
        forgetSavedPosters();
        return false;
    }
    posterSprite->setTexture(std::move(picture));
    Show(false);
    return true;
}

void RingAlert::forgetSavedPosters()
{
    logLine("The saved posters cannot be read");
    // With the flags cleared, the next poster of each group is downloaded again instead of being
    // read from its file.
    for (int group = 1; group <= groups; ++group)
        settings().setBool(isCachedKey(group), false);
    state.webPosterGameLink.clear();
    if (state.isWebPosterLoaded == WebPopupShown)
        state.isWebPosterLoaded = WebPopupClosed;
    closePopup();
}

// It drops in over a dimmed screen, bouncing once, and can be tapped from the start.
void RingAlert::Show(bool isDownloaded)
{
    posterSprite->setVisible(true);
    Sprite* backdrop = addBackdrop("black_screen.png");
    // Places the dim behind the poster, although it is added after it.
    backdrop->setZ(-1);
    backdrop->setOpacity(0);
    backdrop->run(fadeTo(1.0, 145));

    const Layout& place = layout();
    posterSprite->setPosition(onScreen(place.rest.x, outOfSightY));
    // Only a web poster leads to the store when tapped; a cached one leaves the layer's touches
    // off.
    TouchStatus(kind == PosterFromWeb);
    // Marks a download that still has to be written. Either the end of the drop, after 0.8 s, or
    // an earlier onwebClose writes it, and generatePosterImage clears the mark so that it happens
    // once.
    isUnsaved = isDownloaded;
    posterSprite->run(moveTo(0.4, onScreen(place.rest.x, place.stops[0])),
                      moveTo(0.2, onScreen(place.rest.x, place.stops[1])),
                      moveTo(0.2, onScreen(place.rest.x, place.stops[2])), call([this] {
                          if (isUnsaved)
                              generatePosterImage();
                      }));
}

// The picture as shown, at the size of this screen.
void RingAlert::generatePosterImage()
{
    isUnsaved = false;
    const float smin = scaleFactorMin;
    auto* copy = addChild(create<Sprite>(posterSprite->texture()));
    const Vec2 size = copy->size();
    // Moves the copy's centre so that it fills the canvas from the corner. A picture of 600 by 800
    // at a scale of 0.5 goes to {150, 200} on a canvas of 300 by 400.
    copy->setPosition(size * smin / 2);
    copy->setScale(smin);
    auto* canvas = create<RenderTexture>(Vec2{std::floor(size.x * smin), std::floor(size.y * smin)});
    canvas->draw({copy});
    canvas->save(posterFile(turn));
    // The copy was needed for the drawing alone; it stays a hidden child until the alert is
    // removed.
    copy->setVisible(false);
}

void RingAlert::touchBegan()
{
    // An open exit or social alert takes precedence, and posterSprite is null when init stopped
    // for lack of a connection.
    if (kind != PosterFromWeb || state.AlertIndexEx != NoAlert || !posterSprite ||
        !posterSprite->isVisible() || !posterSprite->contains(touchPoint))
        return;
    playClick();
    // Read from the settings by turn, where usePosterFeed stored it, so the link matches the group
    // on show.
    state.webPosterGameLink = settings().getString(gameLinkKey(turn));
    AdmobHelper::showMoreApps(state.webPosterGameLink);
    logLine("Request to: %s", state.webPosterGameLink.c_str());
}

void RingAlert::onwebClose()
{
    playClick();
    TouchStatus(false);
    const float smin = scaleFactorMin;
    if (kind == PosterFromCache) {
        posterSprite->run(scaleTo(0.3, smin), scaleTo(0.3, 0), call(this, &RingAlert::onwebCloseDelay));
        return;
    }
    // Closed while it still drops in: it rises from where it is, saved all the same.
    posterSprite->stopAllActions();
    // Stopping the actions also cancelled the save at the end of the drop, so a picture still
    // unwritten is saved here, before its flag is set.
    if (isUnsaved)
        generatePosterImage();
    settings().setBool(isCachedKey(turn), true);
    // A second tap during the 1 s exit would otherwise restart it and save the turn again.
    closeButton->setEnabled(false);
    settings().setInt(lastPosterKey, turn);
    // Moves on by one and wraps: 4 gives 5, and 5 gives 1.
    settings().setInt(turnKey, turn % groups + 1);
    const Layout& place = layout();
    posterSprite->run(moveTo(0.3, onScreen(place.rest.x, place.stops[0])),
                      moveTo(0.3, onScreen(place.rest.x, place.stops[1])),
                      moveTo(0.4, onScreen(place.rest.x, outOfSightY)),
                      call(this, &RingAlert::onwebCloseDelay));
}

void RingAlert::onwebCloseDelay()
{
    state.RingIndex = PopupClosed;
    // Has to be tested before AlertIndex is reset below. Closing a cached poster leaves the web
    // poster's loaded state as it was.
    if (state.AlertIndex != PosterFromCache)
        state.isWebPosterLoaded = WebPopupClosed;
    unscheduleAll();
    state.AlertIndex = NoPoster;
    removeFromParent();
}

// The end of a poster that shows nothing. One that ends in its set-up goes as soon as it has a parent.
void RingAlert::closePopup()
{
    endPosterProtocol();
    if (parent())
        removeFromParent();
    else
        scheduleOnce(0, [this] { removeFromParent(); });
}

} // namespace game
