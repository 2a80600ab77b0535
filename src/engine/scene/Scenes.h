// Runs one scene at a time, and two while one gives way to the next.
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Renderer;

// The root of a screen's nodes.
class Scene : public Node
{
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string name;
};

struct Transition
{
    enum class Kind
    {
        Cut,
        Fade,          // through black
        MoveInFromTop, // over the old scene
    };

    Kind kind = Kind::Cut;
    double seconds = 0;
};

class Scenes
{
public:
    // Takes effect between frames, and only after a transition that is under way. Of several changes
    // that wait, the last one asked for happens.
    void replace(Scene* scene, Transition with = {});

    // The scene that runs or is coming in; null before the first.
    Scene* current() const { return running.get(); }
    // From the moment a change is asked for until its transition ends.
    bool isChanging() const { return waiting || leaving; }
    // True inside the actions and timers of a scene whose successor has been asked for.
    bool isCalledFromLeavingScene() const;

    void applyChange();
    void advance(double seconds);
    void draw(Renderer& renderer) const;
    void clear() { *this = {}; }

private:
    std::shared_ptr<Scene> running;
    std::shared_ptr<Scene> leaving;
    std::shared_ptr<Scene> waiting;
    Transition transition;
    Transition waitingTransition;
    double elapsed = 0;
    const Scene* advancing = nullptr;
};

} // namespace engine
