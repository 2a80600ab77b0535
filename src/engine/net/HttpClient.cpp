/*
 * Runs GET requests through one curl multi handle without blocking. get() adds a Transfer and, for
 * a valid address, starts it; deliverReplies() must be called regularly, since it alone advances
 * the transfers, collects the finished ones and runs their callbacks. A null `easy` marks a
 * transfer as complete, whether it succeeded, failed or was refused at once.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>

namespace engine {

// Curl holds pointers to this object and its error buffer, so it must not move while it runs. A
// std::list keeps it in place.
struct HttpClient::Transfer
{
    CURL* easy = nullptr; // null once the response is complete
    std::size_t room = 0;
    std::array<char, CURL_ERROR_SIZE> error{};
    HttpResponse response;
    Callback onReply;

    void start(CURLM* multi, const std::string& address, double patience)
    {
        easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Makes a status of 400 or more a failed transfer.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(patience * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Dropping a transfer must not wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error.data());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi, easy);
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which finish()
        // reports as too large a reply.
        if (count > transfer.room)
            return 0;
        transfer.room -= count;
        transfer.response.body.append(bytes, count);
        return count;
    }

    void finish(CURLM* multi, CURLcode result)
    {
        long code = 0;
        // Asked before the clean-up, which frees the handle.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        response.code = static_cast<unsigned long>(code);
        // 204 counts as success, 304 does not.
        response.succeeded = result == CURLE_OK && code / 100 == 2;
        response.error = result == CURLE_WRITE_ERROR ? "the reply is too large" : error.data();
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        easy = nullptr;
    }
};

bool isWebAddress(std::string_view address)
{
    const auto hasScheme = [address](std::string_view scheme) {
        return address.size() > scheme.size() && curl_strnequal(address.data(), scheme.data(), scheme.size());
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient()
{
    if (!multi)
        return;
    // The easy handles have to leave the multi handle before it is cleaned up. Their callbacks are
    // not run.
    for (Transfer& transfer : transfers)
        if (transfer.easy)
            transfer.finish(multi, CURLE_ABORTED_BY_CALLBACK);
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpClient::get(const std::string& address, Callback onReply)
{
    Transfer& transfer = transfers.emplace_back();
    transfer.onReply = std::move(onReply);
    transfer.room = largestBody;
    // `easy` stays null, so the next deliverReplies() reports the error without curl being
    // started.
    if (!isWebAddress(address)) {
        transfer.response.error = "not an http or https address";
        return;
    }
    if (!multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    transfer.start(multi, address, longestSeconds);
}

void HttpClient::deliverReplies()
{
    if (transfers.empty())
        return;
    // There is no multi handle while only refused addresses have been requested.
    if (int count = 0; multi) {
        curl_multi_perform(multi, &count);
        // The result is passed by value, because finish() removes the handle and the message is
        // invalid from then on.
        while (const CURLMsg* message = curl_multi_info_read(multi, &count))
            std::ranges::find(transfers, message->easy_handle, &Transfer::easy)
                ->finish(multi, message->data.result);
    }

    // Set aside first, because a callback may send the next request.
    std::list<Transfer> finished;
    // `next` steps on before the splice moves its element to the other list. Once all are moved,
    // isIdle() is already true inside the callbacks.
    for (auto next = transfers.begin(); next != transfers.end();)
        if (const auto transfer = next++; !transfer->easy)
            finished.splice(finished.end(), transfers, transfer);
    for (const Transfer& transfer : finished)
        transfer.onReply(transfer.response);
}

bool HttpClient::isIdle() const
{
    return transfers.empty();
}

} // namespace engine
