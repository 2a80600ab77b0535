// The native methods of the Java host's classes, under the names by which the JVM finds them. Each
// hands its work to the main loop, so a callback on a Java thread touches no game state there.
// DESSERT_ACTIVITY_MANGLED and DESSERT_FEEDBACK_MANGLED are the two class paths in JNI's mangled form.
#include "app/Host.h"
#include "host/jni/JniHost.h"

#include <jni.h>

#include <atomic>

#define DESSERT_JNI_NAME(owner, method) DESSERT_JNI_JOIN(owner, method)
#define DESSERT_JNI_JOIN(owner, method) Java_##owner##_##method
#define DESSERT_CALLBACK(owner, method)                                                                      \
    extern "C" JNIEXPORT void JNICALL DESSERT_JNI_NAME(owner, method)(JNIEnv*, jclass)                       \
    {                                                                                                        \
        game::callbacks::method();                                                                           \
    }

DESSERT_CALLBACK(DESSERT_ACTIVITY_MANGLED, myCppFunction)
DESSERT_CALLBACK(DESSERT_ACTIVITY_MANGLED, myInternetMessage)
DESSERT_CALLBACK(DESSERT_ACTIVITY_MANGLED, NotAvailAd)
DESSERT_CALLBACK(DESSERT_ACTIVITY_MANGLED, AvailAd)
DESSERT_CALLBACK(DESSERT_ACTIVITY_MANGLED, initGameViaNative)
DESSERT_CALLBACK(DESSERT_ACTIVITY_MANGLED, ShowBannerAd)
DESSERT_CALLBACK(DESSERT_ACTIVITY_MANGLED, HideBannerAd)
DESSERT_CALLBACK(DESSERT_FEEDBACK_MANGLED, endGame)

namespace {

std::atomic<JavaVM*> javaVm = nullptr;

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    javaVm = vm;
    return JNI_VERSION_1_6;
}

JavaVM* game::loadedJavaVm()
{
    return javaVm;
}
