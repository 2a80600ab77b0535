// GET requests over HTTP and HTTPS. Transfers advance and replies are delivered on the main loop,
// which they never block; those still under way when the client goes are dropped.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>

namespace engine {

struct HttpResponse
{
    bool succeeded = false;
    unsigned long code = 0;
    std::string error;
    std::string body;
};

// True for http and https addresses: the only ones that are fetched or opened.
bool isWebAddress(std::string_view address);

class HttpClient
{
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // A transfer beyond either limit fails.
    std::size_t largestBody = std::size_t{8} << 20;
    double longestSeconds = 30;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // `onReply` runs exactly once, in a later frame. It should hold a Weak handle of any node it uses.
    void get(const std::string& address, Callback onReply);
    void deliverReplies();
    bool isIdle() const;

private:
    struct Transfer;

    void* multi = nullptr; // made at the first request, so an offline game never starts curl
    std::list<Transfer> transfers;
};

} // namespace engine
