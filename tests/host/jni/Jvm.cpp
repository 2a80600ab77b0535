/*
 * Starts a JVM inside the test process and gives the tests plain C++ access to it. The JVM comes
 * up on the first call that needs it, with a print hook that collects its messages under a mutex.
 * The helpers then use the main thread's environment to read and empty the Java recorder, fire
 * callbacks and set flags, so they belong on that thread. Those that look up classes work inside a
 * local frame, so that they leave no references to upset the count of live ones.
 */
#include "Jvm.h"

#include "app/BuildSettings.h"
#include "host/jni/JniHost.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <jvmti.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <mutex>

#ifdef __SANITIZE_ADDRESS__
// The JVM is never torn down, so what it holds at the end is no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libjvm.so\n";
}
#endif

namespace test {
namespace {

// Guards the collected text below, which is appended to by the hook and emptied by takeJvmOutput.
std::mutex outputMutex;
std::string output;

// The JVM prints from any of its threads through this.
jint JNICALL keepOutput(FILE* stream, const char* format, va_list arguments)
{
    // Formatting uses up an argument list, so the measuring pass works on a copy and the original
    // remains for the real one.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    // The measured length leaves out the final NUL, hence the extra one in the size given below. A
    // negative length, which reports a formatting error, becomes an empty text.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);

    // Also where a fatal error would leave it.
    std::fputs(text.c_str(), stream ? stream : stderr);
    const std::scoped_lock lock(outputMutex);
    output += text;
    return length;
}

// JVMTI calls this for each reference it reports. The last parameter is the pointer given to
// FollowReferences, here the running total.
jint JNICALL countLocalReference(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                 jlong, jlong*, jlong*, jint, void* count)
{
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL)
        ++*static_cast<long*>(count);
    return 0; // the roots are all we want
}

struct Machine
{
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jvmtiEnv* jvmti = nullptr;

    Machine()
    {
        // The options keep bare pointers into these strings, so both have to live until the JVM
        // has been created.
        std::string classPath = "-Djava.class.path=" DESSERT_TEST_CLASS_PATH;
        std::string library = "-Ddessert.library=" + libraryPath();
        std::vector<JavaVMOption> options{
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {classPath.data(), nullptr},
            {library.data(), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(keepOutput)}};
        // With ignoreUnrecognized off, a JVM that does not know -Xcheck:jni refuses to start
        // instead of running without the checks.
        JavaVMInitArgs arguments{.version = JNI_VERSION_10,
                                 .nOptions = static_cast<jint>(options.size()),
                                 .options = options.data(),
                                 .ignoreUnrecognized = JNI_FALSE};
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
            throw std::runtime_error("cannot start a JVM");

        // Initialising the activity loads the library, as a host's would.
        const jclass activity = env->FindClass(game::AppActivityClassName);
        // FindClass alone does not initialise a class, but asking for a static field's ID does.
        // The ID itself is not needed.
        if (activity)
            env->GetStaticFieldID(activity, "online", "Z");
        // One check covers both a class that was not found and an initialiser that failed.
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            throw std::runtime_error("the test host cannot be loaded");
        }
        // The main thread never returns to Java, so this reference would otherwise last and be
        // counted with the live ones.
        env->DeleteLocalRef(activity);

        // FollowReferences requires this capability, although nothing is tagged here.
        jvmtiCapabilities tagging{};
        tagging.can_tag_objects = 1;
        if (vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK ||
            jvmti->AddCapabilities(&tagging) != JVMTI_ERROR_NONE)
            throw std::runtime_error("no JVMTI to count references with");
    }
};

Machine& machine()
{
    // Built on the first call and once only. If the constructor throws, the next call tries again.
    static Machine started;
    return started;
}

std::u16string textOf(JNIEnv* env, jstring text)
{
    // Length and copy are both in UTF-16 units, so NULs and surrogate pairs come through
    // unchanged.
    std::u16string copy(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(copy.size()), reinterpret_cast<jchar*>(copy.data()));
    return copy;
}

// For calls from the test, which must not leave an exception behind either.
void expectNoException(JNIEnv* env)
{
    if (env->ExceptionCheck()) {
        // Describing the exception also clears it, so the JNI calls that follow are allowed again.
        env->ExceptionDescribe();
        ADD_FAILURE() << "a Java exception";
    }
}

} // namespace

JavaVM* jvm()
{
    return machine().vm;
}

JNIEnv* mainEnv()
{
    return machine().env;
}

// The Machine constructor calls this, so it must not use jvm() or mainEnv(), which would enter the
// unfinished static again. The result is empty if the loader does not know the address.
std::string libraryPath()
{
    Dl_info found{};
    // A function's address, since a variable may have been copied into the program.
    if (dladdr(reinterpret_cast<void*>(&game::loadedJavaVm), &found) == 0 || !found.dli_fname)
        return {};
    return std::filesystem::canonical(found.dli_fname).string();
}

std::string takeJvmOutput()
{
    const std::scoped_lock lock(outputMutex);
    return std::exchange(output, {});
}

long liveLocalReferences()
{
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = countLocalReference;
    long count = 0;
    // Without a starting object the walk begins at the heap's roots, and local references are
    // among those.
    if (machine().jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE)
        ADD_FAILURE() << "JVMTI cannot follow the references";
    return count;
}

std::vector<Call> takeCalls()
{
    JNIEnv* env = mainEnv();
    std::vector<Call> calls;
    // The frame frees the class and the outer array at the end. The loop frees its own references
    // as it goes, since the number of recorded calls has no bound.
    env->PushLocalFrame(16);
    const jclass recorder = env->FindClass("dessertkitchen/testhost/Recorder");
    const jmethodID take = env->GetStaticMethodID(recorder, "take", "()[[Ljava/lang/String;");
    const auto all = static_cast<jobjectArray>(env->CallStaticObjectMethod(recorder, take));
    expectNoException(env);
    for (jsize i = 0; all && i < env->GetArrayLength(all); ++i) {
        const auto call = static_cast<jobjectArray>(env->GetObjectArrayElement(all, i));
        Call& copy = calls.emplace_back();
        for (jsize part = 0; part < env->GetArrayLength(call); ++part) {
            const auto text = static_cast<jstring>(env->GetObjectArrayElement(call, part));
            copy.push_back(textOf(env, text));
            env->DeleteLocalRef(text);
        }
        env->DeleteLocalRef(call);
    }
    env->PopLocalFrame(nullptr);
    return calls;
}

std::vector<Call> takeCallsTo(const std::u16string& method)
{
    std::vector<Call> calls = takeCalls();
    // Calls to other methods are dropped for good, since takeCalls has already emptied the record.
    // The first element is the method's name, so no call may be empty.
    std::erase_if(calls, [&](const Call& call) { return call.front() != method; });
    return calls;
}

void callBack(const char* classPath, const char* name, bool onJavaThread)
{
    JNIEnv* env = mainEnv();
    env->PushLocalFrame(16);
    const jclass recorder = env->FindClass("dessertkitchen/testhost/Recorder");
    const jmethodID call =
        env->GetStaticMethodID(recorder, "callBack", "(Ljava/lang/Class;Ljava/lang/String;Z)V");
    const jclass owner = env->FindClass(classPath);
    // A failed lookup is reported and cleared here, before the next call into Java.
    expectNoException(env);
    env->CallStaticVoidMethod(recorder, call, owner, env->NewStringUTF(name),
                              onJavaThread ? JNI_TRUE : JNI_FALSE);
    expectNoException(env);
    env->PopLocalFrame(nullptr);
}

void setActivityFlag(const char* name, bool value)
{
    JNIEnv* env = mainEnv();
    // The frame releases the class reference, so setting a flag leaves the count of live
    // references as it was.
    env->PushLocalFrame(16);
    const jclass activity = env->FindClass(game::AppActivityClassName);
    env->SetStaticBooleanField(activity, env->GetStaticFieldID(activity, name, "Z"),
                               value ? JNI_TRUE : JNI_FALSE);
    expectNoException(env);
    env->PopLocalFrame(nullptr);
}

} // namespace test
