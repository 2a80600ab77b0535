/*
 * Sends touches and keys through the engine and checks who receives them. A touch is offered to
 * the widgets first, the topmost before those beneath, and the one that takes it keeps it until
 * the release; a touch that no widget takes goes to the listeners. The tests read the outcome from
 * two logs, clicks for buttons that fired and heard for what reached a listener. Several run one
 * gesture against a table of states, clearing the logs or the nodes between cases so that none
 * affects the next.
 */
#include "SteppedEngine.h"

#include "engine/widgets/Button.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fixture's own listener lies at z -1, beneath what the tests add, and writes lines without a
// name, such as "began 5 6". An empty heard therefore means that a widget took the touch.
class Inputs : public SteppedEngine
{
protected:
    // The picture gives a button its size: one placed at {300, 300} reaches from 250 to 350 both
    // ways.
    Inputs() { writePicture("button.png", {100, 100}); }

    // A button of 100 points square that counts its clicks under its name.
    Button* button(Node* parent, const std::string& name, Vec2 position)
    {
        auto* made = parent->addChild(create<Button>("button.png", [this, name] { clicks.push_back(name); }),
                                      position);
        return made;
    }

    std::vector<std::string> clicks;
    // Must stay above listener, whose initialiser passes it on; members are initialised in the
    // order they are declared.
    std::vector<std::string> heard;
    Listener* listener = scene->addChild(create<Listener>(heard), -1);
};

TEST_F(Inputs, TheTopmostWidgetTakesATouchAndNoListenerHearsOfIt)
{
    Menu* menu = scene->addChild(create<Menu>());
    Button* under = button(menu, "under", {300, 300});
    button(menu, "over", {340, 300});
    // "under" covers x from 250 to 350 and "over" from 290 to 390. At 320 both are hit and the
    // later one wins, at 260 only "under" is there, and once its z is 1 it wins at 320 too.
    tap({320, 300});
    tap({260, 300});
    under->setZ(1);
    tap({320, 300});
    EXPECT_THAT(clicks, ElementsAre("over", "under", "under"));
    EXPECT_THAT(heard, IsEmpty());
}

struct Gesture
{
    const char* name;
    std::vector<Vec2> path; // down at the first point, a move to each of the others, up at the last
    bool clicks;
    std::vector<std::string> heard;
};

TEST_F(Inputs, AWidgetKeepsTheTouchItTookAndFiresOnlyOnReleaseInside)
{
    button(scene->addChild(create<Menu>()), "button", {300, 300});
    // The corner {350, 350} still belongs to the button, while {500, 300} lies outside. In "slide
    // on" the touch begins outside, so it belongs to the listeners to the end, even though it is
    // released over the button.
    const Gesture gestures[] = {
        {"tap", {{300, 300}}, true, {}},
        {"tap on the edge", {{350, 350}}, true, {}},
        {"wobble inside", {{300, 300}, {320, 280}, {330, 290}}, true, {}},
        {"slide off", {{300, 300}, {500, 300}}, false, {}},
        {"slide off and back", {{300, 300}, {500, 300}, {310, 300}}, true, {}},
        {"slide on", {{500, 300}, {300, 300}}, false, {"began 500 300", "moved 300 300", "ended 300 300"}},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        clicks.clear();
        heard.clear();
        down(gesture.path.front());
        for (std::size_t i = 1; i < gesture.path.size(); ++i)
            move(gesture.path[i]);
        EXPECT_THAT(clicks, IsEmpty()) << "not before the release";
        up(gesture.path.back());
        EXPECT_EQ(clicks.size(), gesture.clicks ? 1U : 0U);
        EXPECT_EQ(heard, gesture.heard);
    }
}

// One way to put a button out of reach, applied to the button itself, its menu or the menu's
// parent.
struct Barrier
{
    const char* name;
    std::function<void(Menu& menu, Button& top)> apply;
};

TEST_F(Inputs, AWidgetThatIsOffHiddenOrFlatLetsTheTouchThroughToWhatLiesBeneath)
{
    const Barrier barriers[] = {
        {"disabled button", [](Menu&, Button& top) { top.setEnabled(false); }},
        {"hidden button", [](Menu&, Button& top) { top.setVisible(false); }},
        {"button of scale 0", [](Menu&, Button& top) { top.setScale(0); }},
        {"disabled menu", [](Menu& menu, Button&) { menu.setEnabled(false); }},
        {"hidden menu", [](Menu& menu, Button&) { menu.setVisible(false); }},
        {"menu in a flattened parent",
         [](Menu& menu, Button&) {
             // The width stays but no height is left, so there is no area to touch.
             menu.parent()->setScale({1, 0});
         }},
        {"menu in a hidden parent", [](Menu& menu, Button&) { menu.parent()->setVisible(false); }},
    };
    button(scene->addChild(create<Menu>()), "beneath", {300, 300});
    for (const Barrier& barrier : barriers) {
        SCOPED_TRACE(barrier.name);
        clicks.clear();
        // Each case gets a fresh parent, menu and button, so a state set on any of them goes away
        // with the holder and only "beneath" stays.
        Node* holder = scene->addChild(create<Node>());
        Menu* menu = holder->addChild(create<Menu>());
        Button* top = button(menu, "top", {300, 300});
        // The first tap shows that the top button does take touches before the barrier applies;
        // the second must then reach the one beneath.
        tap({300, 300});
        barrier.apply(*menu, *top);
        tap({300, 300});
        EXPECT_THAT(clicks, ElementsAre("top", "beneath"));
        holder->removeFromParent();
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Inputs, AWidgetSwitchedOffHiddenOrRemovedUnderTheFingerDoesNotFire)
{
    const Barrier barriers[] = {
        {"disabled button", [](Menu&, Button& top) { top.setEnabled(false); }},
        {"hidden button", [](Menu&, Button& top) { top.setVisible(false); }},
        {"removed button", [](Menu&, Button& top) { top.removeFromParent(); }},
        {"disabled menu", [](Menu& menu, Button&) { menu.setEnabled(false); }},
        {"hidden parent", [](Menu& menu, Button&) { menu.parent()->setVisible(false); }},
        {"removed parent", [](Menu& menu, Button&) { menu.parent()->removeFromParent(); }},
    };
    for (const Barrier& barrier : barriers) {
        SCOPED_TRACE(barrier.name);
        clicks.clear();
        // A shared handle, because one of the cases removes the holder from the scene and it is
        // still used at the end of the loop.
        const auto holder = share(scene->addChild(create<Node>()));
        Menu* menu = holder->addChild(create<Menu>());
        Button* top = button(menu, "top", {300, 300});
        down({300, 300});
        barrier.apply(*menu, *top);
        up({300, 300});
        EXPECT_THAT(clicks, IsEmpty());
        holder->removeFromParent();
    }
    // The release of a touch whose widget was switched off or removed is not passed on to the
    // listeners either.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Inputs, OfButtonsOneInsideTheOtherOnlyTheInnerOneFires)
{
    writePicture("small.png", {20, 20});
    Button* outer = button(scene, "outer", {300, 300});
    // The inner button reaches from 290 to 310 both ways, so {300, 300} hits both buttons and
    // {260, 260} only the outer one.
    outer->addChild(create<Button>("small.png", [this] { clicks.push_back("inner"); }), outer->centre());
    tap({300, 300});
    tap({260, 260});
    EXPECT_THAT(clicks, ElementsAre("inner", "outer"));
}

TEST_F(Inputs, EveryEnabledListenerHearsAnUntakenTouchTopmostFirst)
{
    // At equal z the later sibling comes first, and a child comes before its parent unless its z
    // is negative. That gives top, inner, bottom, and last the fixture's listener at z -1.
    auto* bottom = scene->addChild(create<Listener>(heard, "bottom"));
    bottom->addChild(create<Listener>(heard, "inner"));
    bottom->addChild(create<Listener>(heard, "behind"), -1)->touchListener.enabled = false;
    scene->addChild(create<Listener>(heard, "top"));
    scene->addChild(create<Listener>(heard, "off"))->touchListener.enabled = false;
    heard.clear();
    tap({5, 6});
    EXPECT_THAT(heard, ElementsAre("top began 5 6", "inner began 5 6", "bottom began 5 6", "began 5 6",
                                   "top ended 5 6", "inner ended 5 6", "bottom ended 5 6", "ended 5 6"));

    heard.clear();
    // The same order holds for keys: "off" was added last and leads, and "behind", at z -1 in its
    // parent, follows "bottom".
    back();
    EXPECT_THAT(heard,
                ElementsAre("off back", "top back", "inner back", "bottom back", "behind back", "back"))
        << "keys reach every layer, listening to touches or not";
}

// A listener that, when it hears a touch begin, takes a node out of the scene.
class Remover : public Listener
{
public:
    Remover(std::vector<std::string>& heard, Node* removed) : Listener(heard, "remover"), removed(removed) {}

    void onTouch(TouchPhase phase, Vec2 point) override
    {
        // Writes its own line first, so the log shows that it heard the touch before it took the
        // other node out.
        Listener::onTouch(phase, point);
        if (phase == TouchPhase::Began)
            removed->removeFromParent();
    }

    Node* removed;
};

TEST_F(Inputs, AListenerTakenOutOfTheSceneByAnotherHearsNoMore)
{
    Node* holder = scene->addChild(create<Node>());
    holder->addChild(create<Listener>(heard, "held"));
    auto* alone = scene->addChild(create<Listener>(heard, "alone"));
    // The removers are added last and so hear the touch first. Their targets are still due to hear
    // the same "began" when they go, "held" through its parent and "alone" directly, and neither
    // may write a line.
    scene->addChild(create<Remover>(heard, holder));
    scene->addChild(create<Remover>(heard, alone));
    heard.clear();
    tap({5, 6});
    EXPECT_THAT(heard, ElementsAre("remover began 5 6", "remover began 5 6", "began 5 6", "remover ended 5 6",
                                   "remover ended 5 6", "ended 5 6"));
}

TEST_F(Inputs, OnlyTheFirstFingerPlays)
{
    // The second argument tells the fingers apart. Finger 8 comes down while 7 is playing and
    // stays ignored even after 7 has gone up; only its next press, at {8, 8}, counts.
    down({1, 1}, 7);
    down({2, 2}, 8);
    move({3, 3}, 8);
    move({4, 4}, 7);
    up({5, 5}, 8);
    up({6, 6}, 7);
    move({7, 7}, 8);
    down({8, 8}, 8);
    up({9, 9}, 8);
    EXPECT_THAT(heard, ElementsAre("began 1 1", "moved 4 4", "ended 6 6", "began 8 8", "ended 9 9"));
}

TEST_F(Inputs, AFrameDeliversAtMostOneMoveAndNoneForAFingerAtRest)
{
    Input& input = engine().input();
    // Queues several touches before a single frame, then returns what that frame delivered.
    const auto events = [&](std::initializer_list<std::pair<TouchPhase, Vec2>> touches) {
        heard.clear();
        for (const auto& [phase, point] : touches)
            input.touch(phase, point);
        frame();
        return heard;
    };
    using enum TouchPhase;
    // The two moves become one, at the last point.
    EXPECT_THAT(events({{Began, {1, 1}}, {Moved, {2, 2}}, {Moved, {3, 3}}}),
                ElementsAre("began 1 1", "moved 3 3"));
    // The finger is already at {3, 3}, so there is nothing to tell.
    EXPECT_THAT(events({{Moved, {3, 3}}}), IsEmpty());
    EXPECT_THAT(events({{Moved, {4, 4}}, {Moved, {4, 4}}}), ElementsAre("moved 4 4"));
    // This frame has had its move, so the one to {7, 7} waits and comes in the next frame, which
    // has no touches of its own.
    EXPECT_THAT(events({{Moved, {5, 5}}, {Ended, {5, 5}}, {Began, {6, 6}}, {Moved, {7, 7}}}),
                ElementsAre("moved 5 5", "ended 5 5", "began 6 6"));
    EXPECT_THAT(events({}), ElementsAre("moved 7 7"));
    EXPECT_THAT(events({}), IsEmpty());
}

TEST_F(Inputs, APressedButtonGrowsAboutItsMiddleUnlessItIsAMenuItem)
{
    Button* alone = button(scene, "alone", {200, 300});
    Button* item = scene->addChild(create<Menu>())->addItem("button.png", {500, 300}, [] {});
    const auto grown = [&](Button* which) {
        const Vec2 middle = which->position();
        const Image shown = capture();
        // The button reaches 50 points from its middle, so a point at 52 is white only if it has
        // grown by more than 4 percent. Looking on both sides shows that it grows about the
        // middle.
        return shown.at(middle + Vec2{52, 0}) == white && shown.at(middle - Vec2{52, 0}) == white;
    };
    for (Button* each : {alone, item}) {
        EXPECT_FALSE(grown(each));
        down(each->position());
        EXPECT_EQ(grown(each), each == alone);
        up(each->position());
        EXPECT_FALSE(grown(each));
    }
}

} // namespace
} // namespace test
