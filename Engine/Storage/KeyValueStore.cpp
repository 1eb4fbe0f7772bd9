#include "Engine/Storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "Engine/Storage/FileUtils.h"

namespace engine {
namespace {

std::optional<KeyValueStore::Values> parse(const std::string& bytes) {
    const auto document = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;
    KeyValueStore::Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else {
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace

KeyValueStore::KeyValueStore(FileUtils& files) : files(files) {
    const auto bytes = files.readSaved(FILE_NAME);
    if (!bytes) return;
    if (auto stored = parse(*bytes)) {
        values = std::move(*stored);
    } else {
        files.setAsideDamaged(FILE_NAME, "not a JSON object of flags and whole numbers");
    }
}

void KeyValueStore::set(const Values& changes) {
    for (const auto& [key, value] : changes) values[key] = value;
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        document[key] = std::visit([](auto held) { return nlohmann::json(held); }, value);
    }
    files.save(FILE_NAME, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace engine
