/*
 * Plays the game with a stream of weighted random events, to bring it into states that no scripted
 * test would reach. play() throws one event after another: each picks its points, steers them away
 * from the exit panel's button, notes itself in a short history and then acts through the driver
 * or directly on the engine's input. Events may arrive while the game is in the background, which
 * isAway keeps track of. calmDown() ends a stream with the game in the foreground and the finger
 * up.
 */
#include "monkey/Monkey.h"

#include "app/GameState.h"
#include "app/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "replay/Player.h"

#include <utility>

namespace test {

using namespace engine;
using replay::spotOf;

namespace {

// The name is for the history, and the function is called directly, without going through Java.
struct Callback
{
    const char* name;
    void (*call)();
};

// All but endGame, after which there is nothing left to play.
constexpr Callback callbacks[] = {
    {"myCppFunction", game::callbacks::myCppFunction},
    {"myInternetMessage", game::callbacks::myInternetMessage},
    {"NotAvailAd", game::callbacks::NotAvailAd},
    {"AvailAd", game::callbacks::AvailAd},
    {"initGameViaNative", game::callbacks::initGameViaNative},
    {"ShowBannerAd", game::callbacks::ShowBannerAd},
    {"HideBannerAd", game::callbacks::HideBannerAd},
};

// The driver's own calls move the first finger, so touches with this number go straight to the
// input.
constexpr Input::Finger secondFinger = 1;
constexpr std::size_t toldKept = 40;

// Carries the sprite's own rectangle, from its origin to its size, into world coordinates, where
// it can be compared with a touch.
Rect boxOf(const Sprite& sprite)
{
    return sprite.toWorld().apply(Rect{{}, sprite.size()});
}

} // namespace

Monkey::Monkey(replay::Driver& game, std::uint32_t seed) : game(game), random(seed) {}

void Monkey::play(int events)
{
    // The stream may end early, because an event can make the game quit. calmDown runs in either
    // case.
    for (int i = 0; i < events && !game.engine().hasQuit(); ++i)
        throwOne();
    calmDown();
}

void Monkey::calmDown()
{
    // The flag is cleared as it is read, so a second call does not bring the game to the
    // foreground twice.
    if (std::exchange(isAway, false)) {
        tell("foreground");
        game.engine().enterForeground();
    }
    game.lift();
}

std::string Monkey::recent() const
{
    std::string lines;
    for (const std::string& line : told)
        lines += line + "\n";
    return lines;
}

void Monkey::tell(const std::string& what)
{
    // Callers tell before they act, so if the game fails, the last line names the event that was
    // under way. The number keeps rising while old lines drop out, so the history still shows how
    // far the stream had come.
    told.push_back(formatted("%d %.2f %s: ", ++count, game.now(), game.screen().c_str()) + what);
    if (told.size() > toldKept)
        told.pop_front();
}

Vec2 Monkey::anyPoint()
{
    const Vec2 size = visibleSize();
    // seconds() serves here as a plain random number within a range, not as a time.
    return {static_cast<float>(seconds(0, size.x)), static_cast<float>(seconds(0, size.y))};
}

Vec2 Monkey::anyThing()
{
    const auto sprites = game.visibleSprites();
    if (sprites.empty())
        return anyPoint();
    // Both ends of between() can come up, hence the size less one. An empty list has been dealt
    // with above, as it would give the range 0 to -1.
    const Sprite& sprite =
        *sprites[static_cast<std::size_t>(between(0, static_cast<int>(sprites.size()) - 1))];
    // Up to 15 units off in each direction, so that touches also land on the edges of things and
    // just beside them. The clamp keeps the point on the screen.
    const Vec2 jitter{static_cast<float>(seconds(-15, 15)), static_cast<float>(seconds(-15, 15))};
    return Rect{{}, visibleSize()}.clamp(spotOf(sprite) + jitter);
}

Vec2 Monkey::spare(Vec2 point) const
{
    // The panel grows in from nothing, so its button cannot be told by where it shows: any touch closes it.
    if (game::state.AlertIndexEx == game::AlertExit && game::state.indexScene == game::OnSplash) {
        const Sprite* close = game.find("BT_Exit_Close.png");
        return close ? spotOf(*close) : Vec2{visibleSize().x / 2, 1};
    }
    for (const Sprite* sprite : game.visibleSprites())
        if (sprite->pictureName() == "BT_Exit_No_now.png" && boxOf(*sprite).contains(point))
            return {visibleSize().x / 2, 1};
    return point;
}

void Monkey::throwOne()
{
    // A game left in the background returns before only about half of the events, so the others
    // reach it while it is away.
    if (isAway && chance(0.5)) {
        tell("foreground");
        game.engine().enterForeground();
        isAway = false;
    }
    // The values count up from 0 and serve as positions in the weights below, so a new kind needs
    // its weight at the same place.
    enum Kind
    {
        Tap,
        Drag,
        Scribble,
        TwoFingers,
        QuickTaps,
        Back,
        AwayAndBack,
        CallHost,
        Home,
        Wait,
        PatientMove,
    };
    // Home and the back key are rare, so that a stream mostly stays on its screen.
    static constexpr double weights[] = {8, 6, 2, 2, 2, 0.7, 1, 3, 0.5, 3, 5};
    // Each weight is a share of their sum, 33.2: a tap comes up in about 24 of 100 events, the
    // back key in about 2.
    switch (std::discrete_distribution<int>(std::begin(weights), std::end(weights))(random)) {
    case Tap:
        return tap(aim(), chance(0.7) ? 0 : between(1, 40));
    case Drag:
        return drag(aim(), aim(), seconds(0, 1));
    case Scribble:
        return scribble(aim(), between(5, 90));
    case TwoFingers:
        return twoFingers();
    case QuickTaps:
        return quickTaps(aim(), between(2, 6));
    case Back:
        tell("back");
        return game.back();
    case AwayAndBack:
        return awayAndBack();
    case CallHost:
        return callHost();
    case Home:
        return homeInMidAnimation();
    case Wait: {
        // Half of the waits are shorter than 0.3 seconds, so that the next event often falls into
        // a running animation.
        const double time = chance(0.5) ? seconds(0, 0.3) : seconds(0.3, 3);
        tell(formatted("wait %.2f", time));
        return game.wait(time);
    }
    default:
        // The way the screen asks for, so that the stream reaches its later stages too.
        tell("patient move");
        // No further move is made once the scene has begun to change.
        for (int moves = between(1, 4); moves > 0 && !scenes().isChanging(); --moves)
            replay::makeMove(game);
        return;
    }
}

void Monkey::tap(Vec2 point, int heldFrames)
{
    // Moved before it is told, so the history shows the point that is really touched.
    point = spare(point);
    tell(formatted("tap %.0f %.0f held %d", point.x, point.y, heldFrames));
    game.down(point);
    for (int frame = 0; frame < heldFrames; ++frame)
        game.frame();
    game.up(point);
}

void Monkey::drag(Vec2 from, Vec2 to, double time)
{
    // Only the start is steered away from the button; the end stays as it was chosen.
    from = spare(from);
    tell(formatted("drag %.0f %.0f to %.0f %.0f in %.2f", from.x, from.y, to.x, to.y, time));
    game.down(from);
    game.slide(to, time);
    // Sometimes the finger rests at the end before it lifts.
    if (chance(0.3))
        game.wait(seconds(0, 1));
    game.lift();
}

void Monkey::scribble(Vec2 centre, int frames)
{
    centre = spare(centre);
    const Vec2 radii{static_cast<float>(seconds(5, 150)), static_cast<float>(seconds(5, 150))};
    tell(formatted("scribble at %.0f %.0f for %d frames", centre.x, centre.y, frames));
    game.down(centre);
    // Half of the scribbles follow a smooth ellipse for the given number of frames. The others
    // jump to a random point around the centre in each frame, kept on the screen.
    if (chance(0.5)) {
        game.circle(centre, radii, frames * frameInterval);
    } else {
        for (int frame = 0; frame < frames; ++frame)
            game.move(
                Rect{{}, visibleSize()}.clamp(centre + Vec2{static_cast<float>(seconds(-1, 1)) * radii.x,
                                                            static_cast<float>(seconds(-1, 1)) * radii.y}));
    }
    game.lift();
}

// The second finger comes down while the first is down, moves, and either may lift first.
void Monkey::twoFingers()
{
    const Vec2 first = spare(aim());
    const Vec2 second = spare(aim());
    const bool firstLiftsFirst = chance(0.5);
    tell(formatted("two fingers %.0f %.0f and %.0f %.0f, %s lifts first", first.x, first.y, second.x,
                   second.y, firstLiftsFirst ? "first" : "second"));
    // Touches put straight into the input do not advance the game, so frames are run separately to
    // let it see them.
    Input& input = game.engine().input();
    game.down(first);
    input.touch(TouchPhase::Began, second, secondFinger);
    game.frame();
    input.touch(TouchPhase::Moved, aim(), secondFinger);
    game.move(aim());
    if (firstLiftsFirst) {
        game.lift();
        input.touch(TouchPhase::Moved, aim(), secondFinger);
        game.frame();
        input.touch(TouchPhase::Ended, aim(), secondFinger);
        game.frame();
    } else {
        input.touch(TouchPhase::Ended, second, secondFinger);
        game.move(aim());
        game.lift();
    }
}

// Several touches that all arrive within one frame.
void Monkey::quickTaps(Vec2 point, int taps)
{
    point = spare(point);
    tell(formatted("%d taps in a frame at %.0f %.0f", taps, point.x, point.y));
    Input& input = game.engine().input();
    // The driver's tap is avoided here because no frame may run between the touches. Six taps put
    // twelve touches into the one frame that follows.
    for (int i = 0; i < taps; ++i) {
        input.touch(TouchPhase::Began, point);
        input.touch(TouchPhase::Ended, point);
    }
    game.frame();
}

void Monkey::awayAndBack()
{
    const int frames = between(0, 30);
    tell(formatted("background for %d frames", frames));
    game.engine().enterBackground();
    isAway = true;
    for (int frame = 0; frame < frames; ++frame) {
        // About one background frame in twenty is replaced by a host callback, so that answers
        // also arrive while the game is away.
        if (chance(0.05))
            callHost();
        else
            game.frame();
    }
    // Now and then the game stays away until a later event brings it back.
    if (chance(0.8)) {
        tell("foreground");
        game.engine().enterForeground();
        isAway = false;
    }
    if (chance(0.5))
        game.frame();
}

void Monkey::callHost()
{
    // Every entry is equally likely.
    const Callback& callback =
        callbacks[static_cast<std::size_t>(between(0, static_cast<int>(std::size(callbacks)) - 1))];
    // In half of these calls an item from 1 to 40 is set first, as though its video had been
    // requested. In the other half the index stays as the game left it.
    const bool asVideoReward = callback.call == game::callbacks::myCppFunction && chance(0.5);
    if (asVideoReward)
        game::state.requestVideoItemIndex = between(1, 40);
    tell(
        formatted("host %s%s", callback.name,
                  asVideoReward ? formatted(" for item %d", game::state.requestVideoItemIndex).c_str() : ""));
    callback.call();
    if (chance(0.7))
        game.frame();
}

// Opens the menu and presses Home while whatever else runs on.
void Monkey::homeInMidAnimation()
{
    const Sprite* menu = game.find("BT_Menu.png");
    // A screen without a menu button still uses up the event and runs one frame.
    if (!menu) {
        tell("no menu for home");
        return game.frame();
    }
    const double pause = seconds(0.05, 0.6);
    tell(formatted("home after %.2f", pause));
    game.tap(spotOf(*menu));
    game.wait(pause);
    // The button is looked for only after the pause, since it may not have appeared or the screen
    // may have changed. If it is missing, the event ends with the menu tapped.
    if (const Sprite* home = game.find("BT_Home.png"))
        game.tap(spotOf(*home));
}

} // namespace test
