#pragma once

#include <cstdint>
#include <string>

#include "Engine/Java/JavaBridge.h"

/// Native methods for a Java VM, written without the JDK's headers: these stand-ins have the sizes and calling
/// conventions of the JNI types they name, and only the engine looks inside them.
namespace engine::jni {

/// A `JNIEnv`, valid on the thread that it was given to.
struct Environment;
struct ObjectData;
/// A `jobject`, or one of its kinds, such as `jclass` and `jstring`.
using Object = ObjectData*;
using Boolean = std::uint8_t;
using Int = std::int32_t;

/// The text of a Java string, which may be null and reads as empty then.
std::string toUtf8(Environment* environment, Object string);

/// Calls static methods in the Java VM that loaded this library, on whatever thread it is asked on. Until a VM has
/// loaded it, no method is found.
class JniBridge : public JavaBridge {
public:
    std::optional<bool> callStatic(const JavaMethod& method, const std::vector<JavaArgument>& arguments) override;
};

}  // namespace engine::jni

/// Gives a native method the name under which a Java VM looks for it.
#define JAVA_NATIVE extern "C" __attribute__((visibility("default")))
