// The game on a headless engine whose host is the Java test activity, in a JVM that checks every JNI
// call. A test fails when the JVM has anything to say, or when an exception is left pending.
#pragma once

#include "Jvm.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace test {

using namespace testing;

// A fresh folder, deleted with all it holds.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path path;
};

struct Event
{
    engine::Topic topic;
    std::string text;
};

class JniGameTest : public Test
{
protected:
    JniGameTest();
    ~JniGameTest() override;
    void TearDown() override;

    void frame();

    TemporaryFolder data;
    std::vector<Event> events;
    std::unique_ptr<engine::Engine> game;
};

} // namespace test
