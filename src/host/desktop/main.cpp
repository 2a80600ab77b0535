/*
 * Reads the command line into an engine configuration, finds the asset and writable folders, and
 * runs the game with the desktop host until the engine returns. Options take effect in order, and
 * the first that is not understood ends the program. The exit status is 0 after a normal run or
 * --help, 1 after an exception, and 2 after a bad option.
 */
#include "app/GameApplication.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/storage/Files.h"
#include "host/desktop/DesktopHost.h"

#include <cstdio>
#include <exception>

using namespace engine;
using namespace game;

namespace {

constexpr const char* usage = "usage: dessert-kitchen [--size WxH] [--verbose] [--help]\n"
                              "  --size WxH  the visible size, from 16 to 4096 a side; 768x1024 by default\n"
                              "  --verbose   print the log\n"
                              "  --help      print this\n"
                              "The left mouse button is your finger, and Escape is the back key.\n";

void print(Topic topic, std::string_view text)
{
    // A string_view need not end in a NUL, so its length is passed along.
    std::fprintf(stderr, "%s %.*s\n", nameOf(topic), static_cast<int>(text.size()), text.data());
}

} // namespace

int main(int argc, char** argv)
{
    EngineConfig config;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (option == "--verbose") {
            // Set before the engine exists, so that its start is logged too.
            setLogListener(print);
        } else if (const auto size =
                       option == "--size" && i + 1 < argc ? parseSize(argv[++i]) : std::nullopt) {
            config.visibleSize = *size;
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }

    config.assetDirectory = findAssetDirectory(programName);
    config.writableDirectory = findWritableDirectory(programName);
    try {
        // The engine is a temporary, so it is destroyed inside the try block, before a handler
        // prints the error.
        Engine(config, std::make_unique<GameApplication>(std::make_unique<DesktopHost>(findPicturesFolder())))
            .run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", programName, error.what());
        return 1;
    }
}
