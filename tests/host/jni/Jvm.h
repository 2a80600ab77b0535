// The one JVM of this program, started on first use with -Xcheck:jni and a class path that holds the
// test hosts, which have loaded the game's library. What the JVM prints is kept, since that is where
// -Xcheck:jni tells of the faults it finds; a test expects it to stay quiet.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace test {

JavaVM* jvm();
// The main thread's, which started the JVM.
JNIEnv* mainEnv();
// Where the game's library is, as this program has loaded it.
std::string libraryPath();

// What the JVM has printed since the last call.
std::string takeJvmOutput();
// How many JNI local references all threads hold, as JVMTI finds them among the roots of the heap.
long liveLocalReferences();

// The test hosts' calls since the last take, each as its method followed by its arguments.
using Call = std::vector<std::u16string>;
std::vector<Call> takeCalls();
// Only those to this method.
std::vector<Call> takeCallsTo(const std::u16string& method);

// Calls a native callback of a Java class from Java, on the main thread or on a Java thread of its own.
void callBack(const char* classPath, const char* name, bool onJavaThread);
// Sets a static boolean of the activity: "online" or "answers".
void setActivityFlag(const char* name, bool value);

} // namespace test
