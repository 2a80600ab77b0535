/*
 * Carries each request of the game to a static Java method. Both requests follow one path:
 * environmentOf gets the calling thread's JNI environment, StaticMethod looks the method up, and
 * the call is made with its arguments. After each step that can throw, clearException must run
 * before the next, because most JNI functions may not be called with an exception pending. Local
 * references are released by hand, since an attached native thread may not return to Java, where
 * they would be freed.
 */
#include "host/jni/JniHost.h"

#include "host/jni/JavaText.h"

#include <vector>

namespace game {
namespace {

constexpr jint jniVersion = JNI_VERSION_1_6;

// Detaches the thread at its end, if a request attached it.
struct Attachment
{
    // Set only by environmentOf after it attached this thread, so threads that Java itself started
    // are never detached here.
    JavaVM* vm = nullptr;

    ~Attachment()
    {
        if (vm)
            vm->DetachCurrentThread();
    }
};
thread_local Attachment attachment;

JNIEnv* environmentOf(JavaVM* vm)
{
    void* env = nullptr;
    if (!vm)
        return nullptr;
    // A thread that is already attached, by Java or by an earlier request, takes the short way
    // out.
    const jint found = vm->GetEnv(&env, jniVersion);
    if (found == JNI_OK)
        return static_cast<JNIEnv*>(env);
    // Only a detached thread is worth attaching; any other answer, such as an unsupported version,
    // gives null.
    if (found != JNI_EDETACHED || vm->AttachCurrentThread(&env, nullptr) != JNI_OK)
        return nullptr;
    attachment.vm = vm;
    return static_cast<JNIEnv*>(env);
}

// True when there was an exception. Nothing above a request would catch it.
bool clearException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

// A static method found by class path, name and signature; it owns the local reference to its class.
class StaticMethod
{
public:
    StaticMethod(JNIEnv* env, const std::string& classPath, const std::string& name,
                 const std::string& signature)
        : env(env), owner(env->FindClass(classPath.c_str()))
    {
        // A class that is not found leaves an exception pending, which must go before the method
        // lookup. `id` then stays null and the object tests false.
        if (clearException(env) || !owner)
            return;
        id = env->GetStaticMethodID(owner, name.c_str(), signature.c_str());
        if (clearException(env))
            id = nullptr;
    }
    ~StaticMethod()
    {
        if (owner)
            env->DeleteLocalRef(owner);
    }
    // A copy would delete the same local reference twice.
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    explicit operator bool() const { return id != nullptr; }

    JNIEnv* const env;
    const jclass owner;
    jmethodID id = nullptr;
};

std::string signatureFor(std::size_t textCount, char result)
{
    // Two texts and 'V' give (Ljava/lang/String;Ljava/lang/String;)V; none and 'Z' give ()Z.
    std::string signature = "(";
    for (std::size_t i = 0; i < textCount; ++i)
        signature += "Ljava/lang/String;";
    return signature + ')' + result;
}

} // namespace

JniHost::JniHost(JavaVM* vm, std::string activityClass, std::string internetClass)
    : vm(vm), activityClass(std::move(activityClass)), internetClass(std::move(internetClass))
{
}

void JniHost::request(std::string_view method, std::span<const std::string> arguments)
{
    JNIEnv* env = environmentOf(vm);
    if (!env)
        return;
    const StaticMethod found(env, activityClass, std::string(method), signatureFor(arguments.size(), 'V'));
    if (!found)
        return;

    // The values start zeroed, so after an early stop the cleanup below finds null for each text
    // not made.
    std::vector<jvalue> texts(arguments.size());
    bool complete = true;
    for (std::size_t i = 0; i < arguments.size() && complete; ++i) {
        const std::u16string text = javaText(arguments[i]);
        // NewString takes UTF-16 with a length, so a NUL inside the text does not end it, and no
        // modified UTF-8 is needed.
        texts[i].l =
            env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
        complete = !clearException(env) && texts[i].l;
    }
    // If a string could not be made, the method is not called at all.
    if (complete) {
        env->CallStaticVoidMethodA(found.owner, found.id, texts.data());
        clearException(env);
    }
    for (const jvalue& text : texts) {
        if (text.l)
            env->DeleteLocalRef(text.l);
    }
}

bool JniHost::isConnected()
{
    JNIEnv* env = environmentOf(vm);
    if (!env)
        return false;
    const StaticMethod found(env, internetClass, "isConnected", signatureFor(0, 'Z'));
    if (!found)
        return false;
    const jboolean online = env->CallStaticBooleanMethod(found.owner, found.id);
    // The exception is checked first, because the result of a call that threw means nothing.
    return !clearException(env) && online == JNI_TRUE;
}

} // namespace game
