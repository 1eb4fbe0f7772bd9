/*
 * Moves whole files between disk and memory as raw bytes, and reports a failed open or write as an
 * Error that names the file.
 */
#include "Files.h"

#include <fstream>
#include <sstream>

#include "Error.h"

namespace assets {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings a late write error out while it can still be thrown; the stream's
    // destructor would swallow it.
    if (!(stream << bytes << std::flush)) throw Error(file, "cannot be written");
}

}  // namespace assets
