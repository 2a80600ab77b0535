// The one way in which the promotion clients fetch a document of the web service and its pictures.
// The reply's body is written to the writable directory and read back from there; each picture
// becomes a texture of its own, outside the texture cache. All that the service sends is outside
// input: a document that does not parse, or lacks what the client reads, counts as empty, and bytes
// that are no picture as a failed reply.
//
// The client owns the fetcher as a member. Replies hold a weak handle of the client's node and act
// only while it lives and, for a pop-up, while its selector still holds its kind.
#pragma once

#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/storage/Json.h"

#include <functional>
#include <string>

namespace game {

class WebDocument
{
public:
    struct Kind
    {
        const char* path;     // after the service's address
        const char* fileName; // in the writable directory
        bool logsPath = true;
        bool logsDump = false;
        // Whether replies may still act. Null: always.
        bool (*isWanted)() = nullptr;
        // What a picture reply alone still does once the splash screen has gone, even for a client
        // that has gone too: the pop-up protocol's end signals.
        void (*endOffSplash)() = nullptr;
    };

    // Each runs only while the client lives and is still wanted.
    struct Handlers
    {
        std::function<void()> onFailed = [] {};
        // A file under 3 bytes, or a document that onDocument found unusable.
        std::function<void()> onEmpty = [] {};
        // Reads the members that the client needs; false when they are not all there as expected.
        std::function<bool(const engine::Json&)> onDocument;
        std::function<void(engine::TextureRef)> onPicture;
    };

    WebDocument(engine::Node& client, Kind kind, Handlers handlers);

    // Once, from the client's set-up, when it has been made.
    void requestDocument();
    void getProfilePictureFromServer(const std::string& address);

    std::string documentPath;

private:
    void onDocumentReceived(const engine::HttpResponse& response);
    void writeFileFromRequest(const engine::HttpResponse& response);
    void loadDataWithRapidJson();
    bool isWanted() const { return !kind.isWanted || kind.isWanted(); }

    engine::Node& client;
    Kind kind;
    Handlers handlers;
};

} // namespace game
