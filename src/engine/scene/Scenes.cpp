/*
 * Switches between scenes and draws the change. A request waits in one slot until applyChange()
 * finds no transition under way; then the waiting scene becomes the running one, and the former
 * one stays as leaving until its time is up. Both are advanced meanwhile, and draw() turns the
 * elapsed share into a fade or a moving edge.
 */
#include "engine/scene/Scenes.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Painter.h"

#include <utility>

namespace engine {

void Scenes::replace(Scene* scene, Transition with)
{
    waiting = share(scene);
    waitingTransition = with;
}

bool Scenes::isCalledFromLeavingScene() const
{
    // While a request waits, both scenes count as leaving, since the running one is to be replaced
    // too.
    return advancing && (advancing == leaving.get() || waiting);
}

void Scenes::applyChange()
{
    // Summed frame times can fall a hair short of the full length, and the small allowance saves
    // an extra frame.
    if (leaving && elapsed >= transition.seconds - 1e-7)
        leaving.reset();
    if (!waiting || leaving)
        return;
    // Moves waiting into running and running into leaving, and empties waiting. For the first
    // scene leaving stays null, so it appears without a transition.
    leaving = std::exchange(running, std::exchange(waiting, nullptr));
    transition = waitingTransition;
    elapsed = 0;
    // A transition of no time would have nothing to draw but a share of nothing.
    if (transition.kind == Transition::Kind::Cut || transition.seconds <= 0)
        leaving.reset();
    report(Topic::Screen, running->name);
}

void Scenes::advance(double seconds)
{
    elapsed += seconds;
    for (Scene* scene : {leaving.get(), running.get()}) {
        // Lets a callback's isCalledFromLeavingScene() tell whose job is calling.
        advancing = scene;
        if (scene)
            scene->advance(seconds);
    }
    advancing = nullptr;
}

void Scenes::draw(Renderer& renderer) const
{
    if (!leaving) {
        if (running)
            Painter::paint(renderer, *running);
        return;
    }

    const auto progress = static_cast<float>(elapsed / transition.seconds);
    const Rect screen{{}, renderer.visibleSize()};
    if (transition.kind == Transition::Kind::Fade) {
        Painter::paint(renderer, progress < 0.5F ? *leaving : *running);
        // Darkness peaks halfway, where the scenes swap: progress 0.25 gives 0.5, 0.5 gives 1, and
        // 0.75 gives 0.5 again.
        const float darkness = 1 - std::abs(2 * progress - 1);
        renderer.drawQuads(nullptr, quadOf(screen, {}, black.faded(static_cast<int>(darkness * 255))),
                           Blend::Normal);
        return;
    }

    // Each keeps to its side of the edge, since scenes park things outside the screen.
    const float edge = std::round(screen.max.y * (1 - easeOut(progress)));
    const auto paintBand = [&](const Scene& scene, float bottom, float top) {
        if (top <= bottom)
            return;
        renderer.setClip(Rect{{0, bottom}, {screen.max.x, top}});
        // The scene's lower left goes to the bottom of its band, so the old scene stays put while
        // the new one comes down with the edge. With a height of 1000 and an eased share of 0.25,
        // the edge is at 750.
        Painter::paint(renderer, scene, Transform::of({0, bottom}));
        renderer.setClip(std::nullopt);
    };
    paintBand(*leaving, 0, edge);
    paintBand(*running, edge, screen.max.y);
}

} // namespace engine
