// The game on a headless engine whose host is the Java test activity, in a JVM that checks every JNI
// call. A test fails when the JVM has anything to say, or when an exception is left pending.
#pragma once

#include "Jvm.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace test {

using namespace testing;

using engine::TemporaryFolder;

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
