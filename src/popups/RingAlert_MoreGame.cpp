/*
 * Fills a scrolling list of games, either from the game-wide state or from the service. With all
 * icons in memory, init builds, names and pops up the list in one go. Otherwise a spinner shows
 * while WebDocument fetches the feed; useMoreGameFeed then builds the list hidden, stores
 * addresses and names in the state, and asks for the first icon. Each icon that arrives requests
 * the next, and the last one marks the state as complete, so later openings need no network.
 * buildList has to run before addNames and before an icon arrives, as both use its boxes.
 */
#include "popups/RingAlert_MoreGame.h"

#include "app/AdmobHelper.h"
#include "app/GameState.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "popups/Feeds.h"

namespace game {
namespace {

constexpr int count = GameState::CallCount;
// Caps what is read from the feed, so a longer document cannot write past the arrays in the state.
constexpr std::size_t mostEntries = std::tuple_size_v<decltype(GameState::webStrIconURL)>;
constexpr float rowHeight = 128;
constexpr int rows = count / 2; // two games a row
// With 16 games this is 8 rows of 128, or 1024.
constexpr float innerHeight = rows * rowHeight;

// clang-format off
struct Layout
{
    Vec2 place; const char* memoryPanel; float viewHeight; const char* box; float columns[2]; float topRow;
    const char* header; std::optional<Vec2> headerSpot; Vec2 close; Vec2 spinner;
};
// The columns and topRow place the boxes inside the scrolled content, whose y grows upwards. In
// portrait the first row is at 1024 - 60 = 964 and the eighth at 964 - 7 * 128 = 68. An empty
// headerSpot means the centre of the panel.
const Layout portrait  {{384, 512}, "web_moregameAlert1.png", 920, "game_box1.png", {192, 560}, innerHeight - 60,
                        "web_alert_upper1.png", {}, {704, 987}, {384, 492}};
const Layout landscape {{512, 384}, "web_moregameAlert.png", 435, "game_box.png", {210, 621}, innerHeight - 68,
                        "web_alert_upper.png", Vec2{415.5, 338}, {788, 636}, {512, 360}};
// clang-format on
constexpr const char* downloadPanel = "web_moregameAlert1.png";
constexpr Vec2 iconSpot{59, 59.5};
constexpr Vec2 nameSpot{120, 90};

const Layout& layout()
{
    return state.deviceOrientation == Landscape ? landscape : portrait;
}

// Asked by WebDocument before it uses a reply; once the list is closed or has failed, late answers
// are dropped.
bool isListWanted()
{
    return state.AlertIndex_MoreGame == MoreGamesList;
}

// Ends the list for the rest of the game without touching the node, so it also serves WebDocument
// when an icon arrives after the splash screen has gone.
void endListProtocol()
{
    state.AlertIndex_MoreGame = NoList;
    state.RingIndex = PopupClosed;
}

} // namespace

RingAlert_MoreGame::RingAlert_MoreGame()
    : web(*this,
          {.path = "/webservice/api/moregames/37",
           .fileName = fileName,
           .logsDump = true,
           .isWanted = isListWanted,
           .endOffSplash = endListProtocol},
          {.onFailed = [this] { onMoreGameListFailed(); },
           .onEmpty = [this] { onMoreGameListEmpty(); },
           .onDocument = [this](const Json& document) { return useMoreGameFeed(document); },
           .onPicture = [this](TextureRef picture) { onMoreGameIconReceived(std::move(picture)); }})
{
}

void RingAlert_MoreGame::init()
{
    textures().freeUnused();
    logTouches(TouchPhase::Moved, "Move");
    TouchStatus(false);
    // Set only after the last icon, so a download that broke off starts again from the feed at the
    // next opening.
    if (state.isLoadedAllImageFromServer) {
        buildList(true);
        addNames();
        popUp();
    } else if (!AdmobHelper::isInternetConnected()) {
        endOffline();
    } else {
        startDownload();
    }
}

// Hidden while it downloads, until its first icon is in.
void RingAlert_MoreGame::buildList(bool isFromMemory)
{
    const Layout& place = layout();
    dimBackdrop = addBackdrop("black_screen.png");
    dimBackdrop->setOpacity(145);
    dimBackdrop->setVisible(isFromMemory);

    listPanel = addSprite(isFromMemory ? place.memoryPanel : downloadPanel, onScreen(place.place));
    // popUp scales it up from nothing, in both modes.
    listPanel->setScale(0);
    listPanel->setVisible(isFromMemory);

    const float width = listPanel->size().x;
    listScrollView =
        listPanel->addChild(create<ScrollView>(ScrollView::Direction::Vertical, Vec2{width, place.viewHeight},
                                               Vec2{width, innerHeight}),
                            Vec2{0, 18});
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        // The box keeps its own index for the tap, and the same index finds its link, name and
        // icon in the state.
        Button* box = create<Button>(place.box, [this, index] { onwebMoreApp(index); });
        box->setTag(index);
        box->setZoom(0.01F);
        const std::size_t row = i / 2;
        // Fills row by row from the top. Box 5 is in row 2 and the right column: in portrait at x
        // 560 and y 964 - 256 = 708.
        const Vec2 spot{place.columns[i % 2], place.topRow - rowHeight * static_cast<float>(row)};
        itemButtons[i] = listScrollView->content()->addChild(box, spot);
        iconSprites[i] = box->addSprite("web_icon.png", iconSpot);
        // A slot without a texture keeps the placeholder icon.
        if (isFromMemory && state.webTexture[i])
            iconSprites[i]->setTexture(state.webTexture[i]);
    }

    // Serves as a picture only: disabled, without zoom and with an empty action.
    auto* header = create<Button>(place.header, [] {});
    header->setZoom(0);
    header->setEnabled(false);
    listPanel->addChild(header, place.headerSpot.value_or(listPanel->centre()));
    auto* closeButton =
        listPanel->addChild(create<Button>("web_close.png", [this] { onwebClose(); }), place.close);
    if (isFromMemory)
        closeButton->setZoom(0.01F);
}

void RingAlert_MoreGame::addNames()
{
    for (std::size_t i = 0; i < count; ++i) {
        auto* name = create<Label>(state.webStrName[i], "Arial_Rounded_MT_Bold.ttf", 18);
        // Anchored at the left edge, so short and long names start at the same x.
        name->setAnchor({0, 0.5});
        name->setTint(black);
        itemButtons[i]->addChild(name, nameSpot);
    }
}

void RingAlert_MoreGame::popUp()
{
    // Grows a tenth too large in 0.5 s and settles at its true size in 0.2 s.
    listPanel->run(scaleTo(0.5, 1.1F * scaleFactorMin), scaleTo(0.2, scaleFactorMin));
    TouchStatus(true);
}

void RingAlert_MoreGame::endOffline()
{
    // Has to come before removeLater, whose timer it would otherwise cancel, leaving the pop-up in
    // place.
    unscheduleAll();
    endListProtocol();
    state.isWebPosterLoaded = WebPopupClosed;
    removeLater();
    showMessageBox("No connection to store", "Please check your internet connection and try again");
}

void RingAlert_MoreGame::startDownload()
{
    const Layout& place = layout();
    auto* spinner = create<DesignLayer>();
    // Kept so that the spinner and its notice go together, when the first icon arrives or the
    // request fails.
    spinnerLayer = addChild(spinner, 15);
    Sprite* notice = spinner->addBackdrop("web_connecting_alert.png");
    notice->setPosition(onScreen(place.place));
    notice->setOpacity(145);
    spinner->addSprite("web_progress_loading.png", onScreen(place.spinner))->run(forever(rotateBy(1.5, 360)));
    web.requestDocument();
}

// The pop-up stays, empty, until its screen goes.
void RingAlert_MoreGame::onMoreGameListFailed()
{
    unscheduleAll();
    spinnerLayer->removeFromParent();
    endListProtocol();
    state.isWebPosterLoaded = WebPopupClosed;
}

void RingAlert_MoreGame::onMoreGameListEmpty()
{
    // The spinner is a child of this node and goes with it, so it needs no removal of its own.
    endListProtocol();
    removeFromParent();
}

// Slots beyond the document keep what they held.
bool RingAlert_MoreGame::useMoreGameFeed(const Json& document)
{
    const auto games = readMoreGameFeed(document, mostEntries);
    // False makes WebDocument call onMoreGameListEmpty. Nothing has been built or stored by then.
    if (!games)
        return false;

    buildList(false);
    for (std::size_t i = 0; i < games->size(); ++i) {
        const int number = static_cast<int>(i);
        state.webStrIconURL[i] = (*games)[i].picture;
        state.webStrMoregameURL[i] = (*games)[i].link;
        state.webStrName[i] = (*games)[i].name;
        logLine("URL Value icon is%d: %s", number, state.webStrIconURL[i].c_str());
        logLine("URL Value ituneslink is%d: %s", number, state.webStrMoregameURL[i].c_str());
        logLine("URL Value appname is%d: %s", number, state.webStrName[i].c_str());
    }
    addNames();
    // Starts the chain of icons, one request at a time.
    web.getProfilePictureFromServer(state.webStrIconURL[0]);
    return true;
}

// One icon after the other; the first one brings the list up.
void RingAlert_MoreGame::onMoreGameIconReceived(TextureRef picture)
{
    // Only one icon is on its way at a time, so iconIndex still names the slot that asked for it.
    // The sprite gets its reference before the state takes over the picture.
    iconSprites[iconIndex]->setTexture(picture);
    state.webTexture[iconIndex] = std::move(picture);
    ++iconIndex;
    // Tested before the panel is made visible below. In the other order the list would never pop
    // up, and the spinner would stay.
    if (!listPanel->isVisible()) {
        TouchStatus(true);
        popUp();
        spinnerLayer->removeFromParent();
    }
    dimBackdrop->setVisible(true);
    listPanel->setVisible(true);
    // Runs through all the boxes, even if the document listed fewer games; those slots use the
    // addresses they already held. A failed request brings no call here and so ends the chain,
    // with the state not marked as complete.
    if (iconIndex < count)
        web.getProfilePictureFromServer(state.webStrIconURL[iconIndex]);
    else
        state.isLoadedAllImageFromServer = true;
}

// The list stays open.
void RingAlert_MoreGame::onwebMoreApp(int index)
{
    playClick();
    // Taken from the state, so it works alike for a downloaded list and one built from memory.
    const std::string& link = state.webStrMoregameURL[static_cast<std::size_t>(index)];
    AdmobHelper::showMoreApps(link);
    logLine("Request to: %s", link.c_str());
}

void RingAlert_MoreGame::onwebClose()
{
    playClick();
    // Touches stay off during the 0.6 s of shrinking, after which onwebCloseDelay removes the
    // node.
    TouchStatus(false);
    listPanel->run(scaleTo(0.3, scaleFactorMin), scaleTo(0.3, 0),
                   call(this, &RingAlert_MoreGame::onwebCloseDelay));
}

void RingAlert_MoreGame::onwebCloseDelay()
{
    state.RingIndex = PopupClosed;
    state.isWebPosterLoaded = WebPopupClosed;
    unscheduleAll();
    // Also makes isListWanted false, so an icon still on its way is ignored.
    state.AlertIndex_MoreGame = NoList;
    removeFromParent();
}

// What ends in its set-up goes as soon as it has a parent.
void RingAlert_MoreGame::removeLater()
{
    scheduleOnce(0, [this] { removeFromParent(); });
}

} // namespace game
