/*
 * Calls static Java methods from C++ through JNI. JNI_OnLoad stores the VM, and callStatic then
 * works in a fixed order: it checks the signature against the arguments, gets an environment for
 * the current thread, looks up the class and method, converts the arguments and makes the call. A
 * failure at any of these steps gives nothing. Exceptions are cleared right after the JNI calls
 * that may raise them, since few JNI functions may be called while one is pending.
 */
#include <jni.h>

#include <algorithm>
#include <array>
#include <atomic>

#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Java/Jni.h"

namespace engine::jni {
namespace {

// Used both to answer JNI_OnLoad and to ask for an environment, so the two agree.
constexpr jint VERSION = JNI_VERSION_1_6;

// Atomic because the VM sets it on the thread that loads the library, while calls may come from
// others. Null before loading and after unloading.
std::atomic<JavaVM*> loadedBy = nullptr;

/// Detaches a thread that the bridge attached, when the thread ends.
struct Attachment {
    ~Attachment() {
        JavaVM* machine = loadedBy.load();
        if (attached && machine) machine->DetachCurrentThread();
    }
    // Stays false on threads that Java itself started or that others attached; detaching those
    // here would pull the VM from under their owner.
    bool attached = false;
};
thread_local Attachment attachment;

// GetEnv succeeds on a thread that is already attached, so attaching happens once a thread.
// Setting the flag afterwards leaves the detaching to the thread_local's destructor.
JNIEnv* environmentOfThisThread() {
    JavaVM* machine = loadedBy.load();
    if (!machine) return nullptr;
    void* environment = nullptr;
    if (machine->GetEnv(&environment, VERSION) == JNI_OK) return static_cast<JNIEnv*>(environment);
    if (machine->AttachCurrentThread(&environment, nullptr) != JNI_OK) return nullptr;
    attachment.attached = true;
    return static_cast<JNIEnv*>(environment);
}

/// Whether the last call threw. The exception goes to standard error and is cleared, so that Java can be called again.
bool threw(JNIEnv* java) {
    if (!java->ExceptionCheck()) return false;
    java->ExceptionDescribe();
    java->ExceptionClear();
    return true;
}

/// Releases every local reference made while it lives.
class LocalFrame {
public:
    LocalFrame(JNIEnv* java, std::size_t capacity)
        : java(java), pushed(java->PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) {}
    // A copy would pop the same frame twice.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        // Popping after a failed push would release a frame that belongs to the caller.
        if (pushed) java->PopLocalFrame(nullptr);
    }
    bool isPushed() const { return pushed; }

private:
    JNIEnv* java;
    bool pushed;
};

/// What a method takes and gives, as far as the bridge can call it.
struct Shape {
    /// Each an index of `JavaArgument`'s alternatives.
    std::vector<std::size_t> parameters;
    bool givesBoolean = false;
};

/// Nothing for a signature that the bridge can't call.
std::optional<Shape> shapeOf(std::string_view signature) {
    // In the order of `JavaArgument`'s alternatives.
    static constexpr std::array<std::string_view, 3> KINDS{"I", "F", "Ljava/lang/String;"};
    // Reads the signature from the left, one parameter at a time. "(ILjava/lang/String;)Z" gives
    // the parameters {0, 2} and a boolean result; "(J)V" is refused at the J.
    if (!signature.starts_with('(')) return std::nullopt;
    signature.remove_prefix(1);
    Shape shape;
    while (!signature.empty() && signature.front() != ')') {
        const auto* kind =
            std::ranges::find_if(KINDS, [&](std::string_view each) { return signature.starts_with(each); });
        if (kind == KINDS.end()) return std::nullopt;
        shape.parameters.push_back(static_cast<std::size_t>(kind - KINDS.begin()));
        signature.remove_prefix(kind->size());
    }
    // The loop stops at the closing bracket or at the end of the text, so a signature without a
    // bracket is refused here too.
    if (signature != ")V" && signature != ")Z") return std::nullopt;
    shape.givesBoolean = signature == ")Z";
    return shape;
}

// Compares both the count and the kinds: parameters {0, 2} fit an int followed by a string, and
// nothing else.
bool fits(const Shape& shape, const std::vector<JavaArgument>& arguments) {
    return std::ranges::equal(shape.parameters, arguments, {}, {}, &JavaArgument::index);
}

// Goes through UTF-16 because JNI's own UTF-8 functions use a modified form, which differs for the
// null character and for those above U+FFFF.
jstring newString(JNIEnv* java, const std::string& text) {
    const std::u16string units = utf8::toUtf16(text);
    return java->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

/// False when a string could not be made.
bool convert(JNIEnv* java, const std::vector<JavaArgument>& arguments, std::vector<jvalue>& values) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (const int* number = std::get_if<int>(&arguments[i])) {
            values[i].i = *number;
        } else if (const float* fraction = std::get_if<float>(&arguments[i])) {
            values[i].f = *fraction;
        } else {
            values[i].l = newString(java, std::get<std::string>(arguments[i]));
            // Checked after each string, as the next NewString must not run with an exception
            // pending.
            if (threw(java)) return false;
        }
    }
    return true;
}

}  // namespace

std::string toUtf8(Environment* environment, Object string) {
    if (!string) return {};
    auto* java = reinterpret_cast<JNIEnv*>(environment);
    auto* const text = reinterpret_cast<jstring>(string);
    std::u16string units(static_cast<std::size_t>(java->GetStringLength(text)), u'\0');
    java->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    if (threw(java)) return {};
    return utf8::fromUtf16(units);
}

std::optional<bool> JniBridge::callStatic(const JavaMethod& method, const std::vector<JavaArgument>& arguments) {
    const char* const className = method.className.c_str();
    const char* const name = method.name.c_str();
    const char* const signature = method.signature.c_str();
    const std::optional<Shape> shape = shapeOf(method.signature);
    // Checked before the VM is involved: the call reads its arguments by the signature alone and
    // would misread a value of another kind.
    if (!shape || !fits(*shape, arguments)) {
        logError("Java: %s.%s%s can't be called with %zu such arguments", className, name, signature, arguments.size());
        return std::nullopt;
    }
    JNIEnv* java = environmentOfThisThread();
    if (!java) {
        logError("Java: no Java VM to call %s.%s on", className, name);
        return std::nullopt;
    }

    // The class, and one string an argument at most.
    const LocalFrame frame(java, arguments.size() + 1);
    // A failed push leaves an OutOfMemoryError pending, so threw comes first to clear it.
    if (threw(java) || !frame.isPushed()) return std::nullopt;
    jclass type = java->FindClass(className);
    if (threw(java) || !type) {
        logError("Java: there is no class %s", className);
        return std::nullopt;
    }
    jmethodID id = java->GetStaticMethodID(type, name, signature);
    if (threw(java) || !id) {
        logError("Java: %s has no static method %s%s", className, name, signature);
        return std::nullopt;
    }
    // Never empty, so that the VM is never handed null for the arguments.
    std::vector<jvalue> values(std::max<std::size_t>(arguments.size(), 1));
    if (!convert(java, arguments, values)) return std::nullopt;

    bool result = false;
    if (shape->givesBoolean) {
        result = java->CallStaticBooleanMethodA(type, id, values.data()) == JNI_TRUE;
    } else {
        java->CallStaticVoidMethodA(type, id, values.data());
    }
    // The result means nothing if the method threw, so this comes before it is returned.
    if (threw(java)) {
        logError("Java: %s.%s threw", className, name);
        return std::nullopt;
    }
    return result;
}

}  // namespace engine::jni

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    // Until this runs, environmentOfThisThread finds no VM and callStatic returns nothing.
    engine::jni::loadedBy = machine;
    return engine::jni::VERSION;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    engine::jni::loadedBy = nullptr;
}
