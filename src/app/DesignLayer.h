// A layer that is laid out on the design canvas and fitted to the visible area. Screens and pop-ups
// derive from it, and this header gives them the engine's words.
#pragma once

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/effects/Particles.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

inline constexpr Vec2 portraitCanvas{768, 1024};

class DesignLayer : public Layer
{
public:
    explicit DesignLayer(Vec2 canvas = portraitCanvas);

    const float scaleFactorX;
    const float scaleFactorY;
    const float scaleFactorMin;

    // A design point that keeps its share of the screen's width and height.
    Vec2 onScreen(float x, float y) const { return {x * scaleFactorX, y * scaleFactorY}; }
    Vec2 onScreen(Vec2 point) const { return onScreen(point.x, point.y); }
    // The scale of what stretches with the screen.
    Vec2 stretched(float x = 1, float y = 1) const { return onScreen(x, y); }

    // Scaled by scaleFactorMin, so it keeps its shape.
    Sprite* addSprite(const std::string& pictureName, Vec2 position, int z = 0);
    // Stretched over the whole screen.
    Sprite* addBackdrop(const std::string& pictureName);

    // Scales to `share` of the usual size and back, in `seconds` each way.
    Action pulse(float share, double seconds = 0.2) const;

    // Logs every touch of that phase under `label`, in a node's space or else the layer's.
    void logTouches(TouchPhase phase, const char* label, const Node* space = nullptr);

    // The latest touch.
    Vec2 touchPoint;

protected:
    virtual void touchBegan() {}
    virtual void touchMoved() {}
    virtual void touchEnded() {}

private:
    struct TouchLog
    {
        TouchPhase phase;
        const char* label;
        const Node* space;
    };

    void onTouch(TouchPhase phase, Vec2 worldPoint) final;

    std::vector<TouchLog> touchLogs;
};

void playClick();
// Plays an effect once.
Action sound(std::string name);
// Sways 8 degrees to either side for ever.
Action rocking(double secondsEach, float degrees = 8);
// Adds a particle system to a node, by default in its centre.
Particles* addParticles(Node* parent, const std::string& definition, std::optional<Vec2> position = {},
                        int z = 0);

} // namespace game
