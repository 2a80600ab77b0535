// Decodes picture files on worker threads, so that the pictures a screen asks for while it is built
// decode side by side. Only the decoding: textures are made on the drawing thread.
#pragma once

#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct DecodedPicture
{
    Image image;
    Rect ink;
    bool isOpaque = false;
};

class PictureDecoder
{
public:
    PictureDecoder();
    // Waits for the pictures being decoded; those not yet begun are dropped.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Nothing when the bytes are no picture that Image::decode takes.
    std::future<std::optional<DecodedPicture>> decode(std::string bytes);
    // Decodes on the calling thread what no worker has begun, rather than wait for one to come free.
    void lendAHand();

private:
    void work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<std::optional<DecodedPicture>()>> queue;
    bool isStopping = false;
    std::vector<std::thread> workers;
};

} // namespace engine
