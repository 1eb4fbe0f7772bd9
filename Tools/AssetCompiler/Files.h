#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace assets {

std::string readFile(const std::filesystem::path& file);
/// Creates the file's folder if need be.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace assets
