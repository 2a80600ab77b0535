// A promotion service on loopback for the game to fetch from, and a fixture that launches the game
// online against it. Every path answers what the test put there; a held path answers only once it is
// let go, so that a reply can come after its pop-up or screen has gone.
#pragma once

#include "engine/storage/Settings.h"
#include "screens/GameScreen.h"
#include "support/GameTest.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace test {

inline constexpr const char* posterPath = "/webservice/api/banner/37";
inline constexpr const char* listPath = "/webservice/api/moregames/37";
inline constexpr const char* featuredPath = "/webservice/api/singlegame/37";

class PromotionService
{
public:
    struct Reply
    {
        int status = 200;
        std::string body;
        bool isCutOff = false; // promises twice the body and then hangs up
        bool isHeld = false;
        std::string location; // of a redirect
    };

    PromotionService();
    ~PromotionService();
    PromotionService(const PromotionService&) = delete;
    PromotionService& operator=(const PromotionService&) = delete;

    std::string address(const std::string& path = "") const;
    void set(const std::string& path, Reply reply);
    // Lets every held reply go.
    void release();
    int hits(const std::string& path) const;

private:
    void answer(const httplib::Request& request, httplib::Response& response);

    httplib::Server server;
    int port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> counts;
};

// The three documents, each naming pictures on the same service.
std::string posterFeed(const PromotionService& service,
                       const std::string& linkOfGroup1 = "https://store/poster1");
std::string moreGameFeed(const PromotionService& service, int entries);
std::string newGameFeed(const PromotionService& service, int entries);
std::string iconPath(int index);
std::string posterPicturePath(int group);

class PromotionTest : public GameTest
{
protected:
    PromotionService service;

    // Fills the service with good documents and pictures of the baked assets.
    void serveAll(int listEntries = 16);
    void launchOnline(Vec2 size = tablet) { launch({.size = size, .service = service.address()}); }
    // Runs frames at about the real pace until no transfer is under way.
    bool settle(double patience = 10);
    // Runs frames at about the real pace until the condition holds.
    bool awaitReally(const std::function<bool()>& condition, double patience = 10);
    // Frames at the real pace for a while, so that replies may come.
    void linger(double seconds);
    std::string asset(const std::string& name) const;
    int stored(const std::string& key) const;
    bool storedBool(const std::string& key) const;
    std::string storedString(const std::string& key) const;
    // From the splash screen to the dish selection, which must work whatever the web did.
    void playOn();
};

} // namespace test
