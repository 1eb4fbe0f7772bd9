#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace assets {

/// A fault in a source file, worded for whoever drew it.
class Error : public std::runtime_error {
public:
    Error(const std::filesystem::path& file, const std::string& what)
        : std::runtime_error(file.string() + ": " + what) {}
    Error(const std::filesystem::path& file, const std::string& node, const std::string& what)
        : Error(file, (node.empty() ? "the page" : "node " + node) + ": " + what) {}
};

/// Runs `work`, and puts the file and the node in front of any complaint that does not name them yet.
template <class Work>
auto blaming(const std::filesystem::path& file, const std::string& node, Work work) {
    try {
        return work();
    } catch (const Error&) {
        throw;
    } catch (const std::exception& fault) {
        throw Error(file, node, fault.what());
    }
}

}  // namespace assets
