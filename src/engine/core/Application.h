// What a program hands to the Engine: its window's looks and the hooks of its life.
#pragma once

#include <string>

namespace engine {

struct WindowStyle
{
    std::string title;
    int colorBits = 8; // for each of red, green, blue and alpha
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

class Application
{
public:
    virtual ~Application() = default;

    virtual WindowStyle windowStyle() const = 0;
    virtual void launchFinished() = 0;
    // No frame runs between these two.
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace engine
