/*
 * Runs picture decoding as queued tasks on a few threads, with a future for each result. A task
 * carries its own bytes and also works out the ink and opacity, so the drawing thread is spared
 * those scans of the pixels. Workers sleep until the queue fills or the decoder stops, and a
 * caller can empty the queue itself. The mutex guards the queue and the stop flag, and is never
 * held while a task runs.
 */
#include "engine/render/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

// Enough to decode a screen's pictures side by side, and few enough to leave the drawing its cores.
unsigned workerCount()
{
    // One core is left out of the count: 4 cores give 3 workers, 16 give 5. An unknown count is
    // reported as 0 and gives 1.
    return std::clamp(std::thread::hardware_concurrency(), 2U, 6U) - 1;
}

} // namespace

PictureDecoder::PictureDecoder()
{
    // The decoders set themselves up on first use, which is not safe on several threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (unsigned count = workerCount(); workers.size() < count;)
        workers.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder()
{
    {
        // The flag changes under the lock, so a worker cannot miss it between its test and its
        // sleep. Clearing the queue destroys the waiting tasks, and their futures then report a
        // broken promise instead of blocking for good.
        const std::scoped_lock lock(mutex);
        isStopping = true;
        queue.clear();
    }
    wake.notify_all();
    for (std::thread& worker : workers)
        worker.join();
}

std::future<std::optional<DecodedPicture>> PictureDecoder::decode(std::string bytes)
{
    std::packaged_task<std::optional<DecodedPicture>()> task([bytes = std::move(bytes)] {
        auto image = Image::decode(bytes);
        if (!image)
            return std::optional<DecodedPicture>();
        const Rect ink = image->ink();
        const bool isOpaque = image->isOpaque();
        return std::optional(DecodedPicture{std::move(*image), ink, isOpaque});
    });
    // The future must be fetched before the task is moved into the queue, where a worker may take
    // it at once.
    auto result = task.get_future();
    {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(task));
    }
    wake.notify_one();
    return result;
}

void PictureDecoder::lendAHand()
{
    for (;;) {
        std::packaged_task<std::optional<DecodedPicture>()> task;
        {
            const std::scoped_lock lock(mutex);
            if (queue.empty())
                return;
            task = std::move(queue.front());
            queue.pop_front();
        }
        // Runs outside the lock, so that workers can go on taking other tasks meanwhile.
        task();
    }
}

void PictureDecoder::work()
{
    for (;;) {
        std::packaged_task<std::optional<DecodedPicture>()> task;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return isStopping || !queue.empty(); });
            // Stopping is tested first, because the queue may be empty then and have no front to
            // take.
            if (isStopping)
                return;
            task = std::move(queue.front());
            queue.pop_front();
        }
        task();
    }
}

} // namespace engine
