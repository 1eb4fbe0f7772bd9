#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct JavaMethod {
    /// With slashes, as in "org/example/Activity".
    std::string className;
    std::string name;
    std::string signature;
};

using JavaArgument = std::variant<int, float, std::string>;

/// Calls static Java methods. This base stands for a host without Java, where no method is ever found.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// The result of a boolean method, false for a void one, and nothing when the method can't be found or throws.
    virtual std::optional<bool> callStatic(const JavaMethod&, const std::vector<JavaArgument>&) { return std::nullopt; }
};

}  // namespace engine
