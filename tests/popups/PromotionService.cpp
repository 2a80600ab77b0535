/*
 * Answers the game's web requests from a table of replies on a loopback port, and gives tests the
 * helpers to fill that table, launch and wait. The server runs on its own thread, so the replies,
 * the hit counts and the release flag are shared with the test and guarded by one mutex. A test
 * sets its replies before it launches the game with the service's address. It then runs frames
 * with a short real sleep between them, because transfers take real time while the game's clock
 * moves by frames.
 */
#include "popups/PromotionService.h"

#include "app/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

#include <chrono>

namespace test {

using namespace std::chrono_literals;

// The handler is set and the port bound before the thread starts to listen, and the constructor
// returns only once the server runs, so address() has its port and the first request finds the
// server up.
PromotionService::PromotionService()
{
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        answer(request, response);
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(1ms);
}

PromotionService::~PromotionService()
{
    // Must come first: a handler still waiting on a held reply could otherwise keep the server's
    // thread from ending for up to 20 seconds.
    release();
    server.stop();
    thread.join();
}

std::string PromotionService::address(const std::string& path) const
{
    return formatted("http://127.0.0.1:%d%s", port, path.c_str());
}

void PromotionService::set(const std::string& path, Reply reply)
{
    const std::scoped_lock lock(mutex);
    replies[path] = std::move(reply);
}

// The flag is never set back, so a held reply that is asked for after this goes out without
// waiting.
void PromotionService::release()
{
    {
        const std::scoped_lock lock(mutex);
        isReleased = true;
    }
    released.notify_all();
}

int PromotionService::hits(const std::string& path) const
{
    const std::scoped_lock lock(mutex);
    const auto found = counts.find(path);
    return found == counts.end() ? 0 : found->second;
}

void PromotionService::answer(const httplib::Request& request, httplib::Response& response)
{
    std::unique_lock lock(mutex);
    // Counted before the lookup and the wait, so hits() also includes requests that get a 404 or
    // are still held.
    ++counts[request.path];
    const auto found = replies.find(request.path);
    if (found == replies.end()) {
        response.status = 404;
        return;
    }
    // A copy, since the wait below gives up the mutex and set() may replace the entry in the
    // meantime.
    const Reply reply = found->second;
    if (reply.isHeld)
        released.wait_for(lock, 20s, [this] { return isReleased; });
    response.status = reply.status;
    if (!reply.location.empty())
        response.set_header("Location", reply.location);
    if (!reply.isCutOff)
        return response.set_content(reply.body, "application/octet-stream");
    // The length promised is twice the body: 10 bytes are announced as 20, the first call sends
    // 10, and the next, at offset 10, returns false, which breaks off the transfer.
    response.set_content_provider(
        reply.body.size() * 2, "application/octet-stream",
        [body = reply.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset > 0)
                return false;
            sink.write(body.data(), body.size());
            return true;
        });
}

std::string iconPath(int index)
{
    return formatted("/icons/%d.png", index);
}

std::string posterPicturePath(int group)
{
    return formatted("/posters/%d.png", group);
}

std::string posterFeed(const PromotionService& service, const std::string& linkOfGroup1)
{
    std::string feed = "{";
    for (int group = 1; group <= 5; ++group) {
        const std::string link = group == 1 ? linkOfGroup1 : formatted("https://store/poster%d", group);
        const std::string picture = service.address(posterPicturePath(group));
        // An older entry before the one that counts.
        feed += formatted(
            R"(%s"banner%d": [{"bannerportrait": "%s", "bannerlandscape": "%s", "ituneslink": "old"},)"
            R"({"bannerportrait": "%s", "bannerlandscape": "%s", "ituneslink": "%s"}])",
            group == 1 ? "" : ",", group, service.address("/old.png").c_str(),
            service.address("/old.png").c_str(), picture.c_str(), picture.c_str(), link.c_str());
    }
    return feed + "}";
}

std::string moreGameFeed(const PromotionService& service, int entries)
{
    std::string feed = R"({"moregame": [)";
    for (int i = 0; i < entries; ++i)
        feed += formatted(R"(%s{"icon": "%s", "ituneslink": "https://store/game%d", "appname": "Game %d"})",
                          i == 0 ? "" : ",", service.address(iconPath(i)).c_str(), i, i);
    return feed + "]}";
}

std::string newGameFeed(const PromotionService& service, int entries)
{
    std::string feed = R"({"singlegame": [)";
    for (int i = 0; i < entries; ++i)
        feed += formatted(R"(%s{"icon": "%s", "ituneslink": "https://store/new%d"})", i == 0 ? "" : ",",
                          service.address(formatted("/new/%d.png", i)).c_str(), i);
    return feed + "]}";
}

void PromotionTest::serveAll(int listEntries)
{
    // Pictures that the game already has stand for other games.
    const char* icons[] = {"food_1.png",    "food_2.png", "food_3.png",   "food_4.png",       "food_5.png",
                           "play_btn1.png", "title.png",  "BT_Sound.png", "BT_More_Game.png", "BT_info.png"};
    service.set(posterPath, {.body = posterFeed(service)});
    service.set(listPath, {.body = moreGameFeed(service, listEntries)});
    service.set(featuredPath, {.body = newGameFeed(service, 2)});
    service.set("/old.png", {.status = 404});
    for (int group = 1; group <= 5; ++group)
        service.set(posterPicturePath(group), {.body = asset("splash_bg.png")});
    // The ten pictures repeat, so icon 12 gets food_3.png. All 100 paths are filled, whatever the
    // length of the list.
    for (int i = 0; i < 100; ++i)
        service.set(iconPath(i), {.body = asset(icons[i % std::size(icons)])});
    service.set("/new/1.png", {.body = asset("food_5.png")});
}

// Asks for three idle frames in a row, since one reply can lead to another request, as a document
// does to its pictures. Only the sleeps count towards patience, so 10 allows about 5000 frames and
// the real wait can be longer.
bool PromotionTest::settle(double patience)
{
    int quietFrames = 0;
    for (double waited = 0; waited < patience && quietFrames < 3; waited += 0.002) {
        game->frame();
        quietFrames = http().isIdle() ? quietFrames + 1 : 0;
        std::this_thread::sleep_for(2ms);
    }
    return quietFrames >= 3;
}

bool PromotionTest::awaitReally(const std::function<bool()>& condition, double patience)
{
    for (double waited = 0; waited < patience && !condition(); waited += 0.002) {
        game->frame();
        std::this_thread::sleep_for(2ms);
    }
    // Tested once more here, so that a condition that comes true in the last frame still counts.
    return condition();
}

void PromotionTest::linger(double seconds)
{
    for (double waited = 0; waited < seconds; waited += 0.005) {
        game->frame();
        std::this_thread::sleep_for(5ms);
    }
}

std::string PromotionTest::asset(const std::string& name) const
{
    std::string bytes = readFile(findAssetDirectory("popups-tests") / name);
    // Names the missing file here, before an empty picture can fail some later check.
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

int PromotionTest::stored(const std::string& key) const
{
    return settings().getInt(key);
}

bool PromotionTest::storedBool(const std::string& key) const
{
    return settings().getBool(key);
}

std::string PromotionTest::storedString(const std::string& key) const
{
    return settings().getString(key);
}

void PromotionTest::playOn()
{
    ASSERT_EQ(game->screen(), "Splash");
    if (state.isWebPosterLoaded == game::WebPopupShown) {
        tapOn("web_close.png");
        game->wait(1.2);
    }
    // Input may come back before the intro is over, when a pop-up ends early.
    constexpr double readyTime = 15.1;
    ASSERT_TRUE(game->waitUntil([this] { return game->now() > readyTime && currentScreen().hasInput(); }));
    tapOn("play_btn1.png");
    EXPECT_TRUE(reaches("LevelSelect"));
}

} // namespace test
