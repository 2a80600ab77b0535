// The host as a Java class. Each request calls one static method of that class through JNI, looked up
// anew by name and signature so that a host may lack any of them, and keeps no Java reference once it
// returns. A method that is missing or throws is passed over: nothing is left pending in Java, and the
// online check answers false. Requests log nothing, since some carry ad identifiers.
#pragma once

#include "app/BuildSettings.h"
#include "app/Host.h"

#include <jni.h>

#include <string>

namespace game {

class JniHost final : public Host
{
public:
    // Any thread may make requests; one that the JVM does not know yet stays attached until it ends.
    explicit JniHost(JavaVM* vm, std::string activityClass = AppActivityClassName,
                     std::string internetClass = InternetClassName);

    // Text arguments become Java strings, in order; the method takes that many and returns void.
    void request(std::string_view method, std::span<const std::string> arguments) override;
    bool isConnected() override;

private:
    JavaVM* vm;
    std::string activityClass;
    std::string internetClass;
};

// The JVM that has loaded this library, or null before one has.
JavaVM* loadedJavaVm();

} // namespace game
