/*
 * Fetches a JSON document for a pop-up, stores it in a file, reads it back from there and hands it
 * to the client's handlers; pictures are fetched separately and decoded. The client is held
 * weakly, and replies that outlive it or are no longer wanted do not reach its handlers. A failed
 * request, an empty document and a usable one end in different handlers.
 */
#include "popups/WebDocument.h"

#include "app/BuildSettings.h"
#include "app/GameState.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace game {

using namespace engine;

namespace {

// An empty object or array, {} or [], has 2 bytes and so counts as no document.
constexpr std::size_t shortestDocument = 3; // bytes

} // namespace

WebDocument::WebDocument(Node& client, Kind kind, Handlers handlers)
    : client(client), kind(kind), handlers(std::move(handlers))
{
}

void WebDocument::requestDocument()
{
    // This object is a member of the client, so a client that can be locked proves that it is
    // alive too. weak_from_this is empty until the client has an owner, so requests belong in
    // init, not in the constructor.
    http().get(buildSettings.promotionServiceUrl + kind.path,
               [owner = client.weak_from_this(), this](const HttpResponse& response) {
                   if (owner.lock())
                       onDocumentReceived(response);
               });
}

void WebDocument::onDocumentReceived(const HttpResponse& response)
{
    if (!isWanted())
        return;
    if (!response.succeeded) {
        logLine("onHttpRequestCompleted - Response code: %lu", response.code);
        logLine("onHttpRequestCompleted - Response failed");
        logLine("onHttpRequestCompleted - Error buffer: %s", response.error.c_str());
        return handlers.onFailed();
    }
    if (kind.logsDump)
        logLine("Http Test, dump data: ");
    logLine("%s", "");
    writeFileFromRequest(response);
}

// A reply that cannot be stored leaves the last one whole, to be read back.
void WebDocument::writeFileFromRequest(const HttpResponse& response)
{
    documentPath = files().writablePath(kind.fileName).string();
    if (kind.logsPath)
        logLine("Path= %s", documentPath.c_str());
    writeFile(documentPath, response.body);
    loadDataWithRapidJson();
}

void WebDocument::loadDataWithRapidJson()
{
    // Asked again here, right before the handlers run.
    if (!isWanted())
        return;
    documentPath = files().writablePath(kind.fileName).string();
    const std::string text = readFile(documentPath);
    if (text.size() < shortestDocument)
        return handlers.onEmpty();
    const Json document = Json::parse(text);
    // The handler can also refuse a document that parses, by returning false; it is then treated
    // as empty.
    if (!document.exists() || !handlers.onDocument(document))
        handlers.onEmpty();
}

void WebDocument::getProfilePictureFromServer(const std::string& address)
{
    logLine("%s", address.c_str());
    // The kind is captured by copy, because its functions are called before the client is known to
    // exist. That way endOffSplash can reset the shared state even when the client is gone, and
    // this is touched only after the lock.
    http().get(address, [owner = client.weak_from_this(), this, kind = kind](const HttpResponse& response) {
        if (!response.succeeded)
            return;
        if (kind.isWanted && !kind.isWanted())
            return;
        if (!state.isSplash) {
            if (kind.endOffSplash)
                kind.endOffSplash();
            return;
        }
        if (!owner.lock())
            return;
        // A picture that cannot be decoded is dropped without a call, just like a failed request.
        if (TextureRef picture = decodeTexture(response.body))
            handlers.onPicture(std::move(picture));
    });
}

} // namespace game
