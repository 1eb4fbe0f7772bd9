// Built in place of JniBridge.cpp where the JDK is missing. Then no Java VM can load the library, and this is never
// reached.

#include "Engine/Java/Jni.h"

namespace engine::jni {

std::string toUtf8(Environment*, Object) {
    return {};
}

std::optional<bool> JniBridge::callStatic(const JavaMethod&, const std::vector<JavaArgument>&) {
    return std::nullopt;
}

}  // namespace engine::jni
