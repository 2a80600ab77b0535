/*
 * Fits a layer drawn for a design canvas to the visible area, with one factor for each axis and
 * the smaller of the two for pictures that must keep their shape. Positions are passed in already
 * scaled; only the size of a sprite is set here. A touch is stored in touchPoint, logged where
 * that was asked for, and then handed to the hook of its phase.
 */
#include "app/DesignLayer.h"

namespace game {

// Members are initialised in the order of their declaration, so scaleFactorMin must stay declared
// last. A 768 by 1024 canvas on a 1536 by 1536 area gives 2, 1.5 and a minimum of 1.5.
DesignLayer::DesignLayer(Vec2 canvas)
    : scaleFactorX(visibleSize().x / canvas.x), scaleFactorY(visibleSize().y / canvas.y),
      scaleFactorMin(std::min(scaleFactorX, scaleFactorY))
{
}

Sprite* DesignLayer::addSprite(const std::string& pictureName, Vec2 position, int z)
{
    Sprite* sprite = addChild(create<Sprite>(pictureName), position, z);
    sprite->setScale(scaleFactorMin);
    return sprite;
}

Sprite* DesignLayer::addBackdrop(const std::string& pictureName)
{
    Sprite* backdrop = addSprite(pictureName, centre());
    // Replaces the even scale that addSprite has just set.
    backdrop->setScale(stretched());
    return backdrop;
}

Action DesignLayer::pulse(float share, double seconds) const
{
    return sequence(scaleTo(seconds, share * scaleFactorMin), scaleTo(seconds, scaleFactorMin));
}

void DesignLayer::logTouches(TouchPhase phase, const char* label, const Node* space)
{
    // The label and the node are kept as bare pointers, so both must outlive the logging.
    touchLogs.push_back({phase, label, space});
}

void DesignLayer::onTouch(TouchPhase phase, Vec2 worldPoint)
{
    // Stored before the hooks run, since they take no argument and read the point from this
    // member.
    touchPoint = worldPoint;
    for (const TouchLog& entry : touchLogs) {
        if (entry.phase != phase)
            continue;
        const Vec2 point = entry.space ? entry.space->toLocal(touchPoint) : touchPoint;
        logLine("%s: X= %f  and  Y=%f", entry.label, point.x, point.y);
    }

    switch (phase) {
    case TouchPhase::Began:
        return touchBegan();
    case TouchPhase::Moved:
        return touchMoved();
    case TouchPhase::Ended:
        return touchEnded();
    }
}

void playClick()
{
    audio().playEffect("button.mp3");
}

Action sound(std::string name)
{
    return call([name = std::move(name)] { audio().playEffect(name); });
}

Action rocking(double secondsEach, float degrees)
{
    return forever(rotateTo(secondsEach, degrees), rotateTo(secondsEach, 0), rotateTo(secondsEach, -degrees),
                   rotateTo(secondsEach, 0));
}

Particles* addParticles(Node* parent, const std::string& definition, std::optional<Vec2> position, int z)
{
    return parent->addChild(create<Particles>(definition), position.value_or(parent->centre()), z);
}

} // namespace game
