// The services of the running Engine, which owns them all. Main loop only, unless said otherwise.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>

namespace engine {

class Audio;
class Files;
class HttpClient;
class Renderer;
class Scenes;
class Settings;
class TextureCache;

Audio& audio();
Files& files();
HttpClient& http();
Renderer& renderer();
Scenes& scenes();
Settings& settings();
TextureCache& textures();

Vec2 visibleSize();
// Seconds of play since launch. It stands still in the background.
double gameTime();

void showMessageBox(const std::string& title, const std::string& message);
// Opens http and https addresses in the browser, and nothing else.
void openUrl(const std::string& address);
void quit();

// Has the main loop run `task`. Any thread may call this, also before an Engine exists.
void postToMainLoop(std::function<void()> task);

} // namespace engine
