// The web client, polled by the main loop, against a real server on loopback.
#include "PixelTest.h"

#include "engine/core/Services.h"
#include "engine/net/HttpClient.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace test {
namespace {

using namespace std::chrono_literals;

// Runs an httplib server on a thread of its own, so that the client, which moves on only when the
// test steps the engine, has real sockets to talk to. The routes and the thread capture this,
// which is why a Server cannot be copied.
class Server
{
public:
    Server()
    {
        server.Get("/dish", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content("apple pie", "text/plain");
        });
        server.Get("/gone", [](const httplib::Request&, httplib::Response& reply) {
            reply.status = 404;
            reply.set_content("no such dish", "text/plain");
        });
        server.Get("/moved",
                   [](const httplib::Request&, httplib::Response& reply) { reply.set_redirect("/dish"); });
        server.Get("/large", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(std::string(5000, 'x'), "text/plain");
        });
        // Holds its reply back until the destructor releases it or ten seconds have gone. The flag
        // is part of the wait, so a request that comes after the release is answered at once.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& reply) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, 10s, [this] { return isReleased; });
            reply.set_content("late", "text/plain");
        });
        // Binding happens before the thread starts, so port is set before a test can call
        // address().
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits until the server listens, so that no test sends a request and no destructor stops
        // it before then.
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);
    }

    ~Server()
    {
        {
            // The flag changes under the mutex, or a handler that has just read it as false and is
            // about to sleep would miss the notification. The release comes before the stop and
            // the join, which would otherwise wait for a slow handler to run out its ten seconds.
            const std::scoped_lock lock(mutex);
            isReleased = true;
        }
        released.notify_all();
        server.stop();
        thread.join();
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::string address(const std::string& path) const
    {
        return formatted("http://127.0.0.1:%d%s", port, path.c_str());
    }

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
};

class HttpClientTest : public PixelTest
{
protected:
    Server server;
    std::vector<HttpResponse> replies;

    void get(const std::string& address)
    {
        // Starts the engine if the test has not done so, since http() needs one running.
        engine();
        http().get(address, [this](const HttpResponse& reply) { replies.push_back(reply); });
    }

    // Runs frames at about the real pace until that many replies have come, or ten seconds have gone.
    bool awaitReplies(std::size_t count)
    {
        for (int frame = 0; frame < 1000 && replies.size() < count; ++frame) {
            step();
            std::this_thread::sleep_for(10ms);
        }
        // One reply too many fails the wait just as one too few does. If enough are there already,
        // no frame runs.
        return replies.size() == count;
    }
};

TEST_F(HttpClientTest, AReplyComesInALaterFrameWithItsCodeAndBody)
{
    struct Case
    {
        std::string path;
        bool succeeded;
        unsigned long code;
        std::string body;
        bool hasError;
    };
    // The redirect is followed, so "/moved" reports the 200 and the body of "/dish". A 404 counts
    // as a failure: the code is kept, the text the server sent with it is not, and error is
    // filled.
    const Case cases[] = {
        {"/dish", true, 200, "apple pie", false},
        {"/moved", true, 200, "apple pie", false},
        {"/gone", false, 404, "", true},
    };
    for (const Case& each : cases) {
        replies.clear();
        get(server.address(each.path));
        // get() must not call back from inside itself; replies are handed out by a later step().
        EXPECT_TRUE(replies.empty()) << "not while it is asked for";
        ASSERT_TRUE(awaitReplies(1)) << each.path;
        EXPECT_EQ(replies[0].succeeded, each.succeeded) << each.path;
        EXPECT_EQ(replies[0].code, each.code) << each.path;
        EXPECT_EQ(replies[0].body, each.body) << each.path;
        EXPECT_EQ(replies[0].error.empty(), !each.hasError) << replies[0].error;
    }
    EXPECT_TRUE(http().isIdle());
}

TEST_F(HttpClientTest, AFailedTransferSaysWhy)
{
    engine();
    // The limit is far below the 5000 bytes that "/large" sends.
    http().largestBody = 1000;
    get(server.address("/large"));
    get("ftp://127.0.0.1/dish");
    get("http://127.0.0.1:1/dish");
    ASSERT_TRUE(awaitReplies(3));
    for (const HttpResponse& reply : replies) {
        EXPECT_FALSE(reply.succeeded);
        EXPECT_FALSE(reply.error.empty());
    }
    std::vector<std::string> errors;
    for (const HttpResponse& reply : replies)
        errors.push_back(reply.error);
    // The transfers may end in any order. The last pattern leaves out the first letter, so it fits
    // both "Connect" and "connect".
    EXPECT_THAT(errors, UnorderedElementsAre("the reply is too large", "not an http or https address",
                                             HasSubstr("onnect")));
}

TEST_F(HttpClientTest, ATransferThatTakesTooLongFails)
{
    engine();
    // The handler holds on for ten seconds, so a failure after 0.3 can only come from the client's
    // own limit.
    http().longestSeconds = 0.3;
    get(server.address("/slow"));
    ASSERT_TRUE(awaitReplies(1));
    EXPECT_FALSE(replies[0].succeeded);
    EXPECT_THAT(replies[0].error, HasSubstr("imed out"));
}

TEST_F(HttpClientTest, AReplyCanAskForTheNextAndTransfersRunSideBySide)
{
    engine();
    http().get(server.address("/slow"), [this](const HttpResponse& reply) { replies.push_back(reply); });
    // This callback asks for another address while the client is delivering a reply, so the list
    // of transfers grows in the middle of that work.
    http().get(server.address("/dish"), [this](const HttpResponse& first) {
        replies.push_back(first);
        get(server.address("/gone"));
    });
    ASSERT_TRUE(awaitReplies(2)) << "the slow one holds up nothing";
    EXPECT_EQ(replies[0].body, "apple pie");
    EXPECT_EQ(replies[1].code, 404U);
    // The slow request is still held by the server, which proves that the two replies did not wait
    // for it.
    EXPECT_FALSE(http().isIdle());
}

// A reply holds a weak handle of whoever asked, and finds nobody once they have gone.
TEST_F(HttpClientTest, AReplyForAnOwnerThatIsGoneIsDropped)
{
    engine();
    int delivered = 0;
    {
        Node* asker = scene().addChild(create<Node>());
        http().get(server.address("/dish"),
                   [owner = Weak<Node>(share(asker)), &delivered](const HttpResponse&) {
                       if (const auto node = owner.lock())
                           node->setTag(++delivered);
                   });
        // The asker leaves before a frame has run, so its weak handle is empty by the time a reply
        // can come.
        asker->removeFromParent();
    }
    bool isDone = false;
    // A dropped reply leaves nothing to wait for, so a second request to the same path tells when
    // to stop stepping.
    http().get(server.address("/dish"), [&isDone](const HttpResponse&) { isDone = true; });
    for (int frame = 0; frame < 1000 && !isDone; ++frame) {
        step();
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(isDone);
    EXPECT_EQ(delivered, 0);
}

TEST_F(HttpClientTest, TransfersUnderWayWhenTheGameEndsAreDropped)
{
    get(server.address("/slow"));
    // One frame gets the transfer going; start() then ends that engine and makes a new one, whose
    // first frame must not bring the old reply.
    step();
    start();
    step();
    EXPECT_TRUE(replies.empty());
}

} // namespace
} // namespace test

namespace test {
namespace {

// A server that nobody vouches for: its certificate is its own.
TEST_F(HttpClientTest, AnHttpsServerWhoseCertificateNobodyVouchesForIsRefused)
{
    const TemporaryFolder folder;
    const std::string key = (folder.path / "key.pem").string();
    const std::string certificate = (folder.path / "certificate.pem").string();
    // Makes a key without a passphrase and a certificate signed with that same key, so no known
    // authority stands behind it. The test stops here if the command fails.
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
                           key + " -out " + certificate + " >/dev/null 2>&1")
                              .c_str()),
              0);
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    ASSERT_TRUE(secure.is_valid());
    secure.Get("/dish", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("apple pie", "text/plain");
    });
    const int port = secure.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { secure.listen_after_bind(); });
    while (!secure.is_running())
        std::this_thread::sleep_for(1ms);

    get(formatted("https://127.0.0.1:%d/dish", port));
    // Not an ASSERT, because returning now would destroy a thread that is still joinable, and that
    // ends the whole program. The fatal check on the count waits until after the join.
    EXPECT_TRUE(awaitReplies(1));
    secure.stop();
    serving.join();
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_FALSE(replies[0].succeeded);
    EXPECT_THAT(replies[0].error, AnyOf(HasSubstr("certificate"), HasSubstr("SSL")));
    EXPECT_TRUE(replies[0].body.empty());
}

} // namespace
} // namespace test
